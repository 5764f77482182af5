/*
 * Runs the game from a loop that sends swimmers and a fixed tick that sorts them and detects the
 * end. `GenerateAnimals` spawns one at a time until `value`, the troubled swimmers still to come,
 * is zero, and then sends a parade with rings. Swimmers act by themselves and report back through
 * `BeginTutorial`, `CallLifesaver`, `Save` and `Delete`. `FixedUpdate` starts `Finish` once enough
 * rescues are counted. The tutorial and the ending share `isPause`, which holds back both the tick
 * and the sending before the parade.
 */
#include "games/slide-river/rescue-tower/resque_tower_controller.h"

#include <algorithm>

#include "engine/core/stable_sort.h"
#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace ResqueTower {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr float kShortestGap = 2;
constexpr float kLongestGap = 3.6f;
constexpr float kShortestParadeGap = 1.5f;
constexpr float kLongestParadeGap = 2.3f;

// Trouble is unlikely just after trouble, and likelier with every swimmer who has a ring.
constexpr float kRingChanceAfterTrouble = 0.9f;
// Starting from 0.9, rings in a row bring the chance to 0.7, 0.5, 0.3, 0.1 and then below zero, so
// at most five are drawn before a swimmer in trouble.
constexpr float kRingChanceStep = 0.2f;
constexpr int kMostInARow = 2;
constexpr int kMostInARowOnReplay = 30;

constexpr int kOrdersEach = 3;
constexpr int kInWaterOrder = 14;
constexpr int kUnderWayOrder = 214;

constexpr int kFingerOrder = 25;
constexpr int kWaterLayer = 4;
constexpr float kBreathAfterVoice = 0.2f;

/// The indices of a list, less the excluded ones.
std::vector<int> IndicesExcept(size_t size, const std::vector<int>& excluded) {
  std::vector<int> indices;
  for (int index = 0; index < static_cast<int>(size); ++index) {
    if (std::ranges::find(excluded, index) == excluded.end()) indices.push_back(index);
  }
  return indices;
}

/// An index that is not among the recent ones, unless the list has no other.
int DrawFresh(size_t size, const std::vector<int>& recent) {
  // With three entries and recent draws 0 and 2, only 1 is fresh; with two entries and draws 0 and
  // 1 nothing is, and the whole list is open again.
  const std::vector<int> fresh = IndicesExcept(size, recent);
  return Random().Pick(fresh.empty() ? IndicesExcept(size, {}) : fresh);
}

std::string_view ResultVoice(int savedByChild) {
  if (savedByChild >= 5) return "n-35";
  return savedByChild >= 3 ? "n-36" : "n-37";
}

}  // namespace

Ref<ResqueTowerController> ResqueTowerController::Instance() { return Published<ResqueTowerController>::Instance(); }

void ResqueTowerController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("spawnPoints", spawnPoints);
  fields.Required("jumpPoints", jumpPoints);
  fields.Required("lifesavers", ActiveLifesaver);
  fields.Required("finish", finish);
  fields.Required("circle", circle);
  fields.Required("jumpPosition", jumpPosition);
  fields.Required("withoutLifebuoy", listOfAnimalWithoutLifebouy);
  fields.Required("withLifebuoy", listOfAnimalWithLifebouy);
  fields.Required("timeMoveToJumpPoint", timeMoveToJumpPoint);
  fields.Required("results", m_ListOfResults);
  fields.Required("resultPanel", resultPanel);
  fields.Required("sortingOrderSetter", _sortingOrderSetter);
  fields.Optional("onThrow", _onThrow);
  fields.Optional("startCount", startCount);
  fields.Optional("percent", percent);
  fields.Action("InitScene", this, &ResqueTowerController::InitScene);
  fields.Action("NextRound", this, &ResqueTowerController::NextRound);
  fields.Action("ExitButton", this, &ResqueTowerController::ExitButton);
}

