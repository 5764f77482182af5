#pragma once

#include <optional>
#include <vector>

#include "framework/core/agent_object.h"
#include "framework/scenes/fade_callback_receiver.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace QEL {

/// The full-screen fade, made from the template "FadeScreen". Its children are the loading widgets.
/// It runs in real time. Without the template, every fade ends at once.
class ServiceFade final : public AgentObject<ServiceFade> {
 public:
  /// Fades to an opacity (1 is dark) and calls back. A fade that is running is cut short, and calls back now.
  /// The colour `kClear` means the template's own.
  static engine::RoutineHandle FadeScreen(float targetAlpha, float duration, engine::Action callback = nullptr,
                                          engine::Color backgroundColor = engine::kClear);
  /// Clears the screen when `open`, else darkens it.
  static engine::RoutineHandle SceneTransition(bool open, engine::Action callback, float fadeTime);
  /// Cuts a running fade short and sets the opacity, without showing or hiding the view.
  static void SetAlpha(float targetAlpha);
  /// The present opacity; 0 without a view.
  static float Alpha();

  static void ShowLoadingUI() { SetLoadingUI(true); }
  static void HideLoadingUI() { SetLoadingUI(false); }

  static void AddReceiver(engine::Ref<IFadeCallbackReceiver> receiver);
  static void RemoveReceiver(engine::Ref<IFadeCallbackReceiver> receiver);

  /// The first registered receiver of that type.
  template <class T>
  static engine::Ref<T> FindReceiver() {
    for (const auto& receiver : Receivers()) {
      if (const engine::Ref<T> match = receiver.As<T>()) return match;
    }
    return nullptr;
  }

  /// Removes every receiver of that type.
  template <class T>
  static void RemoveReceiver() {
    std::erase_if(Receivers(), [](const auto& receiver) { return static_cast<bool>(receiver.template As<T>()); });
  }

 private:
  struct FadeJob {
    engine::RoutineHandle routine;
    engine::Action callback;
  };

  static std::vector<engine::Ref<IFadeCallbackReceiver>>& Receivers();
  static void Tell(void (IFadeCallbackReceiver::*news)());
  static engine::Ref<ServiceFade> View();
  static void SetLoadingUI(bool visible);

  void Validate() const override;
  void Awake() override;
  void OnDestroy() override;

  engine::RoutineHandle Begin(float targetAlpha, float duration, engine::Action callback, engine::Color color);
  engine::Routine Fade(float targetAlpha, float speed);
  void Arrive(float targetAlpha, const engine::Action& callback);
  engine::Action StopFade();
  void InterruptFade();

  engine::Ref<engine::CanvasGroup> _fadeGroup;
  engine::Ref<engine::Graphic> _background;
  engine::Color _defaultColor;
  std::optional<FadeJob> _fadeJob;
};

}  // namespace QEL
