/*
 * Runs a race from count to finish panel. Start begins the count and the clock together; once the
 * count sets the shared race flag, each fixed step lets Swing move the player's power up and down,
 * and the button releases it. The racer's events come back here: a release restarts the swing, a
 * finish starts the cheer, and a bonus changes the indicator. The cheer and the clock both end in
 * GameOver, which takes effect once. The first swing is a tutorial that waits at the top for the
 * button, and rivals read that flag before they pump.
 */
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"

#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"

namespace BlowScaper {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kVictorySound[] = "StarsSound";
constexpr char kCheerSound[] = "applause";
constexpr char kWaterSound[] = "WaterLoop";
constexpr float kWaterVolume = 0.2f;

/// Whether a race is under way, for the racers to read.
struct RaceState {
  bool isStart = false;
};

}  // namespace

Ref<BlowScaperSceneController> BlowScaperSceneController::Instance() {
  return Game::Published<BlowScaperSceneController>::Instance();
}
bool BlowScaperSceneController::IsStart() { return Global<RaceState>().isStart; }

void BlowScaperSceneController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("character", character);
  fields.Required("bonusIndicator", bonusIndicator);
  fields.Required("backGround", backGround);
  fields.Required("icon", icon);
  fields.Required("allBonuses", allBonuses);
  fields.Required("topPoint", topPoint);
  fields.Required("lowerPoint", lowerPoint);
  fields.Required("middlePoint", middlePoint);
  fields.Required("controllerButton", controllerButton);
  fields.Required("powerBarHolder", powerBarHolder);
  fields.Required("hintCloud", hintCloud);
  fields.Required("powerBar", powerBar);
  fields.Required("finishText", finishText);
  fields.Optional("stars", stars);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("timeGame", _timeGame);
  fields.Optional("maxScalingTime", maxScalingTime);
  fields.Optional("onVictory", _onVictory);
  fields.Action("OnButtonClick", this, &BlowScaperSceneController::OnButtonClick);
  fields.Action("GameOver", this, &BlowScaperSceneController::GameOver);
}

void BlowScaperSceneController::Awake() {
  scaleDirection = true;
  // Bonus tokens and rivals find the controller through Instance(), so it must be published before
  // they look it up.
  Game::Published<BlowScaperSceneController>::Publish(this);
}

// Every Add here has its matching Remove in OnDisable. A new handler needs both, or switching the
// object off and on would leave it subscribed twice.
void BlowScaperSceneController::OnEnable() {
  character->OnOutflate().Add({this, &BlowScaperSceneController::LowValues});
  character->OnFinish().Add({this, &BlowScaperSceneController::Victory});
  character->OnTakeBonus().Add({this, &BlowScaperSceneController::UpdateEffectInfo});
  character->OnDisableBonus().Add({this, &BlowScaperSceneController::DisableBonusEffect});
}

void BlowScaperSceneController::OnDisable() {
  _water.Stop();
  character->OnOutflate().Remove({this, &BlowScaperSceneController::LowValues});
  character->OnFinish().Remove({this, &BlowScaperSceneController::Victory});
  character->OnTakeBonus().Remove({this, &BlowScaperSceneController::UpdateEffectInfo});
  character->OnDisableBonus().Remove({this, &BlowScaperSceneController::DisableBonusEffect});
}

void BlowScaperSceneController::Start() {
  // The flag is shared state and not a member, so it is cleared here; a true left from an earlier
  // race would let the swing and the rivals run during the count.
  Global<RaceState>().isStart = false;
  if (const auto store = Game::DataScript::Instance()) store->ChangeBackgroundMusic();
  bonusIndicator->SetActive(false);
  finishText->SetActive(false);
  StartRoutine(CountDown());
  // The clock starts along with the count, so the count's time is taken out of the race's.
  _gameTimer->Wait(_timeGame);
  _isGameOver = false;
}

Routine BlowScaperSceneController::CountDown() {
  AudioController::PlaySound(kCountLine);
  // The count's digits keep step with the line.
  co_await Timer(3, {this, [] {}});
  // Opens the race for Swing here and for the rivals, though they also wait for the tutorial to
  // end.
  Global<RaceState>().isStart = true;
  // The loop does not end by itself, so its handle is kept for GameOver and OnDisable to stop it.
  _water = AudioController::PlaySound(kWaterSound, AudioController::FX, kWaterVolume, true);
  ShowPowerBar();
}

void BlowScaperSceneController::FixedUpdate() {
  if (IsStart() && !_isGameOver) Swing(Time::kFixedStep);
  // The bar follows the power even before the start and after the end, when the swing itself is
  // still.
  powerBar->SetFillAmount(character->CurPower() / character->MaxPower());
}

