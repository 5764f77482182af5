/*
 * Runs one match: a countdown, a serve, rallies, and at the end the results window. Reach events
 * drive a rally: the side that the ball comes to lobs it across, and after the child's hit the
 * opponent is sent to the true landing spot or to a decoy. A fall into the water scores, and then
 * opens the results or starts another countdown. Update and the event handlers share canCountTime,
 * gameOver and isWindowShowed; the last lets the results begin a single time. The OK button cuts
 * them short and passes on to the finish panel.
 */
#include "games/slide-river/water-volleyball/water_volleyball_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/debug.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/finish_controller.h"

namespace WaterVolleyball {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr auto kChannel = QEL::Utility::QELDebug::Game;

constexpr char kIntroLine[] = "n-10";
constexpr char kWinLine[] = "n-7";
constexpr char kLossLine[] = "n-8";
constexpr char kPrizeLine[] = "n-52";
constexpr char kWhistle[] = "sfx_whistle";
constexpr char kStarsSound[] = "StarsSound";
constexpr char kHappy[] = "Happy";
constexpr char kIdle[] = "MapIdle1";

/// The serve drops from this far above the opponent's reach.
constexpr float kServeHeight = 2;
/// A rally that ends with so little time left is the last.
constexpr float kLastRallyTime = 1;
constexpr float kBreathBeforeCountdown = 1;
// Stands in for a drawn angle when the scene lists none.
constexpr float kAngleIfNone = 45;

constexpr float kEffectFlight = 1;
constexpr Color kLitIcon = kWhite;

// The results, step by step.
constexpr float kFadeIn = 0.5f;
constexpr float kBeforeSlide = 0.2f;
// The local x at which the results window rests; kGoneX is where it slides to when it leaves.
constexpr float kShownX = 31.4f;
constexpr float kSlide = 0.3f;
constexpr float kBeforeVerdict = 0.4f;
constexpr float kFill = 2;
constexpr float kBeforeIdle = 1.2f;
constexpr float kBeforeStars = 1.3f;
constexpr float kBeforePrizeLine = 0.2f;
constexpr float kGoneX = -670;
constexpr float kSlideOut = 0.1f;

}  // namespace

// The opponent's chance

void EnemyChanceController::Describe(Fields& fields) { fields.Optional("chances", _chances); }

// The chance that the opponent runs to the true landing spot. The index is held within the list:
// with chances of 0.9 and 0.5, index 0 gives 0.9, and index 1 or more gives 0.5.
float EnemyChanceController::Probability() const {
  if (_chances.empty()) {
    QEL::Debug::Warning(kChannel, "{} has no chances, so the opponent always guesses right", GetObject().Name());
    return 1;
  }
  return _chances[std::clamp(_index, 0, static_cast<int>(_chances.size()) - 1)];
}

void EnemyChanceController::NextStep() {
  // Stops at the last entry. For an empty list the size less one is -1, which the inner max lifts
  // to 0, so the index never turns negative.
  _index = std::min(_index + 1, std::max(0, static_cast<int>(_chances.size()) - 1));
}

// The match

void WaterVolleyballController::Describe(Fields& fields) {
  fields.Required("countdown", _countdown);
  fields.Required("ball", _ball);
  fields.Required("playerTriggerChecker", _playerTriggerChecker);
  fields.Required("enemyTriggerChecker", _enemyTriggerChecker);
  fields.Optional("playerTargets", _playerTargets);
  fields.Optional("enemyTargets", _enemyTargets);
  fields.Required("enemyMovementController", _enemyMovementController);
  fields.Optional("ballAngles", _ballAngles);
  fields.Required("enemyChanceController", _enemyChanceController);
  fields.Required("enemyCharacterSkeleton", enemyCharacterSkeleton);
  fields.Required("nomboCharacterSkeleton", nomboCharacterSkeleton);
  fields.Optional("avaliableSkins", avaliableSkins);
  fields.Optional("pointsToWin", pointsToWin);
  fields.Optional("playerBallIcons", playerBallIcons);
  fields.Optional("enemyBallIcons", enemyBallIcons);
  fields.Required("playTimeSec", playTimeSec);
  fields.Required("ballEffect", ballEffect);
  fields.Required("timer", timer);
  fields.Required("black", black);
  fields.Optional("blackFade", blackFade);
  fields.Optional("hints", hints);
  fields.Required("resultsWindow", resultsWindow);
  fields.Required("ticketIcon", ticketIcon);
  fields.Required("progress", progress);
  fields.Required("menuCharacter", menuCharacter);
  fields.Required("starts", starts);
  fields.Required("result", result);
  fields.Action("OkButtonEvent", this, &WaterVolleyballController::OkButtonEvent);
}

