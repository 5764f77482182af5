#pragma once

namespace Game::ZoverOzura2::Scripts {

/// The physics layers of the race, found by name once: the riders, what they pick up, and what gets in their way.
class Layers {
 public:
  static int Character();
  static int Bonus();
  static int Obstacle();
};

}  // namespace Game::ZoverOzura2::Scripts
