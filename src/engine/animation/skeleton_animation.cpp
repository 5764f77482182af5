/*
 * Ties a rig, its skins and a clip player into one renderer. `Advance` moves only the player; the
 * pose is worked out when bounds, drawing or a bone asks for it, and is kept until a player's
 * version changes. Changes that no version shows, such as a new attachment or driver, must reset
 * `_posedAt`. Changing the skin drops the whole skeleton, and `Dressed` builds it again from the
 * component's own fields.
 */
#include "engine/animation/skeleton_animation.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/roster.h"

namespace engine {

void SkeletonAnimation::Describe(Fields& fields) {
  fields.Required("rig", _rig);
  fields.Optional("skin", _skin);
  fields.Optional("skins", _ownSkins);
  fields.Optional("clips", _ownClips);
  fields.Optional("attachments", _attachments);
  fields.Optional("animation", _animation);
  fields.Optional("loop", _loop);
  fields.Optional("startTime", _startTime);
  fields.Optional("timeScale", _timeScale);
  fields.Optional("mix", _mix);
  fields.Optional("clock", _clock);
  fields.Optional("flipX", _flipX);
  fields.Optional("flipY", _flipY);
  fields.Action("SetSkin", this, &SkeletonAnimation::SetSkin);
  Renderer::Describe(fields);
}

void SkeletonAnimation::Validate() const {
  RequireSkins(_ownSkins.Names());
  // Own skins are checked against the rig's layout even when `_skin` does not name them.
  for (const std::string& name : _ownSkins.Names()) _ownSkins.Find(GetRig().Layout(), name)->Check();
  if (!_ownClips.files.empty()) Clips().OwnClips();
  if (!_animation.empty()) RequireClips({_animation});
  for (const auto& [slot, attachment] : _attachments) {
    // Stricter than `SetAttachment`, which accepts a name that the skins lack and then shows
    // nothing.
    if (attachment != kNone && !HasAttachment(slot, attachment)) {
      throw std::runtime_error(fmt::format("the skin has no attachment '{}' for the slot '{}'", attachment, slot));
    }
  }
  // Puts the chosen skin on, so an unknown skin name throws here even when no attachments are
  // given.
  Dressed();
}

void SkeletonAnimation::Awake() {
  Global<Roster<SkeletonAnimation>>().Add(this);
  Player();  // now, so that a random start does not depend on when it is first drawn
}

const Rig& SkeletonAnimation::GetRig() const {
  if (!_rig) throw std::logic_error("the skeleton has no rig");
  return *_rig;
}

// The first clip starts with a mix of 0, as nothing played before it. The start time is applied
// here once, and not to clips that are set later.
ClipPlayer& SkeletonAnimation::Player() const {
  if (!_player) {
    _player.emplace();
    if (!_animation.empty()) _startTime.ApplyTo(*_player->Set(0, Clips().Get(_animation), _loop, 0));
  }
  return *_player;
}

Ref<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view clip, bool loop) {
  return Player().Set(track, Clips().Get(clip), loop, _mix);
}

Ref<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view clip, bool loop, float delay) {
  return Player().Add(track, Clips().Get(clip), loop, _mix, delay);
}

Ref<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mix) {
  // A null clip stands for the empty animation.
  return Player().Set(track, nullptr, false, mix);
}

Ref<TrackEntry> SkeletonAnimation::AddEmptyAnimation(int track, float mix, float delay) {
  return Player().Add(track, nullptr, false, mix, delay);
}

std::string SkeletonAnimation::AnimationName(int track) const {
  const Ref<TrackEntry> entry = Current(track);
  return std::string(entry ? entry->Name() : "");
}

void SkeletonAnimation::Advance() {
  // The player has already moved on when listeners run. A delta of 0.02 at a time scale of 0.5
  // advances it by 0.01.
  for (const ClipNotice& notice : Player().Advance(Time::Delta(_clock) * _timeScale)) {
    (notice.kind == ClipNotice::Kind::Event ? _onEvent : _onComplete).Raise(notice.name);
  }
}

const ClipLibrary& SkeletonAnimation::Clips() const {
  // Joined once and then kept, so `_ownClips` must be filled before the first call.
  if (!_clips) _clips = GetRig().Clips().With(_ownClips);
  return *_clips;
}

