#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "games/volleyball-springboard/kit/drag_game.h"
#include "games/volleyball-springboard/kit/helpers.h"
#include "games/volleyball-springboard/kit/sound_effects.h"
#include "games/volleyball-springboard/kit/switches.h"

namespace TwinKit {

/// What both kits share of their static helpers, none of which keeps any state: switches, a tap test, moves and fades
/// that a scene object runs as routines (`StartRoutine(StaticParams::Scale(box, 1, 1, 1))`), sorting, shuffles, the
/// fireworks and the photo for the map. A routine moves its object once a frame and ends with the object that runs it.
struct StaticParamsCommon {
  static bool isSound() { return Switches::IsSound(); }
  static void isSound(bool on) { Switches::SetSound(on); }
  static bool isMusic() { return Switches::IsMusic(); }
  static void isMusic(bool on) { Switches::SetMusic(on); }

  /// Only in the frame of a press: whether the collider under it is on an object of that name.
  static bool InputMethod(std::string_view nameForCompare);
  /// Only in the frame of a press: the object of the collider under it.
  static engine::Ref<engine::Object> InputMethod();
  static bool CkeckIsThisAnimPlaying(engine::Animator& animator, std::string_view animationName) {
    return animator.StateName() == animationName;
  }

  /// Fades to the scene of that name at the end of the frame. A name that is no scene changes nothing.
  static engine::Routine AutoFade(std::string scene, bool isNeedAds);
  /// Shows "AutoFade" at once and fades it away.
  static engine::Routine AutoFade();
  /// A new canvas over everything, named "CanvasFade".
  static engine::Ref<engine::Object> CreateFadeCanvas();

  static engine::Routine MoveToCorrectPlace(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to) {
    return MoveToCorrectPlace(from, to, kEase);
  }
  static engine::Routine MoveToCorrectPlace(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to,
                                            float speed);
  static engine::Routine MoveToCorrectPlaceTowards(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to,
                                                   float speed);
  static engine::Routine MoveToCorrectPlace(engine::Ref<engine::Object> from, engine::Vec2 point, float speed);
  /// Takes a dragged item home.
  static engine::Routine MoveBack(engine::Ref<DragGame_Child> objectToMove);
  static engine::Routine Rotate(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to);
  /// Follows the other's scale for as long as it runs.
  static engine::Routine Scale(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to);
  static engine::Routine Scale(engine::Ref<engine::Object> from, float x, float y, float z, float speed = 4);

  static void SetLayer(std::string_view name, std::string_view layer) { SetLayer(FindNamed(name), layer); }
  static void SetLayer(engine::Ref<engine::Object> object, std::string_view layer);
  /// Adds `n` to the order of each renderer in it, inactive ones included. It does not set it to `n`.
  static void SetOrderInLayer(std::string_view name, int n) { SetOrderInLayer(FindNamed(name), n); }
  static void SetOrderInLayer(engine::Ref<engine::Object> object, int n);
  /// Takes the alpha of every renderer in it toward `colorTarget_a`, at `speed` a second.
  static engine::Routine LerpColor(engine::Ref<engine::Object> go, int colorTarget_a, float speed = 1);

  /// 0 to max - 1 in a random order.
  static std::vector<int> GenerateRandomMas(int max);

  /// Fireworks, made ahead and waiting, so that the moment they go up has only to start them; empty without them.
  static engine::Ref<engine::Object> MakeFireworks();

 protected:
  static constexpr float kEase = 5;
  static engine::Ref<engine::Object> FindNamed(std::string_view name);
  static void ShowPhoto(const std::string& currentSceneName, const std::string& nextScene);
  static void ToMap();
  static void LaunchFireworks(const engine::Ref<engine::Object>& fireworks);
};

/// The static helpers of one kit. `Kit` names its `Track` and its `Player`.
template <class Kit>
struct StaticParams : StaticParamsCommon {
  using Player = typename Kit::Player;

  /// Has the character say one of the phrases, and ends when it has been said.
  static engine::Routine Say(engine::Ref<Player> character, std::vector<std::string> phrases, bool strongName) {
    SoundEffectsController<typename Kit::Track>::StopAll();
    while (character && character->TalkDelayed_RandomPhrase(phrases, strongName)) co_await engine::NextFrame();
  }
  static engine::Routine Say(engine::Ref<Player> character, std::string phrase, bool strongName) {
    SoundEffectsController<typename Kit::Track>::StopAll();
    while (character && character->TalkDelayed(phrase, strongName)) co_await engine::NextFrame();
  }

  /// The sound of a shutter and the "Foto" flash; the map is told what was photographed, and opens a second later.
  static engine::Routine Photo(std::string currentSceneName, std::string nextScene) {
    SFX<typename Kit::Track>::Play("звук фотоаппарата", 1);
    ShowPhoto(currentSceneName, nextScene);
    co_await engine::Seconds(1);
    ToMap();
  }

  /// The fireworks over the middle of the screen, with their sound. They take themselves away.
  static void PushEffectFireworks(const engine::Ref<engine::Object>& fireworks) {
    SFX<typename Kit::Track>::Play("фейерверки", 1);
    LaunchFireworks(fireworks);
  }
};

}  // namespace TwinKit