void ResqueTowerController::Validate() const {
  if (spawnPoints.empty() || spawnPoints.size() != jumpPoints.size()) {
    throw std::runtime_error("there must be a way, and each needs a spawn point and a jump point");
  }
  if (ActiveLifesaver.size() != 2) throw std::runtime_error("there must be two lifeguards");
  if (std::ssize(m_ListOfResults) < startCount) throw std::runtime_error("each rescue needs a result icon");
  for (const Templates* kinds : {&listOfAnimalWithoutLifebouy, &listOfAnimalWithLifebouy}) {
    const auto isSwimmer = [](const Asset<Template>& kind) { return kind && kind->Original().Get<Swimmer>(); };
    if (kinds->empty() || !std::ranges::all_of(*kinds, isSwimmer)) {
      throw std::runtime_error("both lists of animals need templates, each with a Swimmer");
    }
  }
}

void ResqueTowerController::Awake() {
  // Lifeguards look up the jump position through `Instance()` when they start, so the controller
  // must be published by then.
  Published<ResqueTowerController>::Publish(this);
  if (const auto data = DataScript::Instance()) {
    data->ChangeBackgroundMusic();
    _isTutorialDone = data->isResqueTowerTutorial;
  }
  for (const Ref<Lifesaver>& lifeguard : ActiveLifesaver) {
    listOfSwimmers.emplace_back(lifeguard);
    _sortingOrderSetter->AddSortingGroup(lifeguard->Get<SortingGroup>());
  }
  StartPlay();
  StartAudioDialog({this, [] {}});
}

void ResqueTowerController::FixedUpdate() {
  if (isPause) return;
  UpdateDrawingOrder();
  // After a restart, rescues of earlier swimmers count too and may fill `countSave` while some are
  // still to be sent, hence the test of `value`.
  if (value == 0 && countSave >= startCount) StartRoutine(Finish());
}

// Starting and ending

void ResqueTowerController::StartPlay() {
  for (const Ref<Object>& icon : m_ListOfResults) icon->SetActive(false);
  resultPanel->SetActive(true);
  countSave = 0;
  value = startCount;
  count = kMostInARow;
  AudioController::PlaySound("fx-10", AudioController::FX, 1, true);
  NextRound();
}

void ResqueTowerController::InitScene() {
  isPause = false;
  StartPlay();
}

void ResqueTowerController::NextRound() { StartRoutine(GenerateAnimals()); }

void ResqueTowerController::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText("3");
}

void ResqueTowerController::PlayAgain() {
  ControllerBase::PlayAgain();
  isPause = false;
  countSave = 0;
  value = startCount;
  count = kMostInARowOnReplay;
  listOfSwimmers.clear();
  // Ends the old sending loop, which would otherwise run beside the new one; `NextRound` must
  // follow it, or its routine would be stopped too.
  StopAllRoutines();
  NextRound();
}

