#pragma once

#include <string>
#include <vector>

#include "playtest/players/players.h"

namespace playtest {

/// Hands each scene that opens to its player, while a grown-up closes every full-screen ad that the phone shows.
/// Make it before the game boots.
class Autopilot : public engine::Owner {
 public:
  /// The scene left alone has no player started in it.
  explicit Autopilot(std::string leftAlone = {});

  /// The player of that scene, or null.
  static const Player* PlayerOf(std::string_view scene);

  /// How often that scene has opened.
  int Visits(std::string_view scene) const;
  /// Whether the present scene's player has nothing more to do.
  bool IsIdle() const { return !_playing.IsRunning(); }

 private:
  void TakeOver(std::string_view scene, engine::LoadMode mode);

  Child _child;
  Child _grownUp;
  engine::RoutineHandle _playing;
  engine::RoutineHandle _closingAds;
  std::vector<std::string> _visited;
  std::string _leftAlone;
};

}  // namespace playtest
