#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/helpers/collector.h"
#include "game/kit/placing/position_calculation.h"
#include "game/kit/placing/sorting_order_setter.h"
#include "game/kit/shows/countdown.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/slide-race/input.h"
#include "games/slide-river/slide-race/movement.h"

namespace Game::ZoverOzura2::Scripts::MagnetBonus {
class Magnet;
class MagnetUIProgress;
}  // namespace Game::ZoverOzura2::Scripts::MagnetBonus

namespace Game::ZoverOzura2::Scripts::CollectSystem {
class Collector;
}

namespace Game::Quoddle::Zuzed::Scripts {
class CollectorCounterView;
}

namespace Game::ZoverOzura2::Scripts {

class Player;
class Enemy;

enum class GameState { NotStarted, InProcess, Completed };
enum class Entity { Player, Enemy };

class IGameStateProvider {
 public:
  virtual ~IGameStateProvider() = default;
  virtual GameState State() const = 0;
};

/// Tells the two riders apart at the finish line.
class EntityIdentifier final : public engine::Component, public ::Game::Scripts::Interfaces::IIdentifier<Entity> {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("identifier", _identifier); }
  Entity Identifier() const override { return _identifier; }

 private:
  Entity _identifier = Entity::Player;
};

/// The finish line: it tells who crossed it, each time either rider does.
class FinishChecker final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<Entity>& OnFinished() { return _onFinished; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Event<Entity> _onFinished;
};

/// Keeps the world camera over the child's rider: a share of the way on each physics step, as the bodies move.
class CameraFollower final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetTarget(engine::Ref<engine::Object> target) { Target = target; }

  engine::Ref<engine::Camera> Camera;
  /// None holds the camera still.
  engine::Ref<engine::Object> Target;
  float SmoothSpeed = 0.125f;
  /// Where the camera stands from the rider.
  engine::Vec3 Offset{0};
  /// The same on a narrow screen, where the rider needs to stand nearer the middle to keep clear of the controls.
  std::optional<engine::Vec3> NarrowOffset;

 private:
  void FixedUpdate() override;
};

/// The slide: where the riders start, where the progress bar begins and ends, the finish line and what lies on it.
class Track final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float StartXPosition() const { return _startPoint->Position().x; }
  float EndXPosition() const { return _endPoint->Position().x; }
  engine::Vec2 PlayerSpawnPosition() const { return _playerSpawnPoint->Position(); }
  engine::Vec2 EnemySpawnPosition() const { return _enemySpawnPoint->Position(); }
  /// The way down at the start, one source that both riders share.
  std::shared_ptr<Movement::IMovementDirectionCalculation> BeginMovementDirectionCalculation();
  engine::Ref<engine::Object> ObjectsHolder() const { return _gameObjectsHolder; }
  engine::Ref<::Game::ZoverOzura2::Scripts::FinishChecker> FinishChecker() const { return _finishChecker; }

 private:
  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _endPoint;
  engine::Ref<engine::Object> _playerSpawnPoint;
  engine::Ref<engine::Object> _enemySpawnPoint;
  engine::Ref<::Game::ZoverOzura2::Scripts::FinishChecker> _finishChecker;
  engine::Vec2 _initialDirection{1, 0};
  engine::Ref<engine::Object> _gameObjectsHolder;
  std::shared_ptr<Movement::IMovementDirectionCalculation> _movementDirectionCalculation;
};

class IProgressCalculation {
 public:
  virtual ~IProgressCalculation() = default;
  /// From 0 at the start to 1 at the end.
  virtual float CalculateProgress() const = 0;
};

/// How far along the slide a rider is, by its x between the start's and the end's.
class ProgressCalculation final : public IProgressCalculation {
 public:
  ProgressCalculation(engine::Ref<engine::Object> target, float startX, float endX)
      : _target(target), _startX(startX), _endX(endX) {}
  float CalculateProgress() const override;

 private:
  engine::Ref<engine::Object> _target;
  float _startX;
  float _endX;
};

/// A rider's face on the progress bar.
class ProgressIndicator final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetProgress(float t);

 private:
  engine::Ref<engine::RectTransform> _self;
  engine::Vec2 _startAnchoredPosition{0};
  engine::Vec2 _endAnchoredPosition{0};
};

/// Moves both faces along the bar each frame.
class ProgressIndicationSystem final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Initialize(std::shared_ptr<IProgressCalculation> player, std::shared_ptr<IProgressCalculation> enemy);

 private:
  void Update() override;

  engine::Ref<ProgressIndicator> _playerProgressIndicator;
  engine::Ref<ProgressIndicator> _enemyProgressIndicator;
  std::shared_ptr<IProgressCalculation> _playerProgressCalculation;
  std::shared_ptr<IProgressCalculation> _enemyProgressCalculation;
};