// Tries clips in the order of the library's names and stops at the first that has the event, which
// need not be the earliest time of all.
std::optional<float> SkeletonAnimation::EventTime(std::string_view event) const {
  for (const std::string& clip : Clips().Names()) {
    if (const auto time = EventTime(clip, event)) return time;
  }
  return std::nullopt;
}

std::optional<float> SkeletonAnimation::EventTime(std::string_view clip, std::string_view event) const {
  const std::vector<ClipEvent>& events = Clips().Get(clip)->events;
  const auto found = std::ranges::find(events, event, &ClipEvent::name);
  return found == events.end() ? std::nullopt : std::optional(found->time);
}

void SkeletonAnimation::RequireClips(const std::vector<std::string>& clips) const {
  for (const std::string& clip : clips) Clips().Get(clip);
}

namespace {

/// The sets of skins whose setup pose has been put together, for as long as the skins live: their pictures stay
/// loaded with them, so that a crowd of skeletons that name the same skins does not pose each set again.
class PosedSkins {
 public:
  /// Whether the set is new, which it then no longer is.
  bool Add(const std::vector<Asset<Skin>>& skins) {
    // One dead skin makes its whole set useless. Sweeping before the search means that a skin
    // loaded afresh is posed again.
    std::erase_if(_posed, [](const Set& set) {
      return std::ranges::any_of(set, [](const std::weak_ptr<const Skin>& skin) { return skin.expired(); });
    });
    Set set(skins.begin(), skins.end());
    if (std::ranges::any_of(_posed, [&](const Set& posed) { return Same(posed, set); })) return false;
    _posed.push_back(std::move(set));
    return true;
  }

 private:
  using Set = std::vector<std::weak_ptr<const Skin>>;

  // Compares ownership and not addresses, which needs no lock. Order counts too: the same skins
  // worn in another order are another set.
  static bool Same(const Set& one, const Set& other) {
    return std::ranges::equal(one, other,
                              [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); });
  }

  std::vector<Set> _posed;
};

}  // namespace

void SkeletonAnimation::RequireSkins(const std::vector<std::string>& skins) const {
  for (const std::string& skin : skins) {
    const std::vector<Asset<Skin>> worn = SkinsFor(skin);
    // `_wardrobe` holds the skins after the temporary skeleton is gone, so the remembered set
    // stays alive at least as long as this component.
    if (Global<PosedSkins>().Add(worn)) Skeleton(_rig, worn);  // its setup pose loads the pictures
  }
}

bool SkeletonAnimation::HasSkin(std::string_view skin) const {
  // Only the names are compared; neither set is asked for the skin itself.
  return std::ranges::any_of(std::array{&GetRig().Skins(), &_ownSkins}, [&](const SkinSet* set) {
    const std::vector<std::string> names = set->Names();
    return std::ranges::find(names, skin) != names.end();
  });
}

void SkeletonAnimation::RequireEvents(std::string_view clip, const std::vector<std::string>& events) const {
  for (const std::string& event : events) {
    if (!EventTime(clip, event)) throw std::runtime_error(fmt::format("the clip '{}' has no event '{}'", clip, event));
  }
}

// Lists the skins from the bottom up: the default of the rig, the component's own default, then
// the named skin from both in the same order. If both have `knight` and only the rig has a
// default, the answer is default, the rig's `knight`, own `knight`.
std::vector<Asset<Skin>> SkeletonAnimation::SkinsFor(std::string_view name) const {
  if (const auto known = _wardrobe.find(name); known != _wardrobe.end()) return known->second;
  std::vector<Asset<Skin>> skins;
  const auto putOn = [&](std::string_view each) {
    const size_t before = skins.size();
    for (const SkinSet* set : {&GetRig().Skins(), &_ownSkins}) {
      if (Asset<Skin> skin = set->Find(GetRig().Layout(), each)) skins.push_back(std::move(skin));
    }
    return skins.size() > before;
  };
  putOn(SkinSet::kDefault);
  // A missing default is accepted, but a name that neither set has throws. An empty name means the
  // default alone.
  if (!name.empty() && !putOn(name)) throw std::runtime_error(fmt::format("there is no skin '{}'", name));
  return _wardrobe[std::string(name)] = skins;
}

