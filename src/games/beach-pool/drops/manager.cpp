/*
 * Runs a round of the drip game from intro to result. While the intro plays, a routine drips
 * bottles at random; its end, or the count-down of a replay, calls startGame, and Begin then
 * activates the drops and releases the first one. From there play drives itself: each DropFell
 * starts the next drip in the sequence until quantityDropsGame have gone, and GameEnd speaks the
 * result. Catches and splashes arrive as separate events that move the counters and speedLevel.
 * Start also publishes the instance and the two heights that the drops read.
 */
#include "games/beach-pool/drops/manager.h"

#include <algorithm>
#include <string>

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/core/collections.h"
#include "framework/localization/localization_manager.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace Cafe {

using namespace engine;
using Game::DataScript;
using QEL::AudioController;

namespace {

constexpr char kReadyLine[] = "n-58";
constexpr char kFewMistakesLine[] = "n-14";
constexpr char kSomeMistakesLine[] = "n-15";
constexpr char kManyMistakesLine[] = "n-16";

// The counters' words come from the text tables, so that no English shows in another language.
constexpr char kDropsLeftKey[] = "drops_left";
constexpr char kDropsLeftText[] = "Drops left: ";
constexpr char kMistakesKey[] = "mistakes";
constexpr char kMistakesText[] = "Mistakes: ";

constexpr float kHandDepth = -0.1f;
constexpr float kJuiceRiseSeconds = 0.35f;

struct Heights {
  float rangeTable = 0;
  float interceptionArea = 0;
};

}  // namespace

Ref<Manager> Manager::Instance() { return Global<Ref<Manager>>(); }
float Manager::RangeTable() { return Global<Heights>().rangeTable; }
float Manager::InterceptionArea() { return Global<Heights>().interceptionArea; }

// Builds the order in shuffled blocks of four, so each bottle appears exactly dropsPerBottle times
// and none drips twice running. With 2 per bottle, 2 0 3 1 followed by a shuffle of 1 3 0 2 would
// repeat 1, so the second block is turned round to 2 0 3 1.
std::vector<int> Manager::calculateSequence(int dropsPerBottle) {
  const std::vector<int> block{0, 1, 2, 3};
  std::vector<int> order;
  order.reserve(block.size() * static_cast<size_t>(std::max(dropsPerBottle, 0)));
  for (int each = 0; each < dropsPerBottle; ++each) {
    auto shuffled = QEL::Utils::Shuffle(block);
    if (!order.empty() && shuffled.front() == order.back()) std::ranges::reverse(shuffled);
    order.insert(order.end(), shuffled.begin(), shuffled.end());
  }
  return order;
}

// Both bounds belong to the better line: exactly kFewMistakes still earns the first.
std::string_view Manager::ResultLine(int mistakes) {
  if (mistakes <= kFewMistakes) return kFewMistakesLine;
  if (mistakes <= kSomeMistakes) return kSomeMistakesLine;
  return kManyMistakesLine;
}

void Manager::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("startHandPosition", startHandPosition);
  fields.Required("rangeTableTransform", rangeTableTransform);
  fields.Required("interceptionAreaTransform", interceptionAreaTransform);
  fields.Required("quantityDropsLeft", quantityDropsLeft);
  fields.Required("mistakes", mistakes);
  fields.Required("hand", hand);
  fields.Required("bottles", bottles);
  fields.Optional("countDropsEasyLevel", countDropsEasyLevel);
  fields.Optional("countDropsHardLevel", countDropsHardLevel);
  fields.Optional("percent", percent);
  fields.Optional("handStart", _handStart);
  fields.Optional("glassJuice", _glassJuice);
  fields.Optional("onCatch", _onCatch);
  fields.Optional("onMiss", _onMiss);
  fields.Optional("onGoodResult", _onGoodResult);
  fields.Optional("replay", _replay);

  fields.Action("RepeatGame", this, &Manager::RepeatGame);
  fields.Action("ExitGame", this, &Manager::ExitGame);
}

void Manager::Validate() const {
  if (bottles.size() != 4) throw std::runtime_error("the bar needs four bottles, in the order of their indices");
  if (m_StartAudio.empty())
    throw std::runtime_error("the bar needs an intro: the bottles drip to show the game until it ends");
  if (countDropsEasyLevel < 0 || countDropsHardLevel < 0)
    throw std::runtime_error("a bottle cannot hold fewer than no drops");
  for (const auto& bottle : bottles) {
    // The limit is the one that Hand::ContinueTutorial applies. A bottle 1.9 units from its own
    // drop answers the hint, one at exactly 2 does not, and a neighbour nearer than 2 would answer
    // it too.
    const Vec2 mouth = bottle->Drop()->GetObject().Position();
    for (const auto& other : bottles) {
      const float apart = glm::distance(other->GetObject().Position(), mouth);
      if (other == bottle && apart >= Hand::kTutorialReach)
        throw std::runtime_error("each bottle must hang within 2 units of its own drop, or its hint is never answered");
      if (other != bottle && apart < Hand::kTutorialReach)
        throw std::runtime_error("each bottle must hang 2 units or more from the other bottles' drops");
    }
  }
}

