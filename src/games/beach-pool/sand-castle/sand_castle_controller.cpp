/*
 * Runs the siege from narration to finish on three flags and one current ball. Start picks a
 * castle and has the opening told, InitScene loads the first ball, and the clock starts once the
 * rules have been spoken. Update turns the pointer into an aim and a shot, while pieces and
 * borders report hits through Instance. isPause blocks aiming, _isChestOpening spans the chest
 * scene, and _isGameOver stops further chests. A chest leads to GenerateNewCastle, or, on the
 * third, to GameOver.
 */
#include "games/beach-pool/sand-castle/sand_castle_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace SandCastle {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr char kRulesLine[] = "n-61";
constexpr char kNewCastleLine[] = "n-44";
constexpr char kClosingLine[] = "n-53";
constexpr char kChestOpensSound[] = "fx-14";
constexpr char kHitSound[] = "fx-18";
constexpr char kStretchSound[] = "sling-stretch";
constexpr char kSnapSound[] = "sling-snap";

constexpr char IDLE[] = "Idle";
constexpr char OPENING[] = "Opening";
constexpr char OPENED[] = "Opened";
constexpr char IDLE_LOCK[] = "Idle2";
constexpr char OPENING_LOCK[] = "Opening2";
constexpr char OPENED_LOCK[] = "Opened2";

constexpr char kShownLayer[] = "Dialog";
constexpr char kCastleLayer[] = "Default";

/// A pull no longer than this puts the ball back without a shot.
constexpr float kShortestShot = 1;
/// Nearer than this to its place in the sling, a ball is there.
constexpr float kAtRest = 0.01f;
constexpr float kSecondsToNextBall = 1;
constexpr float kBorderPower = 1;
constexpr float kSecondsToShowChest = 1;
constexpr float kSecondsToToy = 0.5f;
constexpr float kSecondsOfToyFlight = 1;
constexpr float kSecondsToFirstBall = 2;

constexpr Vec2 kChestShownAt{0, -1};
constexpr float kChestShownScale = 2;
constexpr float kChestScale = 0.5f;
constexpr Vec2 kToyShownAt{0, 2};
constexpr float kToyTurns = 720;
constexpr float kToyShownScale = 0.6f;
constexpr float kToyScale = 0.45f;
constexpr float kShadeAlpha = 0.5f;
constexpr float kSecondsToClearShade = 0.4f;

/// Where the band meets the ball, from its centre in the sling's space.
constexpr float kBandReach = 1.05f;
constexpr float kBandDrop = 0.1f;

}  // namespace

Ref<SandCastleController> SandCastleController::Instance() { return Published<SandCastleController>::Instance(); }

void SandCastleController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("gameTimer", _gameTimer);
  fields.Required("castles", m_Castles);
  fields.Required("balls", balls);
  fields.Required("explosion", explosion);
  fields.Required("explosionParticle", explosionParticle);
  fields.Required("chest", m_ChestSkeletonAnimation);
  fields.Required("lock", m_Lock);
  fields.Required("chestForwardPart", m_ChestForwardPart);
  // The cover, the shade and the pouch may be left empty, so their uses below test them first.
  fields.Optional("chestCover", _chestCover);
  fields.Optional("chestShade", _chestShade);
  fields.Required("toy", m_Toy);
  fields.Required("toys", m_Toys);
  fields.Required("hint", hint);
  fields.Required("smoke", smoke);
  fields.Required("trajectory", trajectory);
  fields.Required("lineRenderers", lineRenderers);
  fields.Required("stripPositions", stripPositions);
  fields.Required("ballsBoundPoint", ballsBoundPoint);
  fields.Optional("pouch", _pouch);
  fields.Optional("onChest", _onChest);

  fields.Optional("gameTime", _gameTime);
  fields.Optional("notThrowBallXMax", _notThrowBallXMax);
  fields.Required("maxDistance", maxDistance);
  fields.Required("pushForce", pushForce);

  fields.Action("GameOver", this, &SandCastleController::GameOver);
  fields.Action("ExitButton", this, &SandCastleController::ExitButton);
}