// The swing turns once it has reached its end, not only once it is past it: a step that lands exactly on the top
// would otherwise hold it there, and in the first round no button would ever come.
void BlowScaperSceneController::Swing(float step) {
  const float maxPower = character->MaxPower();
  // Power added per call, not per second: with 1.5 and 10.6 it is about 0.14. The timer, not the
  // power, decides when the swing turns.
  const float rate = maxScalingTime / maxPower;
  if (scaleDirection) {
    if (currentTimer < maxScalingTime) {
      currentTimer += step;
      // If a whole rate carries the power past its maximum, say from 10.55 to 10.69, the next
      // rising step takes the extra 0.09 off.
      if (character->CurPower() < maxPower)
        character->AddScale(rate);
      else if (character->CurPower() > maxPower)
        character->AddScale(maxPower - character->CurPower());
    }
    if (currentTimer >= maxScalingTime) {
      // Cuts off the overshoot, so that 1.51 of 1.5 does not lengthen the way down.
      currentTimer = maxScalingTime;
      scaleDirection = false;
      // In the tutorial neither branch of Swing runs after this turn, so the ring stays full until
      // a release calls LowValues. The two flags keep a second arrival from showing the button or
      // speaking the hint again.
      if (isTutorial) {
        if (!isButtonShowed) ShowControllButton();
        if (!isHintShowed) ShowHint();
      }
    }
  } else if (!isTutorial) {
    if (currentTimer > 0) {
      currentTimer -= step;
      if (character->CurPower() > 0)
        character->AddScale(-rate);
      else if (character->CurPower() < 0)
        character->AddScale(-character->CurPower());
    }
    if (currentTimer <= 0) {
      currentTimer = 0;
      scaleDirection = true;
    }
  }
}

void BlowScaperSceneController::OnButtonClick() {
  character->Outflate();
  // A press before the count is over leaves the tutorial on, so the hint and the rivals' wait
  // still apply.
  if (!IsStart()) return;
  HideHint();
  isTutorial = false;
}

// Runs on the racer's release. Without it the timer would go on from mid-swing while the ring had
// already let go.
void BlowScaperSceneController::LowValues() {
  currentTimer = 0;
  scaleDirection = true;
}

void BlowScaperSceneController::UpValues() {
  currentTimer = maxScalingTime;
  scaleDirection = false;
}

// A racer who glides over the line after the clock has ended the race gets no cheer over the finish panel.
void BlowScaperSceneController::Victory() {
  if (!_isGameOver) StartRoutine(Celebrate());
}

Routine BlowScaperSceneController::Celebrate() {
  AudioController::PlaySound(kVictorySound);
  AudioController::PlaySound(kCheerSound);
  finishText->SetActive(true);
  if (stars) stars->Play();
  _onVictory.Raise();
  HideControllButton();
  HidePowerBar();
  HideHint();
  co_await Seconds(kVictorySeconds);
  finishText->SetActive(false);
  // Comes last because GameOver stops all of this object's routines, this one included.
  GameOver();
}

void BlowScaperSceneController::GameOver() {
  if (_isGameOver) return;
  // Set before the rest, so that a second call, from the clock or the cheer, returns at once.
  _isGameOver = true;
  // The clock may run out while the finish is cheered: the panel comes at once, without the ribbon.
  StopAllRoutines();
  finishText->SetActive(false);
  _gameTimer->NotDo();
  _water.Stop();
  HideControllButton();
  HidePowerBar();
  HideHint();
  // The clock and the finish line both lead here, so both give the same result.
  if (const auto finish = Game::FinishController::Instance()) finish->Stars3();
}

void BlowScaperSceneController::UpdateEffectInfo() {
  const BonusEffect& effect = character->CurrentEffect();
  icon->SetPicture(effect.icon);
  backGround->SetColor(effect.backGroundColor);
  bonusIndicator->SetActive(true);
}

void BlowScaperSceneController::DisableBonusEffect() { bonusIndicator->SetActive(false); }

void BlowScaperSceneController::ShowControllButton() {
  controllerButton->Show();
  isButtonShowed = true;
}
void BlowScaperSceneController::HideControllButton() {
  controllerButton->Hide();
  isButtonShowed = false;
}
void BlowScaperSceneController::ShowHint() {
  hintCloud->Show();
  AudioController::PlaySound(kHintLine);
  isHintShowed = true;
}
void BlowScaperSceneController::HideHint() {
  hintCloud->Hide();
  isHintShowed = false;
}
void BlowScaperSceneController::ShowPowerBar() {
  powerBarHolder->Show();
  isPowerBarShowed = true;
}
void BlowScaperSceneController::HidePowerBar() {
  powerBarHolder->Hide();
  isPowerBarShowed = false;
}

}  // namespace BlowScaper
