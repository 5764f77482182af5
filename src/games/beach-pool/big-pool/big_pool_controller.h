#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/kit/mini_game/controller_base.h"
#include "games/beach-pool/big-pool/animal_controller.h"
#include "games/beach-pool/big-pool/obstacle.h"

namespace BigPool {

/// The big-pool race. The girl, the dog and the rhino jump in and swim to their finish points; the camera pans over
/// the start and then follows the girl. She wins if she arrives before the dog; the rhino's arrival decides nothing.
class BigPoolController final : public Game::ControllerBase {
 public:
  /// The running scene's; may be empty.
  static engine::Ref<BigPoolController> Instance();

  void Describe(engine::Fields& fields) override;

  AnimalController& Zaffi() const { return *m_ZaffiController; }
  const std::vector<engine::Ref<Obstacle>>& Obstacles() const { return listOfObstacle; }

  bool IsPaused() const { return isPause; }
  void SetPause(bool pause) { isPause = pause; }
  /// Whether the opening pan is still on and nobody has landed yet.
  bool IsMoveCamera() const { return isMoveCamera; }
  /// The first swimmer to land starts the race for all three.
  void StartRace() { isMoveCamera = false; }
  /// Whether the result is still open.
  bool IsGame() const { return isGame; }
  /// The voice of the result, once it is decided.
  std::string_view ResultVoice() const { return _resultVoice; }
  void Finished(AnimalController::Type type);

  /// Lifts the intro's pause: the swimmers set out.
  void InitScene();
  void ExitButton();
  void Dialog() override;
  void PlayAgain() override;
  /// Everyone back to the start, and a count-down to a new race.
  void Restart();

 private:
  void Validate() const override;
  void Start() override;
  void FixedUpdate() override;

  void StartDelegate();
  void ZafiJumpEvent(std::string_view event);
  void ObstaclesLayer();
  void MoveCameras();
  void DecideResult();
  engine::Routine ShowStars(std::string voice, bool isDogFirst);
  void SetCameras(engine::Vec2 position);

  engine::Ref<AnimalController> m_ZaffiController;
  engine::Ref<AnimalController> m_DogController;
  engine::Ref<AnimalController> m_RhinoController;
  engine::Ref<engine::Object> camera1;
  engine::Ref<engine::Object> camera2;
  std::vector<engine::Ref<Obstacle>> listOfObstacle;
  float _minCameraX = 0.01f;
  float _maxCameraX = 19.3f;
  float _panEndX = 0.05f;

  bool isMoveCamera = true;
  bool isTimer = true;
  bool isGame = true;
  bool is_ZaffiFinished = false;
  bool is_DogFinished = false;
  bool is_RhinoFinished = false;
  float startSpeed = 0;
  std::array<engine::Vec2, 3> _startPositions{};
  std::vector<engine::Vec2> listOfPostionObstacle;
  std::vector<engine::Ref<Obstacle>> listOfObstacleForLayer;
  std::string_view _resultVoice;
  engine::RoutineHandle _stars;
  engine::RoutineHandle _countdown;
};

}  // namespace BigPool