void Manager::OnEnable() {
  Drop::DropFell().Add({this, &Manager::OnDropFell});
  Drop::DropFellTable().Add({this, &Manager::OnDropFellTable});
  Drop::DropFellGlass().Add({this, &Manager::OnDropFellGlass});
  QEL::LocalizationManager::OnTextLoaded().Add({this, &Manager::ShowCounters});
}

void Manager::OnDisable() {
  Drop::DropFell().Remove({this, &Manager::OnDropFell});
  Drop::DropFellTable().Remove({this, &Manager::OnDropFellTable});
  Drop::DropFellGlass().Remove({this, &Manager::OnDropFellGlass});
  QEL::LocalizationManager::OnTextLoaded().Remove({this, &Manager::ShowCounters});
}

void Manager::OnDestroy() {
  // A drop that the hint waits on goes with the scene.
  if (const auto store = DataScript::Instance()) store->currentDrop = nullptr;
}

void Manager::Start() {
  Global<Ref<Manager>>() = this;
  if (const auto store = DataScript::Instance()) {
    store->ChangeBackgroundMusic();
    store->currentDrop = nullptr;
  }
  level = DifficultyLevel::easy;
  Global<Heights>() = {rangeTableTransform->Position().y, interceptionAreaTransform->Position().y};
  isPause = true;
  StartAudioDialog({this, &Manager::startGame});
  // At a percent of 10 these are 0.1 and 0.2: each speed level takes 0.1 off the outflow time and
  // adds 0.2 to the falling speed, except on the easy level, where both stay fixed.
  coefficientReduceTime = percent * 0.01f;
  coefficientIncreaseSpeed = percent * 0.02f;
  hand->StoptGame();

  if (level == DifficultyLevel::easy) {
    dropsPerBottle = countDropsEasyLevel > 0 ? countDropsEasyLevel : kDefaultDropsEasy;
  } else {
    dropsPerBottle = countDropsHardLevel > 0 ? countDropsHardLevel : kDefaultDropsHard;
  }
  quantityDropsGame = 4 * dropsPerBottle;
  ShowDropsLeft(quantityDropsGame);
  ShowMistakes();
  for (const auto& bottle : bottles) bottle->Init(dropsPerBottle);
  StartDemonstration();
  sequence = calculateSequence(dropsPerBottle);
}

// Before the game

void Manager::StartDemonstration() {
  _demonstrating = true;
  m_CoroutineDrop = StartRoutine(Demonstration());
}

Routine Manager::Demonstration() {
  int previous = -1;
  while (true) {
    const int count = static_cast<int>(bottles.size());
    // Draws from one bottle fewer and steps over the last one, so none repeats at once. With four
    // bottles and 1 before, a draw of 0, 1 or 2 becomes 0, 2 or 3.
    int next = previous < 0 ? Random().Range(0, count) : Random().Range(0, count - 1);
    if (previous >= 0 && next >= previous) ++next;
    previous = next;
    bottles[next]->Drop()->AnimationDrop();
    co_await Seconds(kDemonstrationSeconds);
  }
}

void Manager::startGame() {
  _inIntro = false;
  SetTimerText("3");
  // Ends only the loop; a drop already on its way goes on until Activate puts it back.
  m_CoroutineDrop.Stop();
  _demonstrating = false;
  StartRoutine(Begin());
}

Routine Manager::Begin() {
  co_await Game::Say(kReadyLine);
  MoveTo(hand->GetObject(), Vec3(_handStart, kHandDepth), kHandGlideSeconds).SetEase(Ease::InOutSine);
  co_await Seconds(kHandGlideSeconds);
  // The glass starts under its own bottle alone: after a replay, the bottle that it stood under last no longer has it.
  for (const auto& bottle : bottles) {
    // Needed before the first drip: an inactive drop raises no DropFell, and the chain of drips
    // would stop.
    bottle->Drop()->Activate();
    bottle->Drop()->SetAboveGlass(bottle->Drop()->DropPosition() == startHandPosition);
  }
  // A tap moves the hand only once game is set here and the pause is lifted below.
  hand->StartGame();
  co_await Seconds(kFirstDropAfter);
  dropDownHandler();
  isPause = false;
}

// Play

float Manager::calculationOutflowSpeed() const {
  return level == DifficultyLevel::easy ? 1.f : 1 - coefficientReduceTime * static_cast<float>(speedLevel);
}

float Manager::calculationFormingDropSpeed() const {
  // The result is a clip rate, so it grows as the outflow time shrinks: an outflow of 0.8 gives
  // 2.5. The outflow must stay above 0, so percent times kMaxSpeedLevel has to be below 100.
  return level == DifficultyLevel::easy ? 2.f : 2 / calculationOutflowSpeed();
}

float Manager::calculationFallingDropSpeed() const {
  return level == DifficultyLevel::easy ? 2.f : coefficientIncreaseSpeed * static_cast<float>(speedLevel) + 2;
}