void SandCastleController::Validate() const {
  // Each castle is used once: Start draws one, and the first two chests draw one each. The third
  // chest ends the game, so three are enough.
  if (std::ssize(m_Castles) < kChestsToWin) throw std::runtime_error("the siege needs a castle for each chest");
  if (std::ssize(balls) != kBallCount) throw std::runtime_error("the slingshot shoots three balls in turn");
  if (std::ssize(lineRenderers) != 2 || std::ssize(stripPositions) != 2) {
    throw std::runtime_error("the slingshot has two bands, each with its fixed end");
  }
  if (std::ssize(m_Toys) < 2) throw std::runtime_error("a chest draws a toy other than the first, so it needs two");
  if (ballsBoundPoint->Position().x >= _notThrowBallXMax) {
    throw std::runtime_error("the ball must rest left of 'notThrowBallXMax', or it could not be pulled back");
  }
  if (maxDistance <= kShortestShot)
    throw std::runtime_error("'maxDistance' must allow a pull longer than a shot needs");
  for (const auto& ball : balls) {
    // The dots show a flight for a unit mass; another mass would fly elsewhere.
    if (const auto body = ball->GetObject().Get<Rigidbody>(); std::abs(body->Mass() - 1) > 1e-3f) {
      throw std::runtime_error("a ball must have a mass of 1, or its flight would not follow the dots");
    }
  }
  m_ChestSkeletonAnimation->RequireClips({IDLE, OPENING, OPENED});
  m_Lock->RequireClips({IDLE_LOCK, OPENING_LOCK, OPENED_LOCK});
}

// The opening

void SandCastleController::Start() {
  for (const auto& ball : balls) {
    PutAtRest(*ball);
    ball->SetGrippable(false);  // only the one in the sling is easy to take
  }
  // Noted before the chest scene moves either; GenerateNewCastle puts both back here.
  toyPosition = m_Toy->GetObject().Position();
  chestPosition = m_ChestSkeletonAnimation->GetObject().Position();
  currentBallIndex = 0;
  Published<SandCastleController>::Publish(this);
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  // currentBall stays empty until InitScene, and this flag keeps the drag handlers from using it.
  isPause = true;
  // Taken before InitScene moves the first ball into the sling, so that PlayAgain can restore the
  // places.
  for (int i = 0; i < kBallCount; ++i) startPositionBullets[i] = balls[i]->GetObject().Position();
  for (const auto& castle : m_Castles) castle->GetObject().SetActive(false);
  ActivateRandomCastle();
  m_PreviusNumberToy = 0;
  m_Toy->GetObject().SetActive(false);
  m_ChestSkeletonAnimation->OnComplete().Add({this, &SandCastleController::OnComplete});
  StartAudioDialog({this, &SandCastleController::InitScene});
}

void SandCastleController::OnDestroy() {
  // Undoes the Add in Start, so that the animation cannot call a destroyed controller. The test
  // covers an animation that is already gone.
  if (m_ChestSkeletonAnimation)
    m_ChestSkeletonAnimation->OnComplete().Remove({this, &SandCastleController::OnComplete});
}

void SandCastleController::ActivateRandomCastle() {
  // The upper bound is exclusive, and the list must not be empty. With castles A, B and C, a draw
  // of 1 plays B and leaves A and C for later.
  const int index = Random().Range(0, static_cast<int>(m_Castles.size()));
  currentCastle = m_Castles[index];
  currentCastle->Activate();
  m_Castles.erase(m_Castles.begin() + index);
}

void SandCastleController::InitScene() {
  hint->SetActive(true);
  currentBall = balls[currentBallIndex];
  currentBall->GetObject().SetPosition(RestPoint());
  currentBall->isThrowed = false;
  currentBall->SetGrippable(true);
  StripsInit();
  // Aiming opens here, while the rules are still to be spoken; the clock waits for them.
  isPause = false;
  SetTimerText("3");
  StartRoutine(ClockAfterTheRules());
}

Routine SandCastleController::ClockAfterTheRules() {
  co_await Say(kRulesLine);
  StartPlay();
  _gameTimer->Wait(_gameTime);
  _isGameOver = false;
}

void SandCastleController::StartPlay() {
  if (!isPause) _birdCalls = StartRoutine(BirdCalls());
}

// The bands

void SandCastleController::StripsInit() {
  for (int i = 0; i < 2; ++i) {
    lineRenderers[i]->GetObject().SetActive(true);
    lineRenderers[i]->SetWorldSpace(false);
    // The points are local, hence the switch from world space above. Point 0 stays at the fork;
    // point 1 is a placeholder that ResetStrips moves to the ball's place.
    lineRenderers[i]->SetPoints({stripPositions[i]->LocalPosition(), Vec2(0)});
  }
  ResetStrips();
}

void SandCastleController::ResetStrips() { SetStrips(ballsBoundPoint->LocalPosition()); }

