/*
 * Runs the raft game and the cutscene that leads into it. While it isn't crashed, the raft raises
 * its position each frame and the riders take their height from it. A crash raises an event on
 * which the rules pause rocks, time bar and scenery; each rider then flies out, waits for a tap
 * and returns, and once the last is seated a second event sets everything going again. When the
 * bar's time is up, the rules finish the raft and later show the stars. The crash flag ties this
 * together, since it also refuses swipes and further crashes.
 */
#include "games/slide-river/rafting/rafting.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/finger_hints/moving_gestures.h"
#include "game/kit/finger_hints/spot_gestures.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/river-kit/canvas_manager.h"
#include "games/slide-river/river-kit/extension.h"
#include "games/slide-river/river-kit/point_on_map.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/river-kit/timing.h"

namespace DownhillAlongTheRiver {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kRiverSound[] = "river2";
constexpr char kStartLine[] = "ma_vk-70";
constexpr char kCrashLine[] = "ma_vk-71";
constexpr char kIntroLine[] = "ma_dv-43";
constexpr char kObstacleTag[] = "obstacle";
constexpr char kCrashState[] = "crash_boat";
constexpr char kBoatingState[] = "boating";
constexpr char kSonName[] = "Son";
constexpr float kRun = 30;
constexpr int kStage = 14;
constexpr int kStars = 3;
constexpr float kRiderBelowBody = 0.15f;
constexpr float kSecondsAUnit = 0.25f;
constexpr float kFlight = 1;
constexpr float kLongestTrip = 0.2f;
constexpr float kFallAfter = 0.8f;
constexpr float kFlightSpeedFrom = 0.8f;
constexpr float kFlightSpeedTo = 1.1f;
constexpr Vec3 kFirstBounce{4, 1, 0};
constexpr float kThrownAhead = 10;
constexpr float kBelowTheLane = 1;
constexpr float kSonHigher = 0.25f;
constexpr float kBackOnBoard = 1;
constexpr float kEndZoom = 4;
constexpr float kZooming = 3;
constexpr float kFloatsOff = 27;
constexpr float kFloating = 5;
constexpr float kBeforeTheStars = 3.5f;
constexpr float kLeftWaiting = 3.5f;
constexpr int kPromptTaps = 3;
constexpr float kLook = 0.25f;
constexpr ShakeStyle kJolt{.strength = 0.5f, .vibrato = 20, .randomness = 90, .fadeOut = true};

}  // namespace

// A rider

void BoatPersonageController::Describe(Fields& fields) { PersonageController::Describe(fields); }

// Init takes the raft from above without a check and uses it at once, so a rider outside a raft is
// refused here.
void BoatPersonageController::Validate() const {
  if (!GetObject().GetInParent<BoatController>()) throw std::runtime_error("a rider sits on a raft: none is above it");
}

void BoatPersonageController::Init() {
  boatController = GetObject().GetInParent<BoatController>();
  boatController->OnChangeBoatPosition().Add({this, &BoatPersonageController::Ride});
}

void BoatPersonageController::OnDestroy() {
  if (boatController) boatController->OnChangeBoatPosition().Remove({this, &BoatPersonageController::Ride});
}

// Only the height follows the raft's body: with the body at 2, the rider is put at 1.85.
void BoatPersonageController::Ride(Vec3 body) { GetObject().SetY(body.y - kRiderBelowBody); }

void BoatPersonageController::FlyAnimation() {
  PlayAnimation(BaseAnimation::TRIP_OVER);
  // Counted from the trip, which starts up to 0.2 seconds into the flight, so the floundering
  // begins 0.8 to 1 second after the throw, about when the rider comes down.
  DC::WaitT(this, kFallAfter, {this, [this] { PlayAnimation(BaseAnimation::SPLASH_DRAMATICS); }});
}

