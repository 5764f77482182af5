#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/input/feed.h"

namespace test {

/// A test with a headless app of its own, an empty save, and a scratch folder over the fixtures and the real content.
/// An error in the log that the test does not claim with `TookError` fails it.
class AppTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  AppTest();
  void SetUp() override;
  void TearDown() override;

  /// Override to add components and modules, or to change the options, before the app is made.
  virtual void Configure(engine::AppOptions& /*options*/, engine::Registry& /*registry*/) {}

  engine::App& GetApp() { return *_app; }
  /// Ends the app and makes a new one on the same save and content.
  void Restart();

  /// The folder that holds the scratch content ("content") and the save ("data").
  const std::filesystem::path& Folder() const { return _folder; }
  /// Writes a file into the scratch content, which hides all other content.
  void WriteContent(const std::string& file, std::string_view text) const;
  /// Opens a scene with these `objects`. It has woken but not yet started.
  void OpenScene(std::string_view objects, const std::string& name = "Test");
  /// The object of that name or path, active or not. Throws when there is none.
  static engine::Ref<engine::Object> Named(std::string_view path);

  void Step(int frames = 1);
  /// Runs the frames of so many real seconds.
  void Play(float seconds);
  /// Runs frames until the condition holds, and answers whether it did in time.
  bool PlayUntil(const std::function<bool()>& condition, float seconds = 60);

  // Touches, in screen pixels. Each runs the frames that it takes.

  void Press(engine::Vec2 point, engine::FingerId finger = 0);
  void MoveTo(engine::Vec2 point, engine::FingerId finger = 0);
  void Release(engine::FingerId finger = 0);
  /// A press and, a frame later, its release.
  void Tap(engine::Vec2 point, engine::FingerId finger = 0);
  /// A tap on the middle of the object's collider or interface element, or else on its position.
  void TapOn(std::string_view path, engine::FingerId finger = 0);
  /// A press, an even move over so many seconds, and the release.
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f, engine::FingerId finger = 0);
  /// A key goes down and, a frame later, up.
  void Strike(engine::Key key);

  /// Claims the logged errors that hold this text, and succeeds if there was one.
  testing::AssertionResult TookError(std::string_view text);

 private:
  std::filesystem::path _folder;
  std::mutex _errorsMutex;
  std::vector<std::string> _errors;
  engine::LogListener _listener;
  std::optional<engine::App> _app;
};

}  // namespace test
