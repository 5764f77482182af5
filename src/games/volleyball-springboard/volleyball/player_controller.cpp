/*
 * Drives a character's animator on top of the base controller: walk callbacks and talk calls turn
 * into animator flags, and a background routine keeps changing the pace of some characters. A
 * spoken line is started once and then polled through soundHash, so the talk methods are meant to
 * be called repeatedly.
 */
#include "engine/core/enum_names.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr float kSlowest = 0.6f;
constexpr float kQuickest = 1.5f;
constexpr int kFewestSeconds = 3;
constexpr int kMostSeconds = 5;

}  // namespace

void PlayerController::Describe(Fields& fields) { TwinKit::PlayerController::Describe(fields); }

void PlayerController::Awake() { animPlayer = Get<Animator>(); }

void PlayerController::Start() {
  TwinKit::PlayerController::Start();
  if (!animPlayer) return;
  animPlayer->SetFloat("RandomOffset", Random().Value());
  // Characters of other types keep the animator's own speed; these draw one from 0.6 to 1.5 now
  // and again after each wait.
  if (playerType == PlayerType::other) {
    animPlayer->SetSpeed(Random().Range(kSlowest, kQuickest));
    StartRoutine(VarySpeed());
  }
}

Routine PlayerController::VarySpeed() {
  while (animPlayer) {
    co_await Seconds(static_cast<float>(Random().Range(kFewestSeconds, kMostSeconds + 1)));
    // The animator is checked again because it may have gone during the wait; the loop condition
    // was tested before it.
    if (animPlayer) animPlayer->SetSpeed(Random().Range(kSlowest, kQuickest));
  }
}

void PlayerController::WalkBool(bool on) {
  if (animPlayer) animPlayer->SetBool(EnumName(currentWalkAnimType), on);
}

void PlayerController::OnWalkFrame() { WalkBool(true); }
void PlayerController::OnArrive() { WalkBool(false); }
void PlayerController::OnWalkStop() { WalkBool(false); }

void PlayerController::Mouth(bool on) {
  if (animPlayer) animPlayer->SetBool("IdleTalking", on);
}

void PlayerController::SitPose() {
  if (animPlayer) animPlayer->SetBool("sitIdle", true);
}

bool PlayerController::TalkDelayed(std::string_view clipName) {
  // A soundHash of 0 means no line is under way, so calling this every frame starts the clip once.
  if (soundHash == 0) {
    soundHash = Queue::Play_By_Name(clipName);
    amITalkingSomethingNow = true;
  }
  return PollVoice();
}

bool PlayerController::TalkDelayed(std::string_view clipName, bool isStrongNameEqual) {
  if (soundHash == 0) soundHash = Queue::Play_By_Name_Delayed(clipName, isStrongNameEqual);
  return PollVoice();
}

bool PlayerController::CheckAnim(std::string_view name) {
  // Strictly above 1, so a state that has just reached its end does not count yet.
  return animPlayer && animPlayer->StateName() == name && animPlayer->NormalizedTime() > 1;
}

}  // namespace Volleyball