Tween BoatPersonageController::MoveOut(const std::vector<Vec3>& path) {
  DC::WaitT(this, Random().Range(0.f, kLongestTrip), {this, &BoatPersonageController::FlyAnimation});
  // The time scale turns the one-second flight into anything from about 0.91 seconds (at 1.1) to
  // 1.25 seconds (at 0.8), which spreads the landings.
  return MoveAlong(&GetObject(), path, kFlight, PathType::CatmullRom)
      .SetTimeScale(Random().Range(kFlightSpeedFrom, kFlightSpeedTo));
}

BaseAnimation BoatPersonageController::GetAnimationInWater() const {
  static constexpr BaseAnimation kInWater[] = {BaseAnimation::SPLASH_NONCHALANT, BaseAnimation::SPLASH_DRAMATICS,
                                               BaseAnimation::BATHE};
  // Only indexes 0 to 2 are valid, so this relies on the integer range leaving out its upper end.
  return kInWater[Random().Range(0, 3)];
}

// The raft

void BoatController::Describe(Fields& fields) {
  fields.Required("upPosition", upPosition);
  fields.Required("middlePosition", middlePosition);
  fields.Required("downPosition", downPosition);
  fields.Required("spriteWaterParticle", spriteWaterParticle);
  fields.Required("spriteWaterParticleStopBoat", spriteWaterParticleStopBoat);
  fields.Required("animatorBoat", animatorBoat);
  fields.Required("boat", boat);
  fields.Required("personages", personages);
  fields.Optional("landings", _landings);
  fields.Action("Crash", this, &BoatController::Crash);
  fields.Action("ContinueRaft", this, &BoatController::ContinueRaft);
  fields.Action("Finish", this, &BoatController::Finish);
}

void BoatController::Validate() const {
  // With no riders nobody would be counted back on board, and a crash would not end by itself.
  if (personages.empty()) throw std::runtime_error("'personages' lists the riders, and it is empty");
  for (const auto& rider : personages) {
    if (!rider->Get<BoatPersonageController>())
      throw std::runtime_error("'" + rider->Name() + "' among the riders has no BoatPersonageController");
  }
  // Crash uses one index for riders and landings, so there are either no places or one each: 4
  // riders with 3 places are refused.
  if (!_landings.empty() && _landings.size() != personages.size())
    throw std::runtime_error("'landings' gives one place for each rider: " + std::to_string(personages.size()) +
                             " riders, " + std::to_string(_landings.size()) + " places");
  animatorBoat->RequireStates({kCrashState});
}

void BoatController::Start() {
  movePointPosition = {{1, Vec3(upPosition->Position(), upPosition->Depth())},
                       {0, Vec3(middlePosition->Position(), middlePosition->Depth())},
                       {-1, Vec3(downPosition->Position(), downPosition->Depth())}};
  scaleBoat = {{1, Vec2(0.9f)}, {0, Vec2(1)}, {-1, Vec2(1.1f)}};
  sortingLayerName = {{1, "Back"}, {0, "Middle"}, {-1, "Front"}};
  _seats.resize(personages.size());
  currentIndex = 0;
  GetObject().SetPosition(Vec2(movePointPosition[0]));
  GetObject().SetLocalScale(scaleBoat[0]);
  ChangeSortingLayer(sortingLayerName[0]);
}

// After Finish, enabling the raft again must not give it back to the child.
void BoatController::OnEnable() { Listen(!_finished); }
void BoatController::OnDisable() { Listen(false); }

void BoatController::Listen(bool listen) {
  if (listen == _listening) return;
  _listening = listen;
  if (listen) {
    Gestures::OnSwipeEnd().Add({this, &BoatController::Swipe});
  } else {
    Gestures::OnSwipeEnd().Remove({this, &BoatController::Swipe});
  }
}

