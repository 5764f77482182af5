#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "games/volleyball-springboard/kit/drag_game.h"
#include "games/volleyball-springboard/kit/helpers.h"
#include "games/volleyball-springboard/kit/player_controller.h"
#include "games/volleyball-springboard/kit/sound_effects.h"
#include "games/volleyball-springboard/kit/sound_track.h"
#include "games/volleyball-springboard/kit/static_params.h"

/// The springboard's copy of the mini-game kit, with a voice queue of its own.
namespace JumpingFromSpringboard {

using TwinKit::DragGame_Child_State;
using TwinKit::Helpers;
using TwinKit::PlayerType;
using TwinKit::WalkAnimType;
using TwinKit::WalkDirection;

class SoundTrack final : public TwinKit::SoundTrack {};
class SFX final : public TwinKit::SFX<SoundTrack> {};
class DragGame_Child final : public TwinKit::DragGame_Child {};
class DragGame_Parent final : public TwinKit::DragGame_Parent {};
using SoundEffectsController = TwinKit::SoundEffectsController<SoundTrack>;

/// A member of the family on a skeleton: walks in "MapWalk", stands in "MapIdle1", talks with "Mouth" on track 1, and
/// knows its name and its best jump.
class PlayerController final : public TwinKit::KitPlayerController<SoundTrack> {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts the line through the game's sounds and moves the mouth while it lasts. It is not polled.
  void TalkDelayed(std::string_view clipName);
  /// Polled once a frame: true while the line lasts, then false once; the next poll says it again.
  bool TalkDelayed(std::string_view clipName, bool isStrongNameEqual);
  bool CheckAnim(std::string_view /*name*/) override { return false; }

  /// The name on the jumper's card.
  std::string GetName() const;
  /// The best jump stored for it.
  int GetRecord() const;
  /// Stores this jump's points when they beat the record.
  void SaveRecord() const;

  engine::SkeletonAnimation& Skeleton() const { return *animPlayer; }
  engine::Ref<engine::SkeletonAnimation> animPlayer;

 protected:
  void Awake() override;
  void Start() override;
  void OnWalkStart() override;
  void OnWalkStop() override;
  void Mouth(bool on) override;
  void SitPose() override;
  float ArrivalDistance() const override { return 0.01f; }

 private:
  engine::Routine CloseMouthAfter(float seconds, float then);
  float soundLength = 0;
};

struct Kit {
  using Track = SoundTrack;
  using Player = PlayerController;
};

/// The kit's static helpers, whose `Say` polls the springboard's own talk.
struct StaticParams : TwinKit::StaticParams<Kit> {
  using TwinKit::StaticParams<Kit>::Say;
  static engine::Routine Say(engine::Ref<PlayerController> character, std::string phrase) {
    SoundEffectsController::StopAll();
    while (character && character->TalkDelayed(phrase, false)) co_await engine::NextFrame();
  }
};

}  // namespace JumpingFromSpringboard
