/*
 * Drives a jumper's skeleton and voice, and keeps its best score. The body plays on track 0 while
 * the mouth loops on its own track, so a jumper can talk in any pose. Both ways of talking share
 * soundLength, which a routine resets when the line has run out. The name also serves as part of
 * the key for the stored record.
 */
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "games/volleyball-springboard/springboard/kit.h"

namespace JumpingFromSpringboard {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kIdle[] = "MapIdle1";
constexpr char kWalk[] = "MapWalk";
constexpr char kMouth[] = "Mouth";
constexpr char kSit[] = "Sitting2";
constexpr int kMouthTrack = 1;
/// A breath after the line, before the mouth closes.
constexpr float kBreath = 0.1f;
// Marks a polled line that has ended but has not been reported yet. In soundLength, 0 means silent
// and a value above 0 means a line is under way.
constexpr float kSaid = -1;

}  // namespace

void PlayerController::Describe(Fields& fields) { TwinKit::PlayerController::Describe(fields); }

// It stands idle from the moment it wakes, so that a scene may pose it as it starts.
void PlayerController::Awake() {
  animPlayer = Get<SkeletonAnimation>();
  if (animPlayer) animPlayer->SetAnimation(0, kIdle, true);
}

void PlayerController::Start() { TwinKit::PlayerController::Start(); }

void PlayerController::OnWalkStart() {
  if (animPlayer) animPlayer->SetAnimation(0, kWalk, true);
}

void PlayerController::OnWalkStop() {
  if (animPlayer) animPlayer->SetAnimation(0, kIdle, true);
}

void PlayerController::Mouth(bool on) {
  if (!animPlayer) return;
  if (on) {
    // Further calls leave a mouth that is already moving alone, so its loop does not start over.
    if (animPlayer->AnimationName(kMouthTrack) != kMouth) animPlayer->SetAnimation(kMouthTrack, kMouth, true);
  } else {
    animPlayer->SetEmptyAnimation(kMouthTrack);
  }
}

void PlayerController::SitPose() {
  if (animPlayer) animPlayer->SetAnimation(0, kSit, true);
}

void PlayerController::TalkDelayed(std::string_view clipName) {
  Mouth(true);
  const float left = AudioController::PlaySound(clipName).TimeLeft();
  soundLength = left + kBreath;
  // A routine left from an earlier line would close the mouth and reset soundLength in the middle
  // of this one.
  StopAllRoutines();
  StartRoutine(CloseMouthAfter(soundLength, 0));
}

bool PlayerController::TalkDelayed(std::string_view clipName, bool /*isStrongNameEqual*/) {
  if (soundLength == 0) {
    Mouth(true);
    soundLength = AudioController::PlaySound(clipName).TimeLeft() + kBreath;
    StopAllRoutines();
    StartRoutine(CloseMouthAfter(soundLength, kSaid));
    return true;
  }
  // A line begun by the other overload counts here too: the poll waits until soundLength is back
  // at 0, and only then starts its own clip.
  if (soundLength > 0) return true;
  Mouth(false);
  soundLength = 0;
  return false;
}

Routine PlayerController::CloseMouthAfter(float seconds, float then) {
  co_await RealSeconds(seconds);
  if (then == 0) Mouth(false);
  soundLength = then;
}

std::string PlayerController::GetName() const {
  switch (playerType) {
    case PlayerType::zAfi:
      return "Nomby";
    case PlayerType::orvik:
      return "Orv";
    case PlayerType::mama:
      return "Mom Dalia";
    case PlayerType::pApa:
      return "Dad Bruno";
    default:
      return "";
  }
}

// The key is built from the displayed name, so renaming a jumper leaves its old record behind.
int PlayerController::GetRecord() const { return Preferences::GetInt(GetName() + "_SB_Record", 0); }

void PlayerController::SaveRecord() const {
  // The fraction is dropped: 14.6 points are stored as 14.
  if (points > static_cast<float>(GetRecord())) Preferences::SetInt(GetName() + "_SB_Record", static_cast<int>(points));
}

}  // namespace JumpingFromSpringboard
