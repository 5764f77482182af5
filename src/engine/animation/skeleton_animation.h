#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows a rig, in the world or on a canvas, and plays its clips: track 0 for the body, and higher ones over it, such
/// as a talking mouth. Naming a clip, skin, slot or bone that it lacks throws.
class SkeletonAnimation final : public Renderer {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(Asset<Rig> rig, std::string skin = "") : _rig(std::move(rig)), _skin(std::move(skin)) {}

  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  // Playing

  /// Plays the clip at once, mixing from what played before, and drops the track's queue.
  Ref<TrackEntry> SetAnimation(int track, std::string_view clip, bool loop);
  /// Queues it for when the last one on the track next reaches its end, or with a delay, has played so long.
  Ref<TrackEntry> AddAnimation(int track, std::string_view clip, bool loop, float delay = 0);
  /// Lets go of what the track moves, over so many seconds.
  Ref<TrackEntry> SetEmptyAnimation(int track, float mix = 0);
  Ref<TrackEntry> AddEmptyAnimation(int track, float mix = 0, float delay = 0);
  void ClearTrack(int track) { Player().Clear(track); }
  void ClearTracks() { Player().ClearAll(); }
  /// What the track plays; may be empty.
  Ref<TrackEntry> Current(int track = 0) const { return Player().Current(track); }
  /// The name of what the track plays; may be empty.
  std::string AnimationName(int track = 0) const;
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale; }
  void SetClock(Clock clock) { _clock = clock; }

  /// Raised with the name of each event that a clip passes.
  Event<std::string_view>& OnEvent() { return _onEvent; }
  /// Raised with a clip's name each time that it reaches its end, in every loop.
  Event<std::string_view>& OnComplete() { return _onComplete; }

  // Clips

  const ClipLibrary& Clips() const;
  bool HasClip(std::string_view clip) const { return Clips().Has(clip); }
  float ClipLength(std::string_view clip) const { return Clips().Get(clip)->Length(); }
  /// When the event first comes in the first clip that has it. Slow: it may read every clip.
  std::optional<float> EventTime(std::string_view event) const;
  std::optional<float> EventTime(std::string_view clip, std::string_view event) const;

  // Looks

  const Rig& GetRig() const;
  const std::string& SkinName() const { return _skin; }
  /// Attachments that were set stay on; see `SetSlotsToSetupPose`.
  void SetSkin(std::string_view skin);
  /// Shows that attachment whenever no clip keys the slot. An empty name, or one that the skin lacks, shows nothing.
  void SetAttachment(std::string_view slot, std::string_view attachment);
  /// The attachment that the slot shows now; empty when it shows nothing.
  std::string AttachmentIn(std::string_view slot) const;
  bool HasAttachment(std::string_view slot, const std::string& attachment) const;
  /// Forgets every attachment that was set.
  void SetSlotsToSetupPose();
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  /// Maps a bone's space to the world, as it stands now.
  Affine BoneToWorld(std::string_view bone) const;
  /// The same for the bone at that place in the rig's layout.
  Affine BoneToWorld(int bone) const;

  // For the `Validate` of a component that names clips or skins. They also load them with the scene, not in play.

  void RequireClips(const std::vector<std::string>& clips) const;
  void RequireSkins(const std::vector<std::string>& skins) const;
  /// Whether it has the skin, which is not loaded for this: for a skin that is chosen only once the scene runs.
  bool HasSkin(std::string_view skin) const;
  /// That the clip raises these events.
  void RequireEvents(std::string_view clip, const std::vector<std::string>& events) const;

  // For the engine.

  /// Plays an animator's tracks below its own.
  void DriveWith(std::weak_ptr<const ClipPlayer> player);
  /// The skeleton in its present pose, which is worked out only now.
  const Skeleton& Posed() const;
  void Advance();

 private:
  void Validate() const override;
  void Awake() override;

  ClipPlayer& Player() const;
  std::vector<Asset<Skin>> SkinsFor(std::string_view name) const;
  Skeleton& Dressed() const;
  Affine ToWorld() const;

  Asset<Rig> _rig;
  std::string _skin;
  SkinSet _ownSkins;
  ClipFiles _ownClips;
  std::map<std::string, std::string> _attachments;
  std::string _animation;
  bool _loop = true;
  StartTime _startTime;
  float _timeScale = 1;
  float _mix = kDefaultMix;
  Clock _clock = Clock::Game;
  bool _flipX = false;
  bool _flipY = false;

  Event<std::string_view> _onEvent;
  Event<std::string_view> _onComplete;
  std::weak_ptr<const ClipPlayer> _driver;

  // All made on first use, which may come before `Awake`.
  mutable std::optional<ClipPlayer> _player;
  mutable Asset<ClipLibrary> _clips;
  mutable std::optional<Skeleton> _skeleton;
  mutable std::map<std::string, std::vector<Asset<Skin>>, std::less<>> _wardrobe;
  mutable std::optional<std::pair<uint64_t, uint64_t>> _posedAt;  // the versions of both players
  mutable std::vector<PoseValue> _pose;                           // kept for its memory
};

}  // namespace engine