void WaterVolleyballController::Validate() const {
  // Share divides by this number, and a target of zero would be reached before any point was
  // played.
  if (pointsToWin < 1) throw std::runtime_error("'pointsToWin' must be at least 1");
  // The opponent's skin is chosen at the start, and only that one is loaded.
  for (const std::string& skin : avaliableSkins) {
    // Every skin is checked, since the pick is random and a wrong name would otherwise show up in
    // just some of the matches.
    if (!enemyCharacterSkeleton->HasSkin(skin)) throw std::runtime_error(fmt::format("there is no skin '{}'", skin));
  }
  // Load what is there with the scene; what is missing is told of when it is wanted, and left out.
  for (const char* clip : {kHappy, kIdle}) {
    if (menuCharacter->HasClip(clip)) menuCharacter->RequireClips({clip});
  }
}

void WaterVolleyballController::OnEnable() {
  _countdown->OnComplete().Add({this, &WaterVolleyballController::Countdown_OnComplete});
  _ball->OnFallInWater().Add({this, &WaterVolleyballController::Ball_OnFallInWater});
  _playerTriggerChecker->OnBallInReach().Add({this, &WaterVolleyballController::PlayerTriggerChecker_OnBallInReach});
  _enemyTriggerChecker->OnBallInReach().Add({this, &WaterVolleyballController::EnemyTriggerChecker_OnBallInReach});
}

void WaterVolleyballController::OnDisable() {
  // On closing, the others may be destroyed first, so each is checked before its event is touched.
  if (_countdown) _countdown->OnComplete().Remove({this, &WaterVolleyballController::Countdown_OnComplete});
  if (_ball) _ball->OnFallInWater().Remove({this, &WaterVolleyballController::Ball_OnFallInWater});
  if (_playerTriggerChecker) {
    _playerTriggerChecker->OnBallInReach().Remove(
        {this, &WaterVolleyballController::PlayerTriggerChecker_OnBallInReach});
  }
  if (_enemyTriggerChecker) {
    _enemyTriggerChecker->OnBallInReach().Remove({this, &WaterVolleyballController::EnemyTriggerChecker_OnBallInReach});
  }
}

void WaterVolleyballController::Start() {
  if (avaliableSkins.empty()) {
    QEL::Debug::Warning(kChannel, "no skins for the opponent, who keeps its own");
  } else {
    enemyCharacterSkeleton->SetSkin(Random().Pick(avaliableSkins));
  }
  if (const auto data = Game::DataScript::Instance()) data->ChangeBackgroundMusic();
  ShowClock();
  AudioController::PlaySound(kIntroLine, AudioController::VOICE);
  // The first rally hangs on this: the serve and the running clock both wait for the countdown to
  // complete.
  _countdown->Activate();
}

// Time runs out over two frames. The lower block takes the clock to zero or below and the last
// line sets gameOver; on the next frame the first block blows the whistle and opens the results.
// Clearing canCountTime there keeps the whistle from sounding again.
void WaterVolleyballController::Update() {
  if (playTimeSec <= 0 && canCountTime) {
    canCountTime = false;
    gameOver = true;
    AudioController::PlaySound(kWhistle);
    CallResultsWindow();
  }
  // The clock stands still between rallies, when canCountTime is false, and once the results are
  // open.
  if (playTimeSec > 0 && canCountTime && !isWindowShowed) {
    playTimeSec -= Time::Delta();
    gameOver = false;
    ShowClock();
  }
  if (playTimeSec <= 0) gameOver = true;
}

void WaterVolleyballController::ShowClock() {
  // The cast drops the fraction, so 59.9 shows as 59 and 0.4 as 0; the max keeps a last step below
  // zero from showing.
  timer->SetText(std::to_string(static_cast<int>(std::max(0.f, playTimeSec))));
}

// Rallies

void WaterVolleyballController::Countdown_OnComplete() {
  // The ball drops into the opponent's reach, so the opponent makes the first hit of a rally.
  _ball->Spawn(_enemyTriggerChecker->GetObject().Position() + Vec2(0, kServeHeight));
  canCountTime = true;
  if (gameOver) CallResultsWindow();
}

void WaterVolleyballController::EnemyTriggerChecker_OnBallInReach() {
  Vec2 target = _playerTriggerChecker->GetObject().Position();
  // The very first hit of the match goes straight to the child as an easy start. The flag has to
  // be read before PushTo, which sets it; Spawn does not reset it, so later serves are returned to
  // a drawn target.
  if (_ball->WasPushedAtFirst()) {
    if (_enemyTargets.empty()) {
      QEL::Debug::Warning(kChannel, "no targets on the child's side, so the opponent aims at the child");
    } else {
      target = Random().Pick(_enemyTargets)->Position();
    }
  }
  _ball->PushTo(target, DrawAngle());
}