void SandCastleController::SetStrips(Vec2 position) {
  for (const auto& band : lineRenderers) band->SetPoint(1, position);
  if (!_pouch) return;
  // Across the pull: square to the way from between the fork's tips to the ball.
  const Vec2 tips = (stripPositions[0]->LocalPosition() + stripPositions[1]->LocalPosition()) / 2.f;
  const Vec2 pull = position - tips;
  _pouch->SetLocalPosition(position);
  // A ball straight below the tips gives -90 + 90 = 0, an unturned pouch; one straight to the left
  // gives 180 + 90 = 270. With no pull there is no angle, so 0 is used.
  _pouch->SetRotation(glm::length(pull) > 0 ? Degrees(std::atan2(pull.y, pull.x)) + 90 : 0);
}

void SandCastleController::PutAtRest(Ball& ball) const { ball.DesactivateRb(); }

// The slingshot

Vec2 SandCastleController::FingerInWorld() const { return Camera::Main()->ScreenToWorld(Pointer::Position()); }

// After a shot currentBall is already the next ball, which reaches the sling a second later, so
// the distance has to be checked as well.
bool SandCastleController::IsReadyToShoot() const {
  return !isPause && currentBall && !currentBall->isThrowed && currentBall->GetObject().IsActiveInHierarchy() &&
         glm::distance(currentBall->pose(), RestPoint()) < kAtRest;
}

void SandCastleController::Update() {
  // isDragging follows the pointer, while isTap says whether the press took the ball. On release
  // OnDrag no longer runs, so the shot uses the endPoint and force of the last drag frame.
  if (Pointer::WentDown() && !Pointer::IsOnInterface()) {
    isDragging = true;
    OnDragStart();
  }
  if (isDragging && Pointer::WentUp()) {
    isDragging = false;
    OnDragEnd();
  }
  if (isDragging) OnDrag();
}

void SandCastleController::OnDragStart() {
  if (isPause) return;
  isTap = false;
  mPos = FingerInWorld();
  // Only the ball whose turn it is can be taken: a press on one that waits beside the sling, or lies in the sand,
  // would otherwise snatch the sling's ball to the finger.
  bool onBall = false;
  for (const auto& collider : Physics::AllAt(mPos)) {
    onBall = onBall || collider->GetObject().GetInParent<Ball>() == currentBall;
  }
  if (!onBall) return;
  isTap = true;
  if (currentBall->isThrowed) return;
  // The pull is measured from the press, not from the ball's centre, so pressing off centre does
  // not count as pulling.
  startPoint = mPos;
  PutAtRest(*currentBall);
  trajectory->Show();
  AudioController::PlaySound(kStretchSound);
}

void SandCastleController::OnDrag() {
  if (isPause || !isTap || currentBall->isThrowed) return;
  mPos = FingerInWorld();
  // Applied before the length limit. The rest point lies left of this line, as Validate demands,
  // so shortening the pull towards it cannot cross the line again.
  mPos.x = std::min(mPos.x, _notThrowBallXMax);
  const Vec2 rest = RestPoint();
  // With the rest point at (-10, 0), a limit of 2 and a finger at (-14, -3), the distance is 5 and
  // the ball stops at (-11.6, -1.2). A zero vector is not normalised, since its length cannot
  // exceed the limit.
  endPoint = glm::distance(mPos, rest) > maxDistance ? rest + glm::normalize(mPos - rest) * maxDistance : mPos;
  currentBall->GetObject().SetPosition(endPoint);

  const Vec2 inSling = currentBall->GetObject().LocalPosition();
  // A ball at x = -2 in the sling puts the bands' end at -2.1, just past its centre, and 0.1 below
  // it.
  SetStrips({inSling.x * kBandReach, inSling.y - kBandDrop});

  // Points from the ball back to the press, so pulling left and down shoots right and up. A press
  // at (-10, 0) dragged to (-11.6, -1.2) gives a pull of (1.6, 1.2), length 2; with pushForce 6
  // the impulse is (9.6, 7.2), which sets a mass of 1 off at speed 12.
  const Vec2 pull = startPoint - endPoint;
  pullDistance = glm::length(pull);
  direction = pullDistance > 0 ? pull / pullDistance : Vec2(0);
  force = direction * pullDistance * pushForce;
  trajectory->UpdateDots(currentBall->pose(), force);
}

void SandCastleController::OnDragEnd() {
  if (isPause) return;
  ResetStrips();
  if (isTap) {
    trajectory->Hide();
    if (!currentBall->isThrowed && glm::distance(startPoint, endPoint) > kShortestShot) {
      hint->SetActive(false);
      currentBall->ActivateRb();
      currentBall->Push(force);
      AudioController::PlaySound(kSnapSound);
      ChangeBall();
    } else {
      currentBall->GetObject().SetPosition(RestPoint());
    }
  }
  isTap = false;
}

