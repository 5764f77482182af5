#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/stage.h"
#include "framework/scenes/scene_offer.h"

namespace QEL::SceneManagement {

/// One change of scene: darken, ask the offers, load, clear. This holds the options and the steps that all kinds share.
class TransitionHandler : public engine::Owner {
 public:
  // Options, to be set in the frame of the request. A negative duration means the settings' own.

  /// Seconds to darken the screen.
  TransitionHandler& FadeInDuration(float seconds);
  /// Seconds to clear it again.
  TransitionHandler& FadeOutDuration(float seconds);
  /// The least real seconds that loading lasts.
  TransitionHandler& AnimationDuration(float seconds);
  /// `kClear` means the fade screen's own colour.
  TransitionHandler& FadeColor(engine::Color color);
  /// Whether the loading widgets are shown.
  TransitionHandler& VisibleLoading(bool visible);
  /// Whether it waits for the queued loadables.
  TransitionHandler& HandleILoadable(bool handle);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  /// While this is not allowed, the screen stays dark and the new scene asleep. It may be changed at any time.
  TransitionHandler& AllowSceneActivation(bool allow = true);
  bool IsSceneActivationAllowed() const { return _allowDoneTransition; }

  const std::string& TargetScene() const { return _targetScene; }
  void SetTargetScene(std::string scene) { _targetScene = std::move(scene); }

  /// The machine's admission test. A transition that passes it starts in the next frame.
  bool IsValid();
  /// An offer has finished while this runs.
  virtual void CompleteOffer(ISceneOffer& /*offer*/) {}

  /// Ends the running transition where it stands, and clears the screen at once.
  static void Stop();

 protected:
  TransitionHandler(std::string targetScene, float duration);

  /// The first step.
  virtual void PrepareTransition() = 0;
  /// The loading routine, which ends in `Complete`.
  virtual engine::Routine LoadAction() = 0;

  void Darken(engine::Action whenDark) const;
  void ClearScreen() const;
  void ScreenObscured() const;
  void ShowLoadingUI() const;
  /// Asks the offers and goes on to load: at once, or after the ad that one of them shows.
  OfferReply CheckAllOffers(const std::string& currentScene);
  void ContinueAfterAd();
  /// After an offer's ad: goes on when it closes, or at once when none covers the screen any more.
  void WaitForOfferAd();
  void StopWaitingForAd();
  /// Starts the loading routine, the first time that it is called.
  void ContinueLoad();
  /// Clears the screen and frees the machine.
  void Complete();

  /// Runs a routine that ends with this transition.
  void Run(engine::Routine routine) { engine::StartRoutine(this, std::move(routine)); }
  /// A stop may come from any callback, so steps that follow one ask this.
  bool IsStopped() const { return !Id().IsAlive(); }

  std::string _targetScene;
  float _animationDuration = 0;
  bool _handleLoadables = true;
  /// The scene on its way in or out.
  engine::SceneOperation _operation;

 private:
  enum class LoadState { Awake, WaitOfPrepare, Prepare };

  void NextFrameInit();
  void OnAdVisibilityChanged(bool visible);

  float _fadeInDuration;
  float _fadeOutDuration;
  engine::Color _fadeColor = engine::kClear;
  bool _visibleLoadingUI = true;
  bool _allowScreenObscuredEvent = true;
  bool _allowDoneTransition = true;
  LoadState _loadState = LoadState::Awake;
  bool _loadStarted = false;
};

}  // namespace QEL::SceneManagement