Skeleton& SkeletonAnimation::Dressed() const {
  if (!_skeleton) {
    _skeleton.emplace(_rig, SkinsFor(_skin));
    // Attachments that were set go on after the skins have shaped the slots, so they outlast a
    // change of skin.
    for (const auto& [slot, attachment] : _attachments) _skeleton->Wear(_rig->Layout().SlotIndex(slot), attachment);
    // The new skeleton stands in its rest pose, so the next `Posed` must apply the clips even if
    // no player has moved.
    _posedAt.reset();
  }
  return *_skeleton;
}

void SkeletonAnimation::SetSkin(std::string_view skin) {
  // Throws for an unknown skin before anything changes, so the old look stays. The player is left
  // alone, and its clips run on.
  SkinsFor(skin);
  _skin = skin;
  _skeleton.reset();
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  const std::string name(attachment.empty() ? kNone : attachment);
  // The slot is looked up before the map is written, so an unknown one leaves no entry behind. The
  // skeleton takes the change now; the map repeats it on the next rebuild.
  Dressed().Wear(GetRig().Layout().SlotIndex(slot), name);
  _attachments[std::string(slot)] = name;
  _posedAt.reset();
}

std::string SkeletonAnimation::AttachmentIn(std::string_view slot) const {
  const std::string& name = Posed().Shown(GetRig().Layout().SlotIndex(slot));
  // The pose may name an attachment that no worn skin has, or `none`; both count as showing
  // nothing.
  return HasAttachment(slot, name) ? name : "";
}

bool SkeletonAnimation::HasAttachment(std::string_view slot, const std::string& attachment) const {
  return Dressed().Find(GetRig().Layout().SlotIndex(slot), attachment) != nullptr;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
  _attachments.clear();
  // `Wear` wrote over the names that the rig and skins gave, so only a rebuild brings them back.
  _skeleton.reset();
}

void SkeletonAnimation::DriveWith(std::weak_ptr<const ClipPlayer> player) {
  _driver = std::move(player);
  // A new driver may have the same version number as the old one, which would pass for an
  // unchanged pose.
  _posedAt.reset();
}

const Skeleton& SkeletonAnimation::Posed() const {
  // Must come before the comparison, since dressing anew resets `_posedAt`.
  Skeleton& skeleton = Dressed();
  const auto driver = _driver.lock();
  const std::pair<uint64_t, uint64_t> now(Player().Version(), driver ? driver->Version() : 0);
  if (_posedAt == now) return skeleton;

  const ClipPlayer::Placing placing = [this](const Asset<Clip>& clip) { return _rig->PlacesOf(clip); };
  std::vector<PoseValue> pose = _rig->RestPose();
  // The driver writes first and the own player goes over its result, so own tracks lie on top. A
  // driver that is gone is skipped.
  if (driver) driver->Apply(pose, placing);
  Player().Apply(pose, placing);
  skeleton.Pose(pose);
  _posedAt = now;
  return skeleton;
}

Affine SkeletonAnimation::ToWorld() const {
  // The flip applies before the object's own map, so the skeleton mirrors about its own origin:
  // with `_flipX`, the point (3, 2) becomes (-3, 2). It is not part of the pose, so flipping needs
  // no new one.
  return GetObject().ToWorld() * Affine{.x = {_flipX ? -1 : 1, 0}, .y = {0, _flipY ? -1 : 1}};
}

Affine SkeletonAnimation::BoneToWorld(std::string_view bone) const {
  return BoneToWorld(GetRig().Layout().BoneIndex(bone));
}

// The index is not checked here, so it must come from this rig's layout. Asking for a bone brings
// the pose up to date first.
Affine SkeletonAnimation::BoneToWorld(int bone) const { return ToWorld() * Posed().Bone(bone); }

Rect SkeletonAnimation::Bounds() const { return Posed().Bounds(ToWorld()); }

void SkeletonAnimation::Draw(DrawList& list) { Posed().Draw(list, ToWorld()); }

}  // namespace engine
