#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "framework/scenes/scenes.h"

namespace DownhillAlongTheRiver {

/// The button of one of the river's stages on a map. It keeps the best stars of its stage, opens the next stage when
/// this one is done, and starts its stage by itself when the child has not yet played it.
class PointOnMap final : public engine::Component {
 public:
  static constexpr int maxLevelOrder = 14;

  void Describe(engine::Fields& fields) override;

  static std::string PointKey(int levelId) { return "Map_" + std::to_string(levelId); }
  /// Opens the stage, keeping its stars. Throws for a stage that is not on the map.
  static void UnlockLevel(int levelOrder);
  /// Keeps the better of its stars and these, and opens the next stage. Throws for a count other than 1 to 3; only
  /// logs for a stage that is not on the map.
  static void SetLevelDone(int levelOrder, int starsAmount);
  /// The same for the stage that the child has chosen.
  static void SetLevelDone(int starsAmount) { SetLevelDone(selectedLevel, starsAmount); }
  static void ClearSelectedLevel() { selectedLevel = -1; }
  static int SelectedLevel() { return selectedLevel; }

  /// Starts the stage, unless one was chosen already.
  void OnClick();
  /// Opens a locked button where it stands.
  void TestUnlock();

 private:
  void Awake() override;
  engine::Routine RevealStars(int count);
  void ShowStarsAtOnce(int count);

  static int selectedLevel;

  int levelOrder = 1;
  QEL::Scenes startScene = QEL::Scenes::None;
  engine::Ref<engine::Object> starsContainer;
  std::vector<engine::Ref<engine::Object>> stars;
  engine::Ref<engine::ParticleSystem> lightTouchParticle;
  engine::Ref<engine::Button> _button;
};

}  // namespace DownhillAlongTheRiver
