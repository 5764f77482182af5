#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "games/volleyball-springboard/kit/drag_game.h"
#include "games/volleyball-springboard/kit/helpers.h"
#include "games/volleyball-springboard/kit/player_controller.h"
#include "games/volleyball-springboard/kit/sound_effects.h"
#include "games/volleyball-springboard/kit/sound_track.h"
#include "games/volleyball-springboard/kit/static_params.h"

/// The beach volleyball's copy of the mini-game kit, with a voice queue of its own.
namespace Volleyball {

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

/// A member of the family under an animator: the walking style is a bool that is up while it walks, "IdleTalking"
/// moves the mouth and "sitIdle" seats it. A character of no family type idles at a speed of its own.
class PlayerController final : public TwinKit::KitPlayerController<SoundTrack> {
 public:
  void Describe(engine::Fields& fields) override;

  /// Polled once a frame: says the line only when no other voice of the kit is under way.
  bool TalkDelayed(std::string_view clipName);
  bool TalkDelayed(std::string_view clipName, bool isStrongNameEqual);
  /// Whether the animator has played the state of that name to its end and rests in it.
  bool CheckAnim(std::string_view name) override;

  engine::Ref<engine::Animator> animPlayer;

 protected:
  void Awake() override;
  void Start() override;
  void OnWalkFrame() override;
  void OnArrive() override;
  void OnWalkStop() override;
  void Mouth(bool on) override;
  void SitPose() override;
  float ArrivalDistance() const override { return 0; }

 private:
  engine::Routine VarySpeed();
  void WalkBool(bool on);
};

struct Kit {
  using Track = SoundTrack;
  using Player = PlayerController;
};

/// The kit's static helpers, whose `Say` polls the volleyball's queued talk.
struct StaticParams : TwinKit::StaticParams<Kit> {
  using TwinKit::StaticParams<Kit>::Say;
  static engine::Routine Say(engine::Ref<PlayerController> character, std::string phrase) {
    SoundEffectsController::StopAll();
    while (character && character->TalkDelayed(phrase)) co_await engine::NextFrame();
  }
};

}  // namespace Volleyball
