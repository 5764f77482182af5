/*
 * Drives the ride in stages, which Update tells apart by isPause and isLastMove. Start stays
 * paused while the girl walks in and the opening dialog runs; InitScene then starts JumpIn, and
 * the end of the jump clip lets the track flow. Ride moves the track and calls FollowTube, which
 * steps index through the markers, turns the camera and at the last marker starts EndRide. That
 * pauses the track, arms a single Glide and calls the finish. PlayAgain returns straight to the
 * flowing track.
 */
#include "games/beach-pool/tube-ride/roller_coaster_controller.h"

#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "framework/ads/ads_manager.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/characters/character_appearence_loader.h"
#include "game/kit/characters/choice.h"
#include "game/kit/helpers/published.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "games/beach-pool/tube-ride/zaffi_controller.h"

namespace RollerCoaster {

using namespace engine;
using namespace Game;
using Mordavian::Utils::SetAnimationAtRandomFrame;
using QEL::AudioController;

namespace {

constexpr char kWalk[] = "RescueTowerWalkWithCircle";
constexpr char kIdle[] = "RescueTowerIdleWithCircle";
constexpr char kJump[] = "RescueTowerJumpWithCircle";
constexpr char kRide[] = "RescueTowerAndBigPoolSwimming";
constexpr char kSay[] = "RescueTowerAndBigPoolSay";
constexpr char kJumpEvent[] = "Jump";

constexpr Vec2 kCameraStart{0, 1};
constexpr Vec2 kZaffiStart{0, -1.1f};
constexpr float kWalkInSeconds = 1.5f;
constexpr float kAfterLineSeconds = 0.2f;
constexpr float kJumpHeight = 2;
constexpr float kFacingSeconds = 0.3f;
constexpr float kMarkerLead = 5;
constexpr float kCameraTurnSeconds = 3;
constexpr float kThirdFromLastShift = 1.5f;
constexpr float kGlideSeconds = 3.5f;
constexpr float kGlideCameraLead = 2;
constexpr float kChatterGap = 0.1f;
constexpr float kQuietestSeconds = 0.5f;
constexpr float kLongestQuietSeconds = 1.5f;

}  // namespace

Ref<RollerCoasterController> RollerCoasterController::Instance() {
  return Published<RollerCoasterController>::Instance();
}

void RollerCoasterController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("track", m_Track);
  fields.Required("zaffi", m_Zaffi);
  fields.Required("zaffiSkeleton", m_ZaffiSkeletonAnimation);
  fields.Required("camera", _camera);
  fields.Required("traceParts", m_TraceParts);
  fields.Optional("moveSpeed", m_MoveSpeed);
  fields.Required("star", m_Star);
  fields.Required("lastPosition", m_LastPosition);
  fields.Required("startPosition", m_StartPosition);
  fields.Optional("swimmers", m_Swimmers);
  fields.Optional("border", m_Border);
  fields.Optional("emotions", m_Emotions);
  fields.Optional("spray", _spray);
}

void RollerCoasterController::Validate() const {
  if (m_MoveSpeed <= 0) throw std::runtime_error("'moveSpeed' must be above 0, or the tube never flows");
  if (m_Emotions.size() < 2) throw std::runtime_error("'emotions' needs two clips, since none may come twice running");
  if (!m_Zaffi->Get<ZaffiController>()) throw std::runtime_error("'zaffi' needs a ZaffiController");
  m_ZaffiSkeletonAnimation->RequireClips({kWalk, kIdle, kJump, kRide, kSay});
}

void RollerCoasterController::Start() {
  Published<RollerCoasterController>::Publish(this);
  QEL::ADS::AdsManager::HideSmallBanner();
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();

  // The full speed is kept apart, since m_MoveSpeed drops after an obstacle and is restored from
  // this.
  m_MaxMoveSpeed = m_MoveSpeed;
  m_ListOfPartForTrack = m_TraceParts;
  index = 0;
  // Gathered once and kept, so that KeepWaterNearby can switch hidden pieces on again.
  m_Water = Stage::FindAllWithTag("Water");
  m_Star->SetText("0");
  m_CountStar = 0;
  isPause = true;

  StartAudioDialog({this, &RollerCoasterController::InitScene});
  AudioController::PlaySound(kRideSoundLine, AudioController::FX, 1, true);

  SkeletonAnimation& zaffi = *m_ZaffiSkeletonAnimation;
  SetAnimationAtRandomFrame(zaffi, 0, kWalk, true);
  zaffi.OnEvent().Add({this, &RollerCoasterController::OnZaffiEvent});
  zaffi.OnComplete().Add({this, &RollerCoasterController::OnZaffiComplete});
  timeJumpAnimation = DataScript::GetTimeAnimation(m_ZaffiSkeletonAnimation, kJump);
  timeJumpEvent = DataScript::GetTimeEvent(m_ZaffiSkeletonAnimation, kJumpEvent);

  for (const auto& swimmer : m_Swimmers) SetAnimationAtRandomFrame(*swimmer, 0, kRide, true);

  MoveTo(m_Zaffi, m_StartPosition->Position(), kWalkInSeconds)
      .OnComplete({this, [this] { SetAnimationAtRandomFrame(*m_ZaffiSkeletonAnimation, 0, kIdle, true); }});
}