void BoatController::Swipe(SwipeDirection direction) {
  // A swipe in the very first frame comes before the lanes are known.
  if (isCrash || _finished || movePointPosition.empty()) return;
  int target = currentIndex;
  switch (direction) {
    case SwipeDirection::Up:
    case SwipeDirection::UpLeft:
    case SwipeDirection::UpRight:
      if (currentIndex < 1) target = currentIndex + 1;
      break;
    case SwipeDirection::Down:
    case SwipeDirection::DownLeft:
    case SwipeDirection::DownRight:
      if (currentIndex > -1) target = currentIndex - 1;
      break;
    default:
      break;
  }
  // Sideways swipes and swipes beyond an outer lane end here and leave a move under way alone.
  if (target == currentIndex) return;
  currentMoveTween.Kill();
  scaleTween.Kill();
  const Vec3 goal = movePointPosition[target];
  // Measured from where the raft is now, not from the lane it left. Turning back halfway between
  // lanes 2 units apart leaves 1 unit, which takes 0.25 seconds.
  const float duration = kSecondsAUnit * glm::distance(GetObject().Position(), Vec2(goal));
  // Set before the raft gets there, so another swipe in mid-move counts from the lane it is
  // heading for.
  currentIndex = target;
  currentMoveTween = MoveTo(&GetObject(), goal, duration).SetEase(Ease::Linear);
  scaleTween = ScaleTo(&GetObject(), scaleBoat[target], duration).SetEase(Ease::Linear);
  ChangeSortingLayer(sortingLayerName[target]);
}

void BoatController::ChangeSortingLayer(std::string_view nameLayer) {
  for (const auto& each : GetObject().GetAllInChildren<Renderer>(Search::All)) each->SetSortingLayer(nameLayer);
}

void BoatController::Update() {
  // Silent during a crash, as Ride would otherwise pull the riders back to the raft's height in
  // mid-flight or in the water.
  if (!isCrash) _onChangeBoatPosition.Raise(Vec3(boat->Position(), boat->Depth()));
}

void BoatController::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.GetObject().Tag();
  Log::Info("The raft touches '{}'", tag);
  // A second rock before everybody is back on board would count the riders twice and leave them in the water.
  if (tag != kObstacleTag || isCrash || _finished) return;
  Crash();
}

void BoatController::Crash() {
  if (isCrash) return;
  // Must come before the event: Prompt, started by Crashed, loops only while this flag is set.
  isCrash = true;
  if (const auto camera = Camera::Main()) Shake(&camera->GetObject(), 1, kJolt);
  _onCrash.Raise();
  spriteWaterParticle->SetEnabled(false);
  spriteWaterParticleStopBoat->SetActive(true);
  animatorBoat->Play(kCrashState);
  const Vec3 lane = movePointPosition[currentIndex];
  for (int index = 0; index < static_cast<int>(personages.size()); ++index) {
    Object& rider = *personages[index];
    // Taken before the throw and relative to the parent, so Fetch can bring the rider back to the
    // same seat.
    _seats[index] = {.local = rider.LocalPosition(), .waiting = false};
    const Vec3 from(rider.Position(), rider.Depth());
    const float ahead = _landings.empty() ? from.x + kThrownAhead : _landings[index]->Position().x;
    // With the lane at y = -1 a rider lands at -2, the son at -1.75. Without landing marks, a
    // rider at x = -3 comes down at x = 7.
    Vec3 landing(ahead, lane.y - kBelowTheLane, lane.z);
    if (rider.Name() == kSonName) landing.y += kSonHigher;
    rider.Get<BoatPersonageController>()
        ->MoveOut({from, from + kFirstBounce, landing})
        .OnComplete({this, [this, index] { WaitForTap(index); }});
  }
}

// Called at the end of the flight, so a rider still in the air can't be fetched and isn't listed
// by RidersToFetch.
void BoatController::WaitForTap(int rider) {
  _seats.at(rider).waiting = true;
  Extension::CallBack(personages.at(rider)->Get<BoatPersonageController>()->OnTouchDownEvent(),
                      {this, [this, rider] { Fetch(rider); }});
}

void BoatController::Fetch(int rider) {
  _seats.at(rider).waiting = false;
  const Ref<BoatPersonageController> personage = personages.at(rider)->Get<BoatPersonageController>();
  // Runs once the rider is seated, not at the tap, so the raft waits for the last ride back. The
  // exception must be caught in here, because CheckPersonage has to be reached for every rider or
  // the count would stay short.
  const auto seated = [this, personage] {
    try {
      personage->PlayAnimation(BaseAnimation::IDLE);
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
      // A rider with no clip for standing still just sits on.
    }
    CheckPersonage();
  };
  LocalMoveTo(personages.at(rider), _seats.at(rider).local, kBackOnBoard).OnComplete({this, seated});
}

