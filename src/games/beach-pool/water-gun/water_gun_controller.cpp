/*
 * Runs the gallery's rounds, quests and ending. After the opening dialog, InitScene draws a quest,
 * brings out the children and starts the clock; a tapped child then reaches UpdateScore through
 * the shared click event. A hit of the wanted kind sends a star flying, and it is the star's
 * landing, not the hit, that moves the quest on. The balloons made here are for show and touch no
 * score. The clock and the last quest both end in GetDialog, which lets only the first of them
 * through.
 */
#include "games/beach-pool/water-gun/water_gun_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace WaterGun {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr float kPanelY = 3.9f;
constexpr float kPanelSeconds = 0.5f;
constexpr float kSecondChildDelay = 0.85f;
constexpr float kStarFlightSeconds = 1;
constexpr float kThrowSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.35f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kAtChildSeconds = 0.35f;
constexpr float kSplashSeconds = 1;
constexpr int kBalloonColours = 5;

constexpr char kClosingLine[] = "n-39";
constexpr char kThrowSound[] = "fx-1";
constexpr char kSplashSound[] = "fx-16";
constexpr char kStarSound[] = "StarsSound";

constexpr char kIdle[] = "WaterGunIdle";
constexpr char kHit[] = "WaterGunHit";

}  // namespace

// The scene can't set progress: it is left out here and starts at 0.
void Quest::Describe(Fields& fields) {
  fields.Required("questIcon", questIcon);
  fields.Required("target", target);
  fields.Required("requireType", requireType);
}

Ref<WaterGunController> WaterGunController::Instance() { return Published<WaterGunController>::Instance(); }

void WaterGunController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("timeGame", _timeGame);
  fields.Required("skins", listOfSkinName);
  fields.Required("targets", listOfTargets);
  fields.Required("ball", m_BallGO);
  fields.Required("explosion", m_ExplosionGO);
  fields.Optional("startScale", startScale);
  fields.Optional("endScale", endScale);
  fields.Required("quests", _quests);
  fields.Required("scoreStars", _scoreStars);
  fields.Required("icon", _icon);
  fields.Required("starParticle", _starParticle);
  fields.Required("activeStar", _activeStar);
  fields.Required("disActiveStar", _disActiveStar);
  fields.Required("questPanel", _questPanel);
  fields.Required("starsSplesh", _starsSplesh);
  fields.Optional("onStar", _onStar);
  fields.Optional("onQuest", _onQuest);

  fields.Action("GetDialog", this, &WaterGunController::GetDialog);
  fields.Action("ExitButton", this, &WaterGunController::ExitButton);
}

void WaterGunController::Validate() const {
  // Quests are drawn without putting them back, so three rounds need three of them; with fewer the
  // list would run out and repeat.
  if (std::ssize(_quests) < kQuestsToWin) throw std::runtime_error("the gallery needs a quest for each of its rounds");
  for (const Quest& quest : _quests) {
    // Progress serves as the slot index: a target of 3 fills slots 0 to 2. A target of 0 could
    // never be met, because only a landing star ends a quest.
    if (quest.target < 1 || quest.target > std::ssize(_scoreStars))
      throw std::runtime_error("a quest's target must be at least 1 and fit the star slots");
    _icon->RequireSkins({quest.questIcon});
  }
  // Two children are out at a time, and neither place of the last two may be drawn again.
  if (std::ssize(listOfTargets) < 3) throw std::runtime_error("the gallery needs at least three hiding places");
  if (listOfSkinName.empty()) throw std::runtime_error("the children need skins");
  for (const auto& target : listOfTargets) target->Skeleton().RequireSkins(listOfSkinName);
}

void WaterGunController::Awake() { Published<WaterGunController>::Publish(this); }

void WaterGunController::Start() {
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  isPause = true;
  StartAudioDialog({this, &WaterGunController::InitScene});
}

void WaterGunController::OnEnable() { Character::ClickEvent().Add({this, &WaterGunController::UpdateScore}); }

void WaterGunController::OnDisable() { Character::ClickEvent().Remove({this, &WaterGunController::UpdateScore}); }

// Shared by the first start and a replay. The quest is drawn before the first child comes out,
// since the child's kind depends on it.
void WaterGunController::InitScene() {
  MoveYTo(_questPanel, kPanelY, kPanelSeconds).SetEase(Ease::OutBack);
  GenerateQuest();
  SetTimerText("3");
  isPause = false;
  index = index2 = -1;
  NextRound();
  _gameTimer->Wait(_timeGame);
  StartRoutine(BirdCalls());
}

void WaterGunController::PlayAgain() {
  ControllerBase::PlayAgain();
  // Ends the old BirdCalls before InitScene starts another; without this, two could run side by
  // side.
  StopAllRoutines();
  _avaliableQuests.clear();
  questNumber = 0;
  _isGameOver = false;
  InitScene();
}

void WaterGunController::ExitButton() {
  TutorialScript::HideInstance();
  SetTimerText("3");
}

// Quests and stars

void WaterGunController::GenerateQuest() {
  for (const auto& slot : _scoreStars) slot->SetPicture(_disActiveStar);
  // A replay begins again with every quest.
  if (_avaliableQuests.empty()) _avaliableQuests = _quests;
  const int drawn = Random().Range(0, static_cast<int>(_avaliableQuests.size()));
  _currentQuest = _avaliableQuests[drawn];
  _currentQuest.progress = 0;
  _avaliableQuests.erase(_avaliableQuests.begin() + drawn);
  // Never set back, not even by a replay, so a star still flying from the game before can't match
  // the new quest.
  ++_questSerial;
  _starsLanded = 0;
  _icon->SetSkin(_currentQuest.questIcon);
  // A new skin alone can leave the old attachments in the slots; this puts the skin's own in.
  _icon->SetSlotsToSetupPose();
  _onQuest.Raise();
}

