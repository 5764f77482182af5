/*
 * Turns a clip's data into channels and timed events, and samples a channel at a moment. `Read`
 * lays the written data over what the clip already holds: `ReadChannels` replaces channels of the
 * same target and name, and `ChannelsOf` makes each a smooth curve or a list of steps. Key times
 * stay as written and `Sample` applies the speed, while event times are converted to playing time
 * on reading. The order inside `Read` matters, as events are checked against a length that earlier
 * parts settle.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

using Subject = Channel::Subject;

// Objects are not listed here, because their names are checked one by one in `PropertyNamed`.
void AllowProperties(Subject subject, const Data& written) {
  if (subject == Subject::Bone) written.AllowKeys({"x", "y", "rotation", "scale", "scaleX", "scaleY", "lag"});
  if (subject == Subject::Slot) written.AllowKeys({"attachment", "alpha", "color", "order", "lag"});
}

Property PropertyNamed(const Data& name) {
  if (name.Text().find('.') != std::string::npos) return Property::Field;
  const auto property = ParseEnum<Property>(name.Text());
  // `Field` is refused as a plain name, since it stands for the dotted form "Component.field"
  // handled above.
  if (property && property != Property::Field) return *property;
  name.Fail(
      fmt::format("an object has no channel '{}'; there are: x, y, depth, rotation, tiltX, tiltY, scale, scaleX, "
                  "scaleY, color, alpha, order, active, picture and Component.field",
                  name.Text()));
}

bool ChangesInSteps(Property property, const std::vector<WrittenKey>& keys) {
  // The first key decides for the whole channel, so `keys` must not be empty. A field that begins
  // with "true" changes in steps, one that begins with "0.5" is a curve.
  if (property == Property::Field) return keys[0].value.Text() == "true" || keys[0].value.Text() == "false";
  return property == Property::Attachment || property == Property::Order || property == Property::Active ||
         property == Property::Picture;
}

template <class Part>
Curve CurveOf(const std::vector<WrittenKey>& written, Part part) {
  std::vector<Curve::Key> keys;
  keys.reserve(written.size());
  for (const WrittenKey& key : written) keys.push_back({.time = key.time, .value = part(key.value), .ease = key.ease});
  return Curve::Smooth(std::move(keys));
}

// The results are dropped, as reading is itself the check. Steps keep their raw data, and a wrong
// value should show up at loading and not in the middle of play.
void CheckStep(Property property, const Data& value) {
  if (property == Property::Order) value.As<int>();
  if (property == Property::Active || property == Property::Field) value.As<bool>();
  value.Text();
}

/// One channel, or for a colour one for each of its parts.
std::vector<Channel> ChannelsOf(Channel channel, const std::vector<WrittenKey>& keys) {
  if (channel.name.Text() == "color") {
    std::vector<Channel> parts;
    for (const auto& [property, part] : {std::pair{Property::Red, &Color::r},
                                         {Property::Green, &Color::g},
                                         {Property::Blue, &Color::b},
                                         {Property::Opacity, &Color::a}}) {
      // All four parts keep the name "color" and differ only in property, which lets
      // `ReadChannels` find and replace them together.
      channel.property = property;
      const auto member = part;
      channel.curve = CurveOf(keys, [member](const Data& value) { return value.As<Color>().*member; });
      parts.push_back(channel);
    }
    return parts;
  }
  channel.property = PropertyNamed(channel.name);
  if (ChangesInSteps(channel.property, keys)) {
    for (const WrittenKey& key : keys) {
      CheckStep(channel.property, key.value);
      channel.steps.push_back({key.time, key.value});
    }
  } else {
    channel.curve = CurveOf(keys, [](const Data& value) { return value.As<float>(); });
  }
  return {std::move(channel)};
}

float ReadPositive(const Data& data) {
  const float number = data.As<float>();
  if (number <= 0) data.Fail("expected a number above 0");
  return number;
}

}  // namespace

void Clip::Read(const Data& data) {
  data.AllowKeys({"length", "base", "alias", "speed", "loop", "bones", "slots", "objects", "events"});
  for (const auto& [section, subject] :
       {std::pair{"bones", Subject::Bone}, {"slots", Subject::Slot}, {"objects", Subject::Object}}) {
    for (const auto& [target, written] : data[section].Entries()) ReadChannels(subject, target, written);
  }
  // Comes after the channels, whose last keys stretch the span, so a written length has the final
  // word even when it is shorter.
  if (data["length"]) span = ReadPositive(data["length"]);
  loop = data["loop"].Or(loop);
  if (data["speed"]) {
    const float factor = ReadPositive(data["speed"]);
    // Multiplies the speed that is already there. At a factor of 2, an event held at 1 second
    // moves to 0.5; events written in this data are added later and are not divided.
    speed *= factor;
    for (ClipEvent& event : events) event.time /= factor;
  }

  // Written events replace those already held, except beside an `alias`, where they are added to
  // them.
  if (data["events"] && !data["alias"]) events.clear();
  for (const auto& [when, names] : data["events"].Entries()) {
    const float time = when.As<float>();
    if (time < 0 || time > Length()) when.Fail(fmt::format("the clip lasts from 0 to {} seconds", Length()));
    for (const Data& event : names.OneOrMany()) AddEvent({time, event.Text()});
  }
}

void Clip::ReadChannels(Subject subject, const Data& target, const Data& written) {
  AllowProperties(subject, written);
  const auto isTargets = [&](const Channel& each) {
    return each.subject == subject && each.target.Text() == target.Text();
  };
  const auto inherited = std::ranges::find_if(channels, isTargets);
  // Taken by value before the loop below erases channels, which would leave the iterator invalid.
  const float lag = written["lag"].Or(inherited == channels.end() ? 0 : inherited->lag);

  for (const auto& [property, keyed] : written.Entries()) {
    if (property.Text() == "lag") continue;
    std::erase_if(channels,
                  [&](const Channel& each) { return isTargets(each) && each.name.Text() == property.Text(); });
    const std::vector<WrittenKey> keys = ReadKeys(keyed);
    span = std::max(span, keys.back().time);
    for (Channel& channel : ChannelsOf({subject, target, property}, keys)) channels.push_back(std::move(channel));
  }
  for (Channel& channel : channels) {
    // Covers the target's channels that were kept as well as the new ones, so all of them trail by
    // the same time.
    if (isTargets(channel)) channel.lag = lag;
  }
}

void Clip::AddEvent(ClipEvent event) {
  // Inserting after equal times keeps events of the same moment in the order in which they were
  // added.
  const auto later = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
  events.insert(later, std::move(event));
}

void Clip::Sample(const Channel& channel, float time, PoseValue& value) const {
  time *= speed;
  // The lag wraps around the span. With a lag of 0.5 in a span of 2, the time 1.2 reads the curve
  // at 0.7.
  if (channel.lag != 0 && span > 0) time = Repeat(time - channel.lag, span);
  if (channel.steps.empty()) {
    value.number = channel.curve.Evaluate(time);
  } else {
    const auto next = std::ranges::upper_bound(channel.steps, time, {}, &StepKey::time);
    // The step in force is the last one at or before the time; with keys at 0 and 1, the time 1
    // already gives the second. Before the first key, the first one holds. The pointer goes into
    // the channel's own steps, so the channel must outlive its use.
    value.step = next == channel.steps.begin() ? &*next : &next[-1];
  }
}

}  // namespace engine