void RollerCoasterController::InitScene() { StartRoutine(JumpIn()); }

Routine RollerCoasterController::JumpIn() {
  co_await Say(kStartLine);
  co_await Seconds(kAfterLineSeconds);
  QEL::ADS::AdsManager::SetBannerPosition(AdPosition::TopCenter);
  QEL::ADS::AdsManager::ShowSmallBanner();
  m_ZaffiSkeletonAnimation->SetAnimation(0, kJump, false);
  if (const auto look = m_Zaffi->Get<CharacterAppearenceLoader>()) look->HideBoots();
}

void RollerCoasterController::OnZaffiEvent(std::string_view event) {
  if (event != kJumpEvent || _isRiding) return;
  const Ref<TrackEntry> current = m_ZaffiSkeletonAnimation->Current(0);
  if (!current || current->Name() != kJump) return;
  // She rises for what is left of the clip after the event: with a clip of 1.2 seconds and the
  // event at 0.5, the move takes 0.7. A negative remainder becomes 0.
  MoveTo(m_Zaffi, m_Zaffi->Position() + Vec2(0, kJumpHeight), std::max(timeJumpAnimation - timeJumpEvent, 0.f));
}

void RollerCoasterController::OnZaffiComplete(std::string_view clip) {
  // Looping clips complete too, so the name is checked; _isRiding lets this start the ride and the
  // chatter once.
  if (clip != kJump || _isRiding) return;
  m_ZaffiSkeletonAnimation->SetAnimation(0, kRide, true);
  if (_spray) _spray->SetActive(true);
  _chatter = StartRoutine(ZaffiSounds());
  _isRiding = true;
  isPause = false;
}

void RollerCoasterController::PlayAgain() {
  ControllerBase::PlayAgain();
  _camera->SetPosition(kCameraStart);
  m_Zaffi->SetPosition(kZaffiStart);
  index = 0;
  m_Track->SetPosition({0, 0});
  m_Zaffi->Get<ZaffiController>()->ActivateObstacle();
  m_MoveSpeed = m_MaxMoveSpeed;
  _isOver = false;
  _isRiding = true;
  isLastMove = false;
  if (_spray) _spray->SetActive(true);
  _chatter = StartRoutine(ZaffiSounds());
  isPause = false;
}

// The ride

void RollerCoasterController::Update() {
  if (!isPause) {
    Ride();
  } else if (isLastMove) {
    // EndRide set both flags. A pause for the tutorial leaves isLastMove false, and then nothing
    // moves here.
    Glide();
  }
}

void RollerCoasterController::Ride() {
  Face();
  const Vec2 from = m_Track->Position();
  const Vec2 to = kTarget;
  const float step = m_MoveSpeed * Time::Delta();
  const float left = glm::distance(from, to);
  // At speed 4 and a frame of 0.02 seconds the step is 0.08. A shorter remainder lands exactly on
  // the target, which also avoids dividing by a distance of 0.
  m_Track->SetPosition(left <= step ? to : from + (to - from) / left * step);
  FollowTube();
  KeepWaterNearby();
}

void RollerCoasterController::Face() {
  // Her side is looked at again after more than 0.3 seconds, so wobbling about the camera's middle
  // doesn't flip her in every frame.
  if (Time::Now() - timeLastChange <= kFacingSeconds) return;
  const float facing = m_Zaffi->Position().x > _camera->Position().x ? 1.f : -1.f;
  m_Zaffi->SetLocalScale({facing * std::abs(m_Zaffi->LocalScale().x), m_Zaffi->LocalScale().y});
  timeLastChange = Time::Now();
}

