#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game::ZoverOzura2::Scripts {

class SceneInitializer;
class Game;

/// Tells the child how to play as the race sets off, and reminds a child who has not jumped yet that the button does
/// it.
class RaceGuide final : public engine::Component {
 public:
  /// How long a child may slide without jumping before the reminder.
  static constexpr float kReminderSeconds = 14;
  static constexpr int kMostReminders = 2;

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  engine::Routine Guide();
  void OnJumped() { _hasJumped = true; }

  engine::Ref<SceneInitializer> _race;
  engine::Ref<Game> _game;
  std::string _startLine;
  std::string _jumpLine;
  bool _hasJumped = false;
};

}  // namespace Game::ZoverOzura2::Scripts