void SandCastleController::CancelAim() {
  // OnDragEnd returns at once while isPause is set, so an aim cut short by the chest or the clock
  // has to be cleared here, or its dots and stretched bands would stay.
  isDragging = false;
  if (std::exchange(isTap, false) && !currentBall->isThrowed) currentBall->GetObject().SetPosition(RestPoint());
  trajectory->Hide();
  ResetStrips();
}

void SandCastleController::ChangeBall() {
  if (isPause || !currentBall->isThrowed) return;
  currentBallIndex = (currentBallIndex + 1) % kBallCount;
  currentBall = balls[currentBallIndex];
  // The ball due may still be rolling from its earlier shot; it is frozen before it is moved.
  PutAtRest(*currentBall);
  CallAfter(kSecondsToNextBall, {this, &SandCastleController::MoveBallToShotPoint});
}

void SandCastleController::MoveBallToShotPoint() {
  Log::Info("MOVE BALL");
  currentBall->GetObject().SetPosition(RestPoint());
  // A hit hides the ball, so it is shown again here; clearing isThrowed is what lets it be aimed.
  currentBall->GetObject().SetActive(true);
  currentBall->isThrowed = false;
  currentBall->SetGrippable(true);
}

Routine SandCastleController::BallActivator() {
  co_await Seconds(kSecondsToFirstBall);
  MoveBallToShotPoint();
}

// Hits

void SandCastleController::Explosion(Vec2 position, float power) {
  if (currentCastle) currentCastle->Explosion(position, power);
}

void SandCastleController::BombBlast(Vec2 position, float power) {
  explosionParticle->GetObject().SetPosition(position);
  explosionParticle->Play();
  Explosion(position, power);
}

void SandCastleController::Burst(Vec2 position) { Instantiate(explosion, {.position = position}); }

void SandCastleController::BallLeftField(Object& ball) {
  AudioController::PlaySound(kHitSound);
  ball.SetActive(false);
  Explosion(ball.Position(), kBorderPower);
  Burst(ball.Position());
}

void SandCastleController::StopMove() {
  _birdCalls.Stop();
  // Neither the end of the game nor the chest may be undone by a ball that lands meanwhile.
  if (!_isGameOver && !_isChestOpening) isPause = false;
}

void SandCastleController::HideBalls() {
  for (const auto& ball : balls) ball->GetObject().SetActive(false);
}

// The chest

void SandCastleController::ChekPlayGame() {
  if (!CanOpenChest()) return;
  CancelAim();
  _isChestOpening = true;
  // A reload already queued would otherwise bring a ball into the chest scene. The next line hides
  // one that has already arrived.
  CancelCalls({this, &SandCastleController::MoveBallToShotPoint});
  currentBall->GetObject().SetActive(false);
  isPause = true;
  ++_lvlsCount;
  _onChest.Raise();
  _chestSequence = StartRoutine(OpenChest());
}

Routine SandCastleController::OpenChest() {
  if (_chestCover) _chestCover->SetEnabled(false);
  if (_chestShade) {
    _chestShade->SetColor(_chestShade->GetColor().WithAlpha(0));
    _chestShade->GetObject().SetActive(true);
    FadeTo(_chestShade, kShadeAlpha, kSecondsToShowChest);
  }
  SetChestLayer(kShownLayer);
  const Ref<Object> chest = &m_ChestSkeletonAnimation->GetObject();
  MoveTo(chest, kChestShownAt, kSecondsToShowChest);
  co_await ScaleTo(chest, kChestShownScale, kSecondsToShowChest);

  AudioController::PlaySound(kChestOpensSound);
  // Draws from one fewer than there are toys, then steps over the previous index. That index is
  // back at 0 before each draw, so with 4 toys a draw of 0, 1 or 2 shows toy 1, 2 or 3.
  int toy = Random().Range(0, static_cast<int>(m_Toys.size()) - 1);
  if (toy >= m_PreviusNumberToy) ++toy;
  m_PreviusNumberToy = toy;
  m_ChestSkeletonAnimation->SetAnimation(0, OPENING, false);
  m_Lock->SetAnimation(0, OPENING_LOCK, false);

  co_await Seconds(kSecondsToToy);
  const Ref<Object> flyer = &m_Toy->GetObject();
  m_Toy->SetSortingLayer(kShownLayer);
  m_Toy->SetPicture(m_Toys[toy]);
  flyer->SetActive(true);
  RotateTo(flyer, kToyTurns, kSecondsOfToyFlight, Turn::Full);
  MoveTo(flyer, kToyShownAt, kSecondsOfToyFlight);
  co_await ScaleTo(flyer, kToyShownScale, kSecondsOfToyFlight);

  if (_lvlsCount >= kChestsToWin) {
    // GameOver stops _chestSequence, which is this very routine, so nothing that must run may
    // follow the call.
    GameOver();
  } else {
    AudioController::PlaySound(kNewCastleLine);
    GenerateNewCastle();
  }
}