void Manager::dropDownHandler() {
  // The last drop's DropFell calls this once more after the sequence is used up; with 8 drops the
  // ninth call ends here.
  if (counterQuantityDrops >= quantityDropsGame) return;
  bottles.at(sequence.at(counterQuantityDrops))
      ->FallingDrop(calculationOutflowSpeed(), calculationFormingDropSpeed(), calculationFallingDropSpeed());
  ++counterQuantityDrops;
  ShowDropsLeft(quantityDropsGame - counterQuantityDrops);
  // The wait for the result runs from the start of the last drip, not its landing, so
  // kResultAfterLastDrop has to outlast the forming and the fall for that drop to count.
  if (counterQuantityDrops == quantityDropsGame) StartRoutine(GameEnd());
}

Routine Manager::GameEnd() {
  co_await Seconds(kResultAfterLastDrop);
  if (counterQuantityMistakes <= kFewMistakes) _onGoodResult.Raise();
  co_await Game::Say(ResultLine(counterQuantityMistakes));
  hand->StoptGame();
  Game::TutorialScript::HideInstance();
  if (_replay) _replay->SetActive(false);
  if (const auto panel = Game::FinishController::Instance()) panel->Stars3();
}

void Manager::OnDropFell(Ref<Drop> drop) {
  // The next drip starts at once, before the glass hears of the catch; the glass's colour comes from this drop.
  _landed = drop;
  dropDownHandler();
}

// A splash raises this before DropFell, which waits for the end of the hit clip, so the lowered
// level already applies to the next drip. A catch raises DropFell first, so its raised level
// applies one drip later.
void Manager::OnDropFellTable() {
  ++counterQuantityMistakes;
  ShowMistakes();
  ChangeSpeedLevel(-1);
  _onMiss.Raise();
}

void Manager::OnDropFellGlass(bool caught) {
  ChangeSpeedLevel(caught ? 1 : -1);
  if (!caught) return;
  ++_caught;
  if (_glassJuice) {
    // With 5 caught of 20 the glass is a quarter full. Missed drops leave the juice short of the
    // full height.
    const float full = static_cast<float>(_caught) / static_cast<float>(std::max(quantityDropsGame, 1));
    ScaleYTo(_glassJuice, full, kJuiceRiseSeconds).SetEase(Ease::OutBack);
    TintGlass();
  }
  _onCatch.Raise();
}

// The juice in the glass turns the colour of the drop just caught, so that the child sees which juice went in.
void Manager::TintGlass() {
  const auto bottle =
      std::ranges::find_if(bottles, [this](const Ref<Bottle>& each) { return each->Drop() == _landed; });
  if (bottle == bottles.end()) return;
  const auto juice = (*bottle)->JuiceColor();
  const auto glass = _glassJuice->Get<SpriteRenderer>();
  if (!juice || !glass) return;
  ColorTo(glass, *juice, kJuiceRiseSeconds);
}

// Clamping at each step means that misses at level 0 leave no debt: the next catch goes straight
// to 1.
void Manager::ChangeSpeedLevel(int by) { speedLevel = std::clamp(speedLevel + by, 0, kMaxSpeedLevel); }

void Manager::ShowDropsLeft(int left) {
  quantityDropsLeft->SetText(QEL::LocalizationManager::GetString(kDropsLeftKey, kDropsLeftText) + std::to_string(left));
}

void Manager::ShowMistakes() {
  mistakes->SetText(QEL::LocalizationManager::GetString(kMistakesKey, kMistakesText) +
                    std::to_string(counterQuantityMistakes));
}

void Manager::ShowCounters() {
  ShowDropsLeft(quantityDropsGame - counterQuantityDrops);
  ShowMistakes();
}

// Buttons

void Manager::RepeatGame() {
  // The intro's end starts the first game; a count-down as well would start it twice.
  if (_inIntro) return;
  PlayAgain();
  // Ends a pending Begin or GameEnd, which would otherwise act on the new game. The count-down
  // below has to start after this, or it would be stopped as well.
  StopAllRoutines();
  // A voice of the game that is left would talk over the new count-down.
  for (const auto line : {kReadyLine, kFewMistakesLine, kSomeMistakesLine, kManyMistakesLine})
    AudioController::StopSound(line);
  Game::TutorialScript::HideInstance();
  if (const auto store = DataScript::Instance()) store->currentDrop = nullptr;
  // Drops still on their way belong to the game that is left.
  for (const auto& bottle : bottles) bottle->Drop()->Deactivate();
  // The bottles keep their drop count from Start, so the new order needs the same dropsPerBottle;
  // Reset then refills them without another Init.
  sequence = calculateSequence(dropsPerBottle);
  counterQuantityDrops = 0;
  counterQuantityMistakes = 0;
  _caught = 0;
  ShowDropsLeft(quantityDropsGame);
  ShowMistakes();
  speedLevel = 0;
  isPause = true;
  hand->StoptGame();
  for (const auto& bottle : bottles) bottle->Reset();
  if (_glassJuice) ScaleYTo(_glassJuice, 0, Bottle::kRefillSeconds);
  StartRoutine(Timer(3, {this, &Manager::startGame}));
}

void Manager::ExitGame() {
  Game::TutorialScript::HideInstance();
  SetTimerText("3");
}

}  // namespace Cafe