void WaterVolleyballController::PlayerTriggerChecker_OnBallInReach() {
  if (_playerTargets.empty()) {
    QEL::Debug::Warning(kChannel, "no targets on the opponent's side, so the child aims at the opponent");
    _ball->PushTo(_enemyTriggerChecker->GetObject().Position(), DrawAngle());
    _enemyChanceController->NextStep();
    // With no landing spot to guess at, the opponent gets no new target and keeps to what it was
    // doing.
    return;
  }
  const Ref<Object> landing = Random().Pick(_playerTargets);
  std::vector<Ref<Object>> others = _playerTargets;
  Random().Shuffle(others);
  // The first entry of the shuffled copy that is not the landing spot is a random wrong one. The
  // copy leaves the order of _playerTargets alone. Nothing is found when the list holds one
  // target, or the same one repeated.
  const auto decoy = std::ranges::find_if(others, [&](const Ref<Object>& point) { return point != landing; });

  _ball->PushTo(landing->Position(), DrawAngle());
  if (decoy == others.end()) {
    QEL::Debug::Warning(kChannel, "a single target on the opponent's side leaves nothing to guess wrongly");
    _enemyMovementController->SetTargetPoint(landing);
  } else {
    // With a chance of 0.7, a draw of 0.65 sends the opponent to the landing spot and a draw of
    // 0.8 to the decoy.
    _enemyMovementController->SetTargetPoint(Random().Value() < _enemyChanceController->Probability() ? landing
                                                                                                      : *decoy);
  }
  // Moves on after the draw, so this hit uses the present chance and the next hit the following
  // one.
  _enemyChanceController->NextStep();
}

void WaterVolleyballController::Ball_OnFallInWater() {
  // Comes before the early return, so that a fallen ball is out during the results too. From here
  // the reach checkers stay silent and PushTo does nothing until Spawn.
  _ball->SetCanBePushed(false);
  // Once the results are under way the score stands, so that the bar and the stars agree with what they show.
  if (isWindowShowed) return;
  // The last side to hit the ball gets the point. It must be read before CountPoints sets it back
  // for the next serve.
  CountPoints(_ball->IsPlayerBall());
  // CountPoints may have opened the results itself, hence the second look at isWindowShowed,
  // without which another rally would start behind the window. With 0.8 s left the match also ends
  // here, as no rally would fit.
  if (playTimeSec <= kLastRallyTime || gameOver || isWindowShowed) {
    CallResultsWindow();
    return;
  }
  // The pause and the countdown cost no playing time; the clock goes on when the countdown
  // completes.
  canCountTime = false;
  StartRoutine(NextRally());
}

Routine WaterVolleyballController::NextRally() {
  co_await Seconds(kBreathBeforeCountdown);
  _enemyChanceController->ClearProbability();
  _countdown->Activate();
}

float WaterVolleyballController::DrawAngle() const {
  if (_ballAngles.empty()) {
    QEL::Debug::Warning(kChannel, "no angles to lob at, so the ball goes at {}", kAngleIfNone);
    return kAngleIfNone;
  }
  return Random().Pick(_ballAngles);
}

// Points

void WaterVolleyballController::CountPoints(bool isPlayerPoint) {
  int& points = isPlayerPoint ? playerPoints : enemyPoints;
  ++points;
  // Points count from 1 and icons from 0, so the third point flies to icon 2.
  FlyToIcon(isPlayerPoint ? playerBallIcons : enemyBallIcons, points - 1);
  // Readies the flag for the next serve: the opponent's hit turns it to false, the child's to
  // true.
  _ball->SetPlayerBall(true);

  if (playerPoints >= pointsToWin) {
    isPlayerWin = true;
    CallResultsWindow();
  } else if (enemyPoints >= pointsToWin) {
    CallResultsWindow();
  }
}

void WaterVolleyballController::FlyToIcon(const std::vector<Ref<Image>>& icons, int index) {
  // A point without an icon still counts; it just has nothing to light.
  if (index >= std::ssize(icons) || !icons[index]) {
    QEL::Debug::Warning(kChannel, "no icon for point {}", index + 1);
    return;
  }
  const Ref<Image> icon = icons[index];
  Object& effect = ballEffect->GetObject();
  effect.SetPosition(_ball->GetObject().Position());
  effect.SetActive(true);
  ballEffect->Play();
  MoveTo(effect, icon->GetObject().Position(), kEffectFlight)
      .SetEase(Ease::Linear)
      .OnComplete({this, [this, icon] {
                     // The icon lights when the sparkle arrives, not when the point is scored. It
                     // is checked again because it may have gone during the flight.
                     ballEffect->GetObject().SetActive(false);
                     if (icon) icon->SetColor(kLitIcon);
                   }});
}