Routine ResqueTowerController::Finish() {
  // Set before the first wait, so that the next tick does not start a second ending.
  isPause = true;
  co_await Seconds(AudioController::PlaySound(ResultVoice(countPlayerSave)).Length() + kBreathAfterVoice);
  resultPanel->SetActive(false);
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

// Sending swimmers

Routine ResqueTowerController::GenerateAnimals() {
  while (value > 0) {
    if (!isPause) GenerateAnimal();
    co_await Seconds(Random().Range(kShortestGap, kLongestGap));
  }
  for (int sent = 0; sent < startCount; ++sent) {
    GenerateParadeAnimal();
    co_await Seconds(Random().Range(kShortestParadeGap, kLongestParadeGap));
  }
}

void ResqueTowerController::GenerateAnimal() {
  // After two troubled swimmers in a row `count` is 0 and a ring is certain. A replay starts with
  // 30, so with the default five to send this limit applies only once a ring has reset it to 2.
  const bool hasRing = Random().Value() <= percent || count < 1;
  const Templates& kinds = hasRing ? listOfAnimalWithLifebouy : listOfAnimalWithoutLifebouy;
  int& kind = hasRing ? randomTypeAnimalWithCircle : randomTypeAnimalWithoutCircle;
  kind = DrawFresh(kinds.size(), {randomTypeAnimalWithCircle, randomTypeAnimalWithoutCircle});

  const std::vector<int> freeWays = IndicesExcept(spawnPoints.size(), m_IndexList);
  // With every way held by someone in trouble, nothing is sent and `value` stays, so the loop
  // tries again after the next gap.
  if (freeWays.empty()) return;
  randomPosition = Random().Pick(freeWays);
  Spawn(kinds[kind], randomPosition);

  if (hasRing) {
    count = kMostInARow;
    percent -= kRingChanceStep;
  } else {
    m_IndexList.push_back(randomPosition);
    --value;
    --count;
    percent = kRingChanceAfterTrouble;
  }
}

void ResqueTowerController::GenerateParadeAnimal() {
  randomTypeAnimalWithCircle = DrawFresh(listOfAnimalWithLifebouy.size(), {randomTypeAnimalWithCircle});
  randomPosition = DrawFresh(spawnPoints.size(), {randomPosition});
  Spawn(listOfAnimalWithLifebouy[randomTypeAnimalWithCircle], randomPosition);
}

void ResqueTowerController::Spawn(const Asset<Template>& kind, int way) {
  const Ref<Object> animal = Instantiate(kind, {.position = spawnPoints[way]->Position()});
  _sortingOrderSetter->AddSortingGroup(animal);

  const Ref<Swimmer> swimmer = animal->Get<Swimmer>();
  listOfSwimmers.emplace_back(swimmer);
  // The walk ends by aiming at the finish, so `Init` must come first.
  swimmer->Init(finish, circle, way);
  swimmer->WalkTo(jumpPoints[way]->Position(), timeMoveToJumpPoint);
}

void ResqueTowerController::Delete() {
  // `UpdateDrawingOrder` uses each entry unchecked, so those gone must be dropped before the next
  // tick.
  std::erase_if(listOfSwimmers, [](const auto& animal) { return !animal || !animal->GetObject().IsActiveSelf(); });
}

void ResqueTowerController::UpdateDrawingOrder() {
  // The lowest `y` comes first and gets the highest order: three figures in the water get 23, 20
  // and 17, leaving each the three orders its `Init` uses. The 200 extra for those under way keeps
  // them in front of everybody in the water for up to 66 entries.
  StableSort(listOfSwimmers, [](const Ref<AnimalScript>& animal) { return animal->GetObject().Position().y; });
  for (int fromBack = static_cast<int>(listOfSwimmers.size()); const Ref<AnimalScript>& animal : listOfSwimmers) {
    animal->Init(kOrdersEach * fromBack-- + (animal->IsUnderWay() ? kUnderWayOrder : kInWaterOrder));
  }
}

// Rescues

bool ResqueTowerController::BeginTutorial(Vec2 point) {
  if (_isTutorialDone) return false;
  isPause = true;
  if (const auto finger = TutorialScript::Instance()) finger->Tap(point, kFingerOrder, kWaterLayer, "Dialog");
  return true;
}

void ResqueTowerController::EndTutorial() {
  // The timer of each troubled swimmer ends up here, even after a tap. Only the first call may
  // pass, or a late one could clear the pause that `Finish` has set.
  if (std::exchange(_isTutorialDone, true)) return;
  if (const auto data = DataScript::Instance()) data->isResqueTowerTutorial = true;
  isPause = false;
  TutorialScript::HideInstance();
}

void ResqueTowerController::CallLifesaver(Ref<Swimmer> swimmer) {
  ActiveLifesaver[0]->GoSave(swimmer);
  // Turns alternate even when a lifeguard is out: the third call goes to the first one again and
  // waits in its queue if need be.
  std::swap(ActiveLifesaver[0], ActiveLifesaver[1]);
}

void ResqueTowerController::Save(bool isPlayer, int way) {
  std::erase(m_IndexList, way);
  // A lifeguard's rescue uses up a slot but leaves it dark: child, lifeguard, child lights icons 0
  // and 2.
  const int slot = countSave++;
  if (!isPlayer) return;
  ++countPlayerSave;
  // After a restart, those who were in the water already may make more rescues than there are icons.
  if (slot < std::ssize(m_ListOfResults)) m_ListOfResults[slot]->SetActive(true);
}

}  // namespace ResqueTower