/// The race's screen: the counter, the magnet's gauge, the progress bar, the countdown, the stick and the jump button.
class UI final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize(engine::Ref<engine::Camera> uiCamera, engine::Ref<engine::Camera> worldCamera,
                  engine::Ref<CollectSystem::Collector> collector, std::shared_ptr<IProgressCalculation> player,
                  std::shared_ptr<IProgressCalculation> enemy, engine::Ref<MagnetBonus::Magnet> magnet);
  engine::Ref<::Game::Scripts::Common::Countdown> Countdown() const { return _countdown; }
  engine::Ref<InputSystem::UIInputSystem> UIInputSystem() const { return _uiInputSystem; }
  /// The stick and the jump button fade and stop answering: the race is over, and the finish panel comes up.
  void HideControls();

 private:
  static constexpr float kControlsGo = 0.4f;

  std::vector<engine::Ref<engine::Canvas>> _canvasArray;
  engine::Ref<engine::CanvasGroup> _controls;
  engine::Ref<Quoddle::Zuzed::Scripts::CollectorCounterView> _collectorCounterView;
  engine::Ref<::Game::Scripts::Common::BetweenCamerasPositionCalculation> _betweenCamerasPositionCalculation;
  engine::Ref<ProgressIndicationSystem> _progressIndicationSystem;
  engine::Ref<MagnetBonus::MagnetUIProgress> _magnetUIProgress;
  engine::Ref<::Game::Scripts::Common::Countdown> _countdown;
  engine::Ref<InputSystem::UIInputSystem> _uiInputSystem;
};

/// Makes the race's parts from their templates.
class GameFactory final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<Player> CreatePlayer(engine::Ref<engine::Object> parent) const;
  engine::Ref<Enemy> CreateEnemy(engine::Ref<engine::Object> parent) const;
  engine::Ref<::Game::ZoverOzura2::Scripts::UI> CreateUI() const;
  engine::Ref<::Game::ZoverOzura2::Scripts::Track> CreateTrack() const;

 private:
  void Validate() const override;

  engine::Asset<engine::Template> _playerTemplate;
  engine::Asset<engine::Template> _enemyTemplate;
  engine::Asset<engine::Template> _uiTemplate;
  engine::Asset<engine::Template> _trackTemplate;
};

/// The race: the countdown sets both riders going, and the child's rider crossing the line decides it once.
class Game final : public engine::Component, public IGameStateProvider {
 public:
  /// What the narrator says at the foot of the slide, before the stars.
  static constexpr char kFinishLine[] = "n-11";

  void Initialize(engine::Ref<Player> player, engine::Ref<Enemy> enemy,
                  engine::Ref<::Game::Scripts::Common::Countdown> countdown,
                  engine::Ref<::Game::ZoverOzura2::Scripts::FinishChecker> finishChecker);
  GameState State() const override { return _state; }
  engine::Event<>& OnCompleted() { return _onCompleted; }

 private:
  void OnDestroy() override;
  void OnCountdownComplete();
  void OnFinished(Entity entity);
  void ShowStars();

  engine::Ref<Player> _player;
  engine::Ref<Enemy> _enemy;
  engine::Ref<::Game::Scripts::Common::Countdown> _countdown;
  engine::Ref<::Game::ZoverOzura2::Scripts::FinishChecker> _finishChecker;
  GameState _state = GameState::NotStarted;
  bool _starsShown = false;
  engine::Event<> _onCompleted;
};

/// Puts the race together as the scene wakes.
class SceneInitializer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<Player> PlayerRider() const { return _player; }
  engine::Ref<Enemy> EnemyRider() const { return _enemy; }
  engine::Ref<::Game::ZoverOzura2::Scripts::Track> RaceTrack() const { return _track; }

 private:
  void Awake() override;
  void OnCompleted();

  engine::Ref<engine::Camera> _uiCamera;
  engine::Ref<engine::Camera> _worldCamera;
  engine::Ref<GameFactory> _gameFactory;
  engine::Ref<CameraFollower> _cameraFollower;
  engine::Ref<Game> _game;
  /// The keyboard, for trying a track at the desk; nothing hands it to a rider.
  engine::Ref<InputSystem::KeyboardInputSystem> _keyboardInputSystem;
  engine::Ref<engine::Object> _characterContainer;
  engine::Ref<::Game::Scripts::SortingOrderSetter> _sortingOrderSetter;

  engine::Ref<::Game::ZoverOzura2::Scripts::Track> _track;
  engine::Ref<Enemy> _enemy;
  engine::Ref<Player> _player;
  engine::Ref<::Game::ZoverOzura2::Scripts::UI> _ui;
};

}  // namespace Game::ZoverOzura2::Scripts