void WaterVolleyballController::LightIcons(const std::vector<Ref<Image>>& icons, int points) {
  // Bounded by both numbers, as a side may have more points than the scene has icons. Lighting one
  // that is already lit changes nothing.
  for (int index = 0; index < std::min<int>(points, std::ssize(icons)); ++index) {
    if (icons[index]) icons[index]->SetColor(kLitIcon);
  }
}

// Results

void WaterVolleyballController::CallResultsWindow() {
  // The clock, a fall and a winning point can all ask for the window, even for the same ball. The
  // exchange returns the old value, so the first call goes on and later ones leave.
  if (std::exchange(isWindowShowed, true)) return;
  // The handle is kept so that the OK button can stop the routine midway.
  gameOvertine = StartRoutine(GameOver());
}

float WaterVolleyballController::Share() const {
  // Three points of five fill the bar to 0.6. Without the casts the whole-number division would
  // give 0 for anything short of the target.
  return std::min(1.f, static_cast<float>(playerPoints) / static_cast<float>(pointsToWin));
}

void WaterVolleyballController::ShowMenuCharacter(std::string_view clip) {
  if (!menuCharacter->HasClip(clip)) {
    QEL::Debug::Warning(kChannel, "the results window's character has no clip '{}'", clip);
    return;
  }
  menuCharacter->SetAnimation(0, clip, true);
}

Routine WaterVolleyballController::GameOver() {
  isPlayerWin = playerPoints >= enemyPoints;  // a draw is the child's win
  for (const Ref<Object>& hint : hints) {
    if (hint) hint->SetActive(false);
  }
  black->GetObject().SetActive(true);
  ColorTo(black, blackFade, kFadeIn);
  resultsWindow->SetActive(true);
  result->SetText(fmt::format("{}/{}", playerPoints, pointsToWin));
  // Emptied before the window slides into view, so that the bar is seen to grow from nothing.
  progress->SetFillAmount(0);
  co_await Seconds(kBeforeSlide);

  LocalMoveXTo(resultsWindow, kShownX, kSlide);
  ShowMenuCharacter(kHappy);
  co_await Seconds(kBeforeVerdict);

  // Presses of OK are ignored until now, when the window has finished its 0.3 s slide.
  okCanBePressed = true;
  AudioController::PlaySound(isPlayerWin ? kWinLine : kLossLine, AudioController::VOICE);
  // The bar takes 2 s and the two waits after it 2.5 s, so it is full before the stars appear.
  FillTo(progress, Share(), kFill);
  co_await Seconds(kBeforeIdle);

  ShowMenuCharacter(kIdle);
  co_await Seconds(kBeforeStars);

  // Being ahead is not enough for the stars: a match won 3 to 2 on time, with 5 to reach, ends
  // here.
  if (playerPoints < pointsToWin) co_return;
  starts->GetObject().SetPosition(ticketIcon->Position());
  starts->GetObject().SetActive(true);
  starts->Play();
  AudioController::PlaySound(kStarsSound);
  co_await Seconds(kBeforePrizeLine);

  AudioController::PlaySound(kPrizeLine, AudioController::VOICE);
}

void WaterVolleyballController::OkButtonEvent() {
  if (!okCanBePressed) return;
  // Stopped first, or the routine would go on to start the stars and the prize line while the
  // window is leaving.
  gameOvertine.Stop();
  AudioController::Release(AudioController::VOICE);
  // Every tween stops where it is, so a point's sparkle still on its way leaves its ball lit and goes.
  LightIcons(playerBallIcons, playerPoints);
  LightIcons(enemyBallIcons, enemyPoints);
  ballEffect->GetObject().SetActive(false);
  // Has to come before the slide out below, which is a tween as well and would be killed with the
  // rest.
  Tweens::All().Kill();

  // The filling tween may have been cut off partway, so the bar is put at its final share by hand.
  progress->SetFillAmount(Share());
  starts->GetObject().SetActive(false);
  // A second press during the slide out finds this false and does nothing.
  okCanBePressed = false;

  // The window and the dark layer are switched off when the slide ends, and the finish panel is
  // called after that, if there is one.
  LocalMoveXTo(resultsWindow, kGoneX, kSlideOut).OnComplete({this, [this] {
                                                               resultsWindow->SetActive(false);
                                                               black->GetObject().SetActive(false);
                                                               if (const auto panel =
                                                                       Game::FinishController::Instance())
                                                                 panel->Stars3();
                                                             }});
}

}  // namespace WaterVolleyball
