#pragma once

#include <string>

#include "engine/app_options.h"
#include "engine/core/event.h"
#include "engine/registry.h"

namespace engine {

/// The running game. There is one at a time; when it ends, every scene and every `Global` ends with it.
class App {
 public:
  App(AppOptions options, Registry registry);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Runs the first start-up hooks, opens the scene, and runs the second ones. Answers whether the scene opened.
  bool Start(const std::string& scene);
  /// Runs one frame that is `realSeconds` after the last.
  void Frame(float realSeconds);

  static const AppOptions& Options();
  static const Registry& GetRegistry();

  /// Asks the program to end after this frame.
  static void Quit();
  static bool IsQuitting();
  /// Raised once at the end, while the scenes still stand.
  static Event<>& OnQuit();

  /// Raised with true when the app goes into the background, and with false when it returns.
  static Event<bool>& OnPause();
  static bool IsPaused();
  /// Raised when the window gains or loses the keyboard.
  static Event<bool>& OnFocus();

  /// How the window, or a scripted player, reports those changes.
  static void SetPaused(bool paused);
  static void SetFocus(bool focus);

 private:
  AppOptions _options;
  Registry _registry;
  bool _quitting = false;
  bool _paused = false;
  bool _focus = true;
  Event<> _onQuit;
  Event<bool> _onPause;
  Event<bool> _onFocus;
};

}  // namespace engine
