/*
 * Builds the slide race and runs it from countdown to stars. SceneInitializer::Awake has
 * GameFactory make the track, riders and UI, then hands each part the others it needs and starts
 * the countdown through Game::Initialize. When the countdown completes, Game lets both riders
 * move, and FinishChecker reports crossings back to it. The child's crossing settles the result
 * and raises OnCompleted, on which SceneInitializer releases the camera and hides the controls.
 * Meanwhile ProgressIndicationSystem turns each rider's x into a place on the bar.
 */
#include "games/slide-river/slide-race/race.h"

#include <stdexcept>

#include "engine/render/sorting.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/camera/screen_shape.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/slide-race/diamond.h"
#include "games/slide-river/slide-race/enemy.h"
#include "games/slide-river/slide-race/magnet.h"
#include "games/slide-river/slide-race/player.h"

namespace Game::ZoverOzura2::Scripts {

using namespace engine;
using ::Game::FinishController;
using ::Game::Scripts::Common::Countdown;
using ::Game::Scripts::Interfaces::IIdentifier;

// Anything without an IIdentifier<Entity> on its own object is ignored. Repeated entries raise the
// event again, so a listener that wants one result has to unsubscribe, as Game does.
void FinishChecker::OnTriggerEnter(Collider& other) {
  if (const Ref<IIdentifier<Entity>> identifier = other.GetObject().Get<IIdentifier<Entity>>()) {
    _onFinished.Raise(identifier->Identifier());
  }
}

void Track::Describe(Fields& fields) {
  fields.Required("startPoint", _startPoint);
  fields.Required("endPoint", _endPoint);
  fields.Required("playerSpawnPoint", _playerSpawnPoint);
  fields.Required("enemySpawnPoint", _enemySpawnPoint);
  fields.Required("finishChecker", _finishChecker);
  fields.Optional("initialDirection", _initialDirection);
  fields.Required("gameObjectsHolder", _gameObjectsHolder);
}

// Made on the first call and kept, so both riders get the same object. _initialDirection is read
// only at that moment; changing it later has no effect on the calculation already made.
std::shared_ptr<Movement::IMovementDirectionCalculation> Track::BeginMovementDirectionCalculation() {
  if (!_movementDirectionCalculation) {
    _movementDirectionCalculation = std::make_shared<Movement::ConstantMovementDirectionCalculation>(_initialDirection);
  }
  return _movementDirectionCalculation;
}

float ProgressCalculation::CalculateProgress() const {
  // Equal ends would divide by zero. The formula works for a slide in either direction: from 10 to
  // 60, x = 35 gives 25 / 50 = 0.5, and from 60 to 10 it gives -25 / -50 = 0.5. A rider behind the
  // start stays at 0.
  if (_startX == _endX || !_target) return 0;
  return std::clamp((_target->Position().x - _startX) / (_endX - _startX), 0.f, 1.f);
}

void ProgressIndicator::Describe(Fields& fields) {
  fields.Required("self", _self);
  fields.Required("startAnchoredPosition", _startAnchoredPosition);
  fields.Required("endAnchoredPosition", _endAnchoredPosition);
}

// With anchors at x = 0 and x = 200, t = 0.25 puts the face at x = 50. The clamp keeps it on the
// bar whatever t a caller passes.
void ProgressIndicator::SetProgress(float t) {
  _self->SetAnchoredPosition(_startAnchoredPosition + (_endAnchoredPosition - _startAnchoredPosition) * Clamp01(t));
}

void ProgressIndicationSystem::Describe(Fields& fields) {
  fields.Required("playerProgressIndicator", _playerProgressIndicator);
  fields.Required("enemyProgressIndicator", _enemyProgressIndicator);
}

void ProgressIndicationSystem::Initialize(std::shared_ptr<IProgressCalculation> player,
                                          std::shared_ptr<IProgressCalculation> enemy) {
  _playerProgressCalculation = std::move(player);
  _enemyProgressCalculation = std::move(enemy);
}

void ProgressIndicationSystem::Update() {
  // The calculations are null until Initialize has run, so a frame before that leaves the faces
  // where they are.
  if (_playerProgressCalculation)
    _playerProgressIndicator->SetProgress(_playerProgressCalculation->CalculateProgress());
  if (_enemyProgressCalculation) _enemyProgressIndicator->SetProgress(_enemyProgressCalculation->CalculateProgress());
}

void UI::Describe(Fields& fields) {
  fields.Required("canvasArray", _canvasArray);
  fields.Required("collectorCounterView", _collectorCounterView);
  fields.Required("betweenCamerasPositionCalculation", _betweenCamerasPositionCalculation);
  fields.Required("progressIndicationSystem", _progressIndicationSystem);
  fields.Required("magnetUIProgress", _magnetUIProgress);
  fields.Required("countdown", _countdown);
  fields.Required("uiInputSystem", _uiInputSystem);
  fields.Required("controls", _controls);
}

void UI::Initialize(Ref<Camera> uiCamera, Ref<Camera> worldCamera, Ref<CollectSystem::Collector> collector,
                    std::shared_ptr<IProgressCalculation> player, std::shared_ptr<IProgressCalculation> enemy,
                    Ref<MagnetBonus::Magnet> magnet) {
  for (const Ref<Canvas>& canvas : _canvasArray) {
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(uiCamera);
  }
  _collectorCounterView->SetCollector(collector);
  _betweenCamerasPositionCalculation->SetFrom(worldCamera);
  _betweenCamerasPositionCalculation->SetTo(uiCamera);
  _progressIndicationSystem->Initialize(std::move(player), std::move(enemy));
  _magnetUIProgress->Initialize(magnet);
}

void UI::HideControls() {
  // The interactable flag doubles as the mark that the controls have gone: a second call starts no
  // second fade. Input is cut at once, not at the end of the 0.4 fade.
  if (!_controls->IsInteractable()) return;
  _controls->SetInteractable(false);
  _controls->SetBlocksTaps(false);
  FadeTo(_controls, 0, kControlsGo);
}

void GameFactory::Describe(Fields& fields) {
  fields.Required("playerTemplate", _playerTemplate);
  fields.Required("enemyTemplate", _enemyTemplate);
  fields.Required("uiTemplate", _uiTemplate);
  fields.Required("trackTemplate", _trackTemplate);
}

// The Create methods return the result of Get unchecked, so a template lacking its component is
// turned down here, before a null could reach SceneInitializer::Awake.
void GameFactory::Validate() const {
  if (!_playerTemplate->Original().Get<Player>()) throw std::runtime_error("'playerTemplate' needs a Player");
  if (!_enemyTemplate->Original().Get<Enemy>()) throw std::runtime_error("'enemyTemplate' needs an Enemy");
  if (!_uiTemplate->Original().Get<UI>()) throw std::runtime_error("'uiTemplate' needs a UI");
  if (!_trackTemplate->Original().Get<Track>()) throw std::runtime_error("'trackTemplate' needs a Track");
}

Ref<Player> GameFactory::CreatePlayer(Ref<Object> parent) const {
  return Instantiate(_playerTemplate, {.parent = parent})->Get<Player>();
}

Ref<Enemy> GameFactory::CreateEnemy(Ref<Object> parent) const {
  return Instantiate(_enemyTemplate, {.parent = parent})->Get<Enemy>();
}

Ref<UI> GameFactory::CreateUI() const { return Instantiate(_uiTemplate)->Get<UI>(); }

Ref<Track> GameFactory::CreateTrack() const { return Instantiate(_trackTemplate)->Get<Track>(); }

void Game::Initialize(Ref<Player> player, Ref<Enemy> enemy, Ref<Countdown> countdown,
                      Ref<::Game::ZoverOzura2::Scripts::FinishChecker> finishChecker) {
  _player = player;
  _enemy = enemy;
  _countdown = countdown;
  _finishChecker = finishChecker;
  // Both handlers go in before Activate, so that even a countdown completing at once would be
  // heard.
  _finishChecker->OnFinished().Add({this, &Game::OnFinished});
  _countdown->OnComplete().Add({this, &Game::OnCountdownComplete});
  _countdown->Activate();
}

// The references are tested because Initialize may not have run. After a finished race OnFinished
// has already removed its own handler, and this asks for the removal again.
void Game::OnDestroy() {
  if (_finishChecker) _finishChecker->OnFinished().Remove({this, &Game::OnFinished});
  if (_countdown) _countdown->OnComplete().Remove({this, &Game::OnCountdownComplete});
}

void Game::OnCountdownComplete() {
  // The state changes before the riders are released, so whatever Begin sets off already reads
  // InProcess.
  _state = GameState::InProcess;
  _player->Begin();
  _enemy->Movement()->IsMovementAllowed = true;
}

// The enemy's crossing changes nothing here. The child wins if the enemy is still moving at the
// moment the child crosses, and loses if it has come to rest.
void Game::OnFinished(Entity entity) {
  if (entity != Entity::Player) return;
  // Unsubscribing first makes the result final: a second touch of the line can't replay the
  // reaction, the voice or the completion.
  _finishChecker->OnFinished().Remove({this, &Game::OnFinished});
  if (_enemy->IsMoving()) {
    _player->WinnerReaction();
  } else {
    _player->LoserReaction();
  }
  // Set before OnCompleted is raised, so its listeners read Completed. They run right away, while
  // the stars wait for the voice to stop.
  _state = GameState::Completed;
  QEL::AudioController::PlaySound(kFinishLine, QEL::AudioController::FX, 1, false).OnStop({this, &Game::ShowStars});
  _onCompleted.Raise();
}

// Win or lose, the child gets three stars. The flag is set before the controller is looked up, so
// a call that finds none still uses up the one showing.
void Game::ShowStars() {
  if (_starsShown) return;
  _starsShown = true;
  if (const auto finish = FinishController::Instance()) finish->Stars3();
}

void CameraFollower::Describe(Fields& fields) {
  fields.Required("camera", Camera);
  fields.Optional("target", Target);
  fields.Optional("smoothSpeed", SmoothSpeed);
  fields.Optional("offset", Offset);
  fields.Optional("narrowOffset", NarrowOffset);
}

// The screen's shape is read on each step, so that a resized window is framed anew.
void CameraFollower::FixedUpdate() {
  if (!Target || !Camera) return;
  // Without a NarrowOffset the usual Offset serves every screen; an aspect exactly equal to
  // kWideAspect counts as narrow.
  const bool narrow = NarrowOffset && Camera->Aspect() <= ::Game::kWideAspect;
  DownhillAlongTheRiver::StepCameraTowards(Camera->GetObject(), *Target, narrow ? *NarrowOffset : Offset, SmoothSpeed);
}

void SceneInitializer::Describe(Fields& fields) {
  fields.Required("uiCamera", _uiCamera);
  fields.Required("worldCamera", _worldCamera);
  fields.Required("gameFactory", _gameFactory);
  fields.Required("cameraFollower", _cameraFollower);
  fields.Required("game", _game);
  fields.Optional("keyboardInputSystem", _keyboardInputSystem);
  fields.Required("characterContainer", _characterContainer);
  fields.Required("sortingOrderSetter", _sortingOrderSetter);
}

// The order matters: the riders must exist before the UI, which takes the player's collector and
// magnet, and the UI before the player's Initialize, which takes its input system.
void SceneInitializer::Awake() {
  _track = _gameFactory->CreateTrack();
  _enemy = _gameFactory->CreateEnemy(_characterContainer);
  _player = _gameFactory->CreatePlayer(_characterContainer);
  _player->GetObject().SetPosition(_track->PlayerSpawnPosition());
  _enemy->GetObject().SetPosition(_track->EnemySpawnPosition());

  _player->SkeletonAnimationInitializer()->Initialize();
  _enemy->SkeletonAnimationInitializer()->Initialize();

  _sortingOrderSetter->AddSortingGroup(_player->GetObject().Get<SortingGroup>());
  _sortingOrderSetter->AddSortingGroup(_enemy->GetObject().Get<SortingGroup>());
  // Only the holder's direct children are looked at, and those without a SortingGroup are passed
  // over. They join the same setter as the riders.
  for (const Ref<Object>& child : _track->ObjectsHolder()->Children()) {
    if (const auto group = child->Get<SortingGroup>()) _sortingOrderSetter->AddSortingGroup(group);
  }

  _ui = _gameFactory->CreateUI();
  const float startX = _track->StartXPosition();
  const float endX = _track->EndXPosition();
  auto playerProgress = std::make_shared<ProgressCalculation>(Ref<Object>(_player->GetObject()), startX, endX);
  auto enemyProgress = std::make_shared<ProgressCalculation>(Ref<Object>(_enemy->GetObject()), startX, endX);
  _ui->Initialize(_uiCamera, _worldCamera, _player->Collector(), playerProgress, enemyProgress, _player->Magnet());

  _player->Initialize(_ui->UIInputSystem(), _track->BeginMovementDirectionCalculation());
  // The enemy gets _game before the race is initialized; until the countdown completes, State()
  // answers NotStarted.
  _enemy->Initialize(_track->BeginMovementDirectionCalculation(), _game);
  _cameraFollower->SetTarget(Ref<Object>(_player->GetObject()));
  // Comes after both riders are initialized because it activates the countdown, whose completion
  // calls on them. OnCompleted can be subscribed to afterwards, since only a crossing raises it.
  _game->Initialize(_player, _enemy, _ui->Countdown(), _track->FinishChecker());
  _game->OnCompleted().Add({this, &SceneInitializer::OnCompleted});
}

void SceneInitializer::OnCompleted() {
  _cameraFollower->SetTarget(nullptr);
  _ui->HideControls();
}

}  // namespace Game::ZoverOzura2::Scripts
