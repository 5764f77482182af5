/*
 * Turns the object channels of clips into changes on live objects. `Bind` gives each such channel
 * a place in one shared row of values; `Show` fills that row from the player and passes on just
 * what differs from the row shown before. Places are indexes into `_bindings`, so bindings are
 * added at the end and never removed.
 */
#include "engine/animation/object_poser.h"

#include <algorithm>

namespace engine {

std::span<const int> ObjectPoser::Bind(Object& root, const Asset<Clip>& clip) {
  if (const auto known = _places.find(clip); known != _places.end()) return known->second;
  std::vector<int> places;
  for (const Channel& channel : clip->channels) {
    places.push_back(channel.subject == Channel::Subject::Object ? PlaceOf(root, channel) : ClipPlayer::kNowhere);
  }
  // Reached only once every channel is placed: after a throw the clip stays unknown, and the next
  // call tries again.
  return _places[clip] = std::move(places);
}

int ObjectPoser::PlaceOf(Object& root, const Channel& channel) {
  const std::string& path = channel.target.Text();
  const Ref<Object> object = path == "." ? Ref<Object>(root) : root.Find(path);
  if (!object) channel.target.Fail(fmt::format("there is no '{}' below '{}'", path, root.Name()));
  for (const StepKey& key : channel.steps) {
    const bool isPicture = channel.property == Property::Picture && key.value.Text() != kNone;
    if (isPicture) _pictures.push_back(key.value.As<Asset<Picture>>());
  }

  // Clips that key the same property of the same object share one place. With two bindings known,
  // a match on the second answers 1, and a new binding answers 2.
  const auto known = std::ranges::find_if(_bindings, [&](const Binding& each) {
    return each.object == object && each.property == channel.property && each.written == channel.name.Text();
  });
  if (known != _bindings.end()) return static_cast<int>(known - _bindings.begin());
  const KeyedProperty keyed = channel.name.Blame([&] { return KeyedProperty::Of(*object, channel); });
  _bindings.push_back({object, channel.property, channel.name.Text(), keyed, keyed.rest});
  return static_cast<int>(_bindings.size()) - 1;
}

void ObjectPoser::Show(Object& root, const ClipPlayer& player) {
  // Starting from rest returns a property to how it was found once no clip moves it.
  _pose.clear();
  for (const Binding& binding : _bindings) _pose.push_back(binding.keyed.rest);
  player.Apply(_pose, [&](const Asset<Clip>& clip) { return Bind(root, clip); });

  // Activating an object runs hooks, which may bind more clips; so by index, and with the change copied.
  for (size_t i = 0; i < _pose.size(); ++i) {
    const PoseValue value = _pose[i];
    const PoseValue before = std::exchange(_bindings[i].shown, value);
    if (before.number != value.number) _bindings[i].keyed.change(before, value);
    if (before.step != value.step) KeyedProperty(_bindings[i].keyed).change(before, value);
  }
}

}  // namespace engine