std::vector<Ref<Object>> BoatController::RidersToFetch() const {
  std::vector<Ref<Object>> waiting;
  for (size_t i = 0; i < _seats.size(); ++i) {
    if (_seats[i].waiting) waiting.push_back(personages[i]);
  }
  return waiting;
}

void BoatController::CheckPersonage() {
  Log::Info("CheckPersonage");
  // With four riders the first three calls return here; the fourth resets the count for the next
  // crash and lets the raft go on.
  if (++counter < static_cast<int>(personages.size())) return;
  counter = 0;
  ContinueRaft();
}

void BoatController::ContinueRaft() {
  spriteWaterParticle->SetEnabled(true);
  spriteWaterParticleStopBoat->SetActive(false);
  // Reopens swipes, collisions and the riders' bobbing, and ends the loop in Prompt at its next
  // look.
  isCrash = false;
  _onContinues.Raise();
  for (const auto& rider : personages) rider->Get<BoatPersonageController>()->PlayAnimation(BaseAnimation::BOATING);
}

void BoatController::Finish() {
  _finished = true;
  Listen(false);
  if (const auto camera = Camera::Main()) SizeTo(camera, kEndZoom, kZooming).SetEase(Ease::Linear);
  if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
  // 27 units in 5 seconds is 5.4 a second, so the raft is about 18.9 units on, and still moving,
  // when the stars come after 3.5 seconds.
  MoveXTo(&GetObject(), GetObject().Position().x + kFloatsOff, kFloating).SetEase(Ease::Linear);
}

// The rules

void FourteenthGamController::Describe(Fields& fields) {
  fields.Required("boat", boat);
  fields.Required("obstacleGenerator", obstacleGenerator);
  fields.Required("parallax", parallax);
  fields.Required("progressImage", progressImage);
  fields.Action("NextScene", this, &FourteenthGamController::NextScene);
}

void FourteenthGamController::Start() {
  QEL_Tutorials::FingerManager::Init();
  AudioController::PlaySound(kRiverSound, QEL::StreamGroup::FX, 1, true);
  progressInidicator.emplace(progressImage);
  // Counts only while the raft goes on, since Crashed pauses the bar: with 10 seconds spent on
  // fetching, the arrival comes 40 seconds after the start.
  progressInidicator->Timer(kRun);
  progressInidicator->OnComplete().Add({this, &FourteenthGamController::Arrived});
  boat->OnCrash().Add({this, &FourteenthGamController::Crashed});
  boat->OnContinues().Add({this, &FourteenthGamController::GoesOn});
  StartRoutine(Tutorial());
}

void FourteenthGamController::Crashed() {
  StartRoutine(Prompt());
  obstacleGenerator->Pause();
  if (progressInidicator) progressInidicator->Pause();
  parallax->Pause();
  AudioController::PlaySound(kCrashLine, QEL::StreamGroup::FX, 1, false);
}

void FourteenthGamController::GoesOn() {
  obstacleGenerator->Play();
  if (progressInidicator) progressInidicator->Continue();
  parallax->Play();
}

Routine FourteenthGamController::Tutorial() {
  using QEL_Tutorials::Directions;
  co_await Seconds(1);
  AudioController::PlaySound(kStartLine, QEL::StreamGroup::FX, 1, false);
  co_await Seconds(1.5f);
  // Comes 2.5 seconds after the start, and the second hand 1.5 seconds later. Both sit in the one
  // slot that Prompt uses too, so each new hint replaces the one before.
  _hint.emplace(QEL_Tutorials::Swipe(Vec2(0), Directions::Up));
  _hint->Play();
  co_await Seconds(1.5f);
  _hint.emplace(QEL_Tutorials::Swipe(Vec2(0), Directions::Down));
  _hint->Play();
}