void RollerCoasterController::FollowTube() {
  const int count = static_cast<int>(m_ListOfPartForTrack.size());
  if (isPause || count < 2 || index > count - 2) return;
  const Vec2 camera = _camera->Position();
  const float toCurrent = glm::distance(camera, m_ListOfPartForTrack[index]->Position());
  const float toNext = glm::distance(camera, m_ListOfPartForTrack[index + 1]->Position());
  // The step comes before the next marker is the nearer one: with the current one 2 away it waits
  // while the next is 8 away (2 <= 3) and moves on at 6.5 (2 > 1.5).
  if (toCurrent <= toNext - kMarkerLead) return;

  ++index;
  float x = m_ListOfPartForTrack[index]->Position().x;
  if (index == count - 3) x -= kThirdFromLastShift;
  MoveXTo(_camera, x, kCameraTurnSeconds).SetEase(Ease::Linear);
  // With five markers, index 2 gets the shift and reaching index 4 ends the ride. The guard at the
  // top then returns at once, so EndRide starts once per run.
  if (index > count - 2) StartRoutine(EndRide());
}

Routine RollerCoasterController::EndRide() {
  // This also stops the camera turn that FollowTube has just begun. It must come before isLastMove
  // is set, since Glide's own tweens start after that.
  Tweens::All().Kill();
  m_Coroutine.Stop();
  _chatter.Stop();
  // The chatter may have been stopped in mid cry, before it could clear the track itself.
  m_ZaffiSkeletonAnimation->ClearTrack(1);
  if (_spray) _spray->SetActive(false);  // she glides out into the still pool
  // NormalSpeed was stopped above, so a slowed tube gets its speed back here.
  m_MoveSpeed = m_MaxMoveSpeed;
  // ZaffiController stops steering on this, which leaves her to the glide.
  _isOver = true;
  isLastMove = true;
  isPause = true;
  co_await Say(kEndLine);
  co_await Seconds(kAfterLineSeconds);
  if (const auto finish = FinishController::Instance()) finish->Stars3();
}

void RollerCoasterController::Glide() {
  // Cleared first, so the two moves start once and not in each frame.
  isLastMove = false;
  const Vec2 end = m_LastPosition->Position();
  MoveTo(m_Zaffi, end, kGlideSeconds);
  MoveTo(_camera, Vec2(end.x - kGlideCameraLead, end.y), kGlideSeconds);
}

void RollerCoasterController::KeepWaterNearby() {
  const float y = _camera->Position().y;
  for (const auto& water : m_Water) {
    const float at = water->Position().y;
    water->SetActive(at > y - m_Border && at < y + m_Border);
  }
}

// The index is held within the list, and with no markers the answer is false. The wall push takes
// its direction from this.
bool RollerCoasterController::ChekPosition() const {
  const int last = static_cast<int>(m_ListOfPartForTrack.size()) - 1;
  if (last < 0) return false;
  return m_Zaffi->Position().x > m_ListOfPartForTrack[std::min(index, last)]->Position().x;
}

// Stars and obstacles

void RollerCoasterController::CollisionWithObstacle() {
  // Taken from the full speed, so hits don't multiply: 4 drops to 1.6, and a second hit leaves it
  // at 1.6.
  m_MoveSpeed = m_MaxMoveSpeed * kObstaclePercent / 100;
  // The earlier timer would end the new slowdown too soon.
  m_Coroutine.Stop();
  m_Coroutine = StartRoutine(NormalSpeed());
}

Routine RollerCoasterController::NormalSpeed() {
  co_await Seconds(kSlowSeconds);
  m_MoveSpeed = m_MaxMoveSpeed;
}

void RollerCoasterController::IncreaseStar() {
  m_Star->SetText(std::to_string(++m_CountStar));
  AudioController::PlaySound(kStarSoundLine);
}

// The girl's joy on the way down, never the same cry twice running.
Routine RollerCoasterController::ZaffiSounds() {
  while (true) {
    const int pick = RandomIndexExcept(static_cast<int>(m_Emotions.size()), indexPreviousEmotions);
    indexPreviousEmotions = pick;
    const std::string& clip = m_Emotions[pick];
    AudioController::PlaySound(clip);
    // Track 1 lays the cry over the ride clip that loops on track 0.
    m_ZaffiSkeletonAnimation->SetAnimation(1, kSay, true);
    co_await Seconds(SecondsToSay(clip) + kChatterGap);
    m_ZaffiSkeletonAnimation->ClearTrack(1);
    co_await Seconds(Random().Range(kQuietestSeconds, kLongestQuietSeconds));
  }
}

}  // namespace RollerCoaster