void SandCastleController::OnComplete(std::string_view animation) {
  if (animation != OPENING) return;
  m_ChestSkeletonAnimation->SetAnimation(0, OPENED, true);
  m_Lock->SetAnimation(0, OPENED_LOCK, true);
}

void SandCastleController::SetChestLayer(std::string_view layer) {
  m_ChestSkeletonAnimation->SetSortingLayer(layer);
  m_Lock->SetSortingLayer(layer);
  m_ChestForwardPart->SetSortingLayer(layer);
}

void SandCastleController::GenerateNewCastle() {
  currentBall->GetObject().SetActive(false);
  m_PreviusNumberToy = 0;

  const Ref<Object> chest = &m_ChestSkeletonAnimation->GetObject();
  chest->SetLocalScale(kChestScale);
  chest->SetPosition(chestPosition);
  SetChestLayer(kCastleLayer);
  m_ChestSkeletonAnimation->SetAnimation(0, IDLE, true);
  m_Lock->SetAnimation(0, IDLE_LOCK, true);

  const Ref<Object> flyer = &m_Toy->GetObject();
  m_Toy->SetSortingLayer(kCastleLayer);
  flyer->SetRotation(0);
  flyer->SetPosition(toyPosition);
  flyer->SetLocalScale(kToyScale);
  flyer->SetActive(false);

  if (_chestShade) {
    // The shade is switched off when its fade ends, not now, or the fade would not be seen.
    FadeTo(_chestShade, 0, kSecondsToClearShade).OnComplete({this, [this] {
                                                               _chestShade->GetObject().SetActive(false);
                                                             }});
  }

  // Hidden first, because ActivateRandomCastle replaces currentCastle.
  currentCastle->GetObject().SetActive(false);
  ActivateRandomCastle();
  if (_chestCover) _chestCover->SetEnabled(true);

  _isChestOpening = false;
  isPause = false;
  smoke->Play();
  StartRoutine(BallActivator());
}

// The end

void SandCastleController::GameOver() {
  // The clock and the third chest both lead here; the second to arrive does nothing.
  if (_isGameOver) return;
  _isGameOver = true;
  isPause = true;
  CancelAim();
  _gameTimer->NotDo();
  // If time runs out during the chest scene, OpenChest would otherwise go on to GenerateNewCastle,
  // which clears isPause and brings a new castle.
  _chestSequence.Stop();
  CancelCalls({this, &SandCastleController::MoveBallToShotPoint});
  TutorialScript::HideInstance();
  AudioController::Release(/*leaveMusic=*/false);
  StartRoutine(Finish());
}

Routine SandCastleController::Finish() {
  co_await Say(kClosingLine);
  // This routine is among those stopped, so the rest has no co_await and runs through in one go.
  StopAllRoutines();
  KillTweens();
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

void SandCastleController::KillTweens() {
  // Ends the moves, turns and fades that a chest scene cut short by the clock may have left
  // running.
  const std::array<Ref<Object>, 2> moving{&m_ChestSkeletonAnimation->GetObject(), &m_Toy->GetObject()};
  if (_chestShade) Tweens::Of(_chestShade).Kill();
  for (const Ref<Object>& thing : moving) Tweens::Of(thing).Kill();
}

void SandCastleController::Dialog() {
  ControllerBase::Dialog();
  StopAllRoutines();
  isPause = true;
}

void SandCastleController::PlayAgain() {
  ControllerBase::PlayAgain();
  if (_chestShade) _chestShade->GetObject().SetActive(false);
  // Back to the places noted in Start, hidden balls included.
  for (int i = 0; i < kBallCount; ++i) {
    balls[i]->GetObject().SetPosition(startPositionBullets[i]);
    balls[i]->GetObject().SetActive(true);
  }
  isPause = false;
}

void SandCastleController::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText("3");
}

}  // namespace SandCastle