// The hand comes once the family has stood a while in the water with nobody fetched, and again after each such wait.
Routine FourteenthGamController::Prompt() {
  size_t left = 0;
  float idle = 0;
  Ref<Object> pointedAt;
  while (boat->IsCrash()) {
    co_await Seconds(kLook);
    const std::vector<Ref<Object>> waiting = boat->RidersToFetch();
    // The hand leaves a rider as soon as he is fetched.
    if (pointedAt && std::ranges::find(waiting, pointedAt) == waiting.end()) {
      if (_hint) _hint->Stop();
      pointedAt = nullptr;
    }
    // Time starts over whenever the number of waiting riders changes, through a landing or a
    // fetch, and stays at 0 while nobody waits. With looks 0.25 seconds apart, 14 unchanged looks
    // add up to 3.5 seconds and bring the hand.
    idle = waiting.empty() || waiting.size() != left ? 0 : idle + kLook;
    left = waiting.size();
    if (idle < kLeftWaiting) continue;
    idle = 0;
    pointedAt = waiting.front();
    const Ref<Collider> body = pointedAt->Get<Collider>();
    _hint.emplace(QEL_Tutorials::Tap(body ? body->Bounds().Centre() : pointedAt->Position()).SetLoops(kPromptTaps));
    _hint->Play();
  }
  if (_hint) _hint->Stop();
}

void FourteenthGamController::Arrived() {
  if (_arrived) return;
  _arrived = true;
  if (progressInidicator) progressInidicator->OnComplete().Remove({this, &FourteenthGamController::Arrived});
  obstacleGenerator->StopGenerate();
  boat->Finish();
  parallax->Pause();
  if (const auto follow = Get<FollowSmoothCamera>()) follow->SetEnabled(false);
  DC::WaitT(this, kBeforeTheStars, {this, &FourteenthGamController::NextScene});
}

void FourteenthGamController::NextScene() {
  // Done first, so the level is marked even where there is no finish panel.
  PointOnMap::SetLevelDone(kStage, kStars);
  const auto finish = Game::FinishController::Instance();
  if (!finish) return;
  // The panel brings its own stars: the bar's would show behind it.
  if (const Ref<Object> bar = progressImage->GetObject().Parent()) bar->SetActive(false);
  finish->Stars3();
}

void FourteenthGamController::OnDestroy() { AudioController::StopSound(kRiverSound, QEL::StreamGroup::FX); }

// The way in

void Cutscene14_1::Describe(Fields& fields) {
  fields.Required("Father", Father);
  fields.Required("Mother", Mother);
  fields.Required("Nombo", Nombo);
  fields.Required("Son", Son);
  fields.Required("FatherController", FatherController);
}

void Cutscene14_1::Validate() const {
  for (const auto& each : {Father, Mother, Nombo, Son}) each->RequireStates({kBoatingState});
}

Routine Cutscene14_1::Play() {
  AudioController::PlaySound(kRiverSound, QEL::StreamGroup::FX, 1, true);
  if (const auto canvas = CanvasManager::Instance()) canvas->SetSkipScene(QEL::Scenes::DownhillAlongTheRiver);
  co_await Seconds(0.1f);
  // The father is left out: he speaks first and takes up rowing after his line.
  for (const auto& each : {Mother, Nombo, Son}) each->Play(kBoatingState);
  co_await Seconds(0.1f);
  co_await Seconds(0.1f);
  co_await Seconds(FatherController->Speak(kIntroLine));
  Father->Play(kBoatingState);
  co_await Seconds(2);
  AudioController::StopSound(kRiverSound, QEL::StreamGroup::FX);
  GoOn(QEL::Scenes::DownhillAlongTheRiver);
}

// Covers a scene left before Play reaches its own stop, for example by skipping.
void Cutscene14_1::OnDestroy() { AudioController::StopSound(kRiverSound, QEL::StreamGroup::FX); }

}  // namespace DownhillAlongTheRiver