void WaterGunController::UpdateScore(Character& character) {
  _starsSplesh->Stop();
  if (character.GetType() != _currentQuest.requireType) return;
  // Hits beyond the target earn nothing; each star that does keeps its slot.
  if (_currentQuest.progress >= _currentQuest.target) return;
  // Progress counts stars sent off, _starsLanded those that arrived. With progress 1 of 3, this
  // hit takes slot 1 and leaves progress at 2, so a quick further hit gets slot 2 while this star
  // still flies.
  const int slot = _currentQuest.progress++;
  const Ref<Object> star = Instantiate(_starParticle, {.position = character.GetObject().Position()});
  const int quest = _questSerial;
  MoveTo(star, _scoreStars[slot]->GetObject().Position(), kStarFlightSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete({this, [this, quest, slot, star] { StarLanded(quest, slot, star); }});
}

void WaterGunController::StarLanded(int quest, int slot, Ref<Object> star) {
  Destroy(star);
  // Within one game a quest can't end before its own stars are in, so this catches stars sent off
  // before a replay. They are removed but light no slot.
  if (quest != _questSerial) return;
  const auto& slotRenderer = _scoreStars[slot];
  slotRenderer->SetPicture(_activeStar);
  _starsSplesh->GetObject().SetPosition(slotRenderer->GetObject().Position());
  _starsSplesh->Play();
  AudioController::PlaySound(kStarSound);
  _onStar.Raise();

  // The quest ends once, when its last star has landed.
  if (++_starsLanded != _currentQuest.target) return;
  if (++questNumber >= kQuestsToWin) {
    GetDialog();
  } else {
    GenerateQuest();
  }
}

// The children

void WaterGunController::NextRound() {
  if (const auto panel = FinishController::Instance(); panel && panel->IsFinishing()) return;
  // The first call also books a second child 0.85 s later. After that each finished turn calls for
  // one more, which keeps two chains of turns going.
  if (hard == 0) CallAfter(kSecondChildDelay, {this, &WaterGunController::CreateRound});
  ++hard;
  CreateRound();
}

void WaterGunController::CreateRound() {
  // Never a place whose child is still out; and, if there is a choice, neither of the last two.
  std::vector<int> free;
  listOfPlaceTargets.clear();
  for (int place = 0; place < std::ssize(listOfTargets); ++place) {
    if (listOfTargets[place]->IsShown()) continue;
    free.push_back(place);
    // With places 0 to 3, place 1 still out, index 2 and index2 0, free holds 0, 2 and 3, but only
    // 3 is listed here.
    if (place != index && place != index2) listOfPlaceTargets.push_back(place);
  }
  if (listOfPlaceTargets.empty()) listOfPlaceTargets = free;
  if (listOfPlaceTargets.empty()) return;

  // Shifted before index is overwritten, so that both of the last two places are remembered.
  index2 = index;
  index = Random().Pick(listOfPlaceTargets);
  listOfTargets[index]->Init();
}

// The child player's balloons

Ref<Object> WaterGunController::CreateBall() {
  AudioController::PlaySound(kThrowSound);
  const auto camera = Camera::Main();
  const Ref<Object> ball = Instantiate(m_BallGO, {.position = camera ? camera->GetObject().Position() : Vec2(0)});
  // Gives Baloon1 to Baloon5, since the top of an integer range is left out.
  ball->Get<SkeletonAnimation>()->SetSkin("Baloon" + std::to_string(Random().Range(1, kBalloonColours + 1)));
  ball->SetLocalScale(startScale);
  // Shrinking makes the balloon seem to fly away from the viewer. It takes as long as the flight
  // to a child; a balloon thrown at a point bursts 0.05 s earlier, still shrinking.
  ScaleTo(ball, endScale, kShrinkSeconds);
  ball->SetLocalRotation(Random().Range(0.f, 360.f));
  LocalRotateTo(ball, Random().Range(-150.f, 150.f), kTurnSeconds, Turn::Full);
  return ball;
}

void WaterGunController::MouseDown(Vec2 point) {
  const Ref<Object> ball = CreateBall();
  MoveTo(ball, point, kThrowSeconds).OnComplete({this, [this, ball] { Burst(ball); }});
}

void WaterGunController::Shot(Vec2 position, Ref<SkeletonAnimation> characterSkeleton) {
  const Ref<Object> ball = CreateBall();
  characterSkeleton->SetAnimation(0, kIdle, true);
  MoveTo(ball, position, kAtChildSeconds).OnComplete({this, [this, ball, characterSkeleton] {
                                                        if (characterSkeleton)
                                                          characterSkeleton->SetAnimation(0, kHit, false);
                                                        Burst(ball);
                                                      }});
}

void WaterGunController::Burst(const Ref<Object>& ball) {
  AudioController::PlaySound(kSplashSound);
  // Comes before the balloon is destroyed, because it needs the balloon's position; the splash
  // itself goes after 1 s.
  Destroy(Instantiate(m_ExplosionGO, {.position = ball->Position()}), kSplashSeconds);
  Destroy(ball);
}

// The end

void WaterGunController::GetDialog() {
  if (_isGameOver) return;
  // Must come before Dialog, which starts the closing routine; the other way round, that routine
  // would be stopped too.
  StopAllRoutines();
  _isGameOver = true;
  if (!isPause) Dialog();
}

void WaterGunController::Dialog() {
  isPause = true;
  StartRoutine(EndNarration());
}

Routine WaterGunController::EndNarration() {
  co_await Say(kClosingLine);
  StopAllRoutines();
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

}  // namespace WaterGun
