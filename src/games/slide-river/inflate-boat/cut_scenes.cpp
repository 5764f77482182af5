/*
 * Plays the family's short scenes around the boat game. Each controller walks through numbered
 * stages: Action does one stage and books what follows through timed waits, often as long as a
 * spoken line. In the full end scene the controller only starts clips; AnimationScript listens to
 * the marks inside them and moves the jumping person or the pushed boat in step. The boat's
 * arrival comes back through the shared OnBoatEndPosition event and leads to the next scene. Where
 * there is an ExitButton, it sets isPause, which holds back later stages.
 */
#include "games/slide-river/inflate-boat/cut_scenes.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "games/slide-river/river-kit/personage_controller.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/river-kit/timing.h"

namespace {

using namespace engine;

using DownhillAlongTheRiver::GoOn;

float SayLine(std::string_view line) { return DownhillAlongTheRiver::PersonageController::SayLine(line); }

}  // namespace

namespace DownhillAlongTheRiver {

namespace {

constexpr char kFatherLine[] = "ma_dv-40";
constexpr char kMotherLine[] = "ma_mv-61";
constexpr char kGirlLine[] = "ma_vk-67";
constexpr float kBreath = 0.2f;

}  // namespace

void InflateTheBoatStartScript::Describe(Fields& fields) {
  fields.Required("m_Nombo", m_Nombo);
  fields.Required("m_Father", m_Father);
  fields.Required("m_Mother", m_Mother);
  fields.Required("m_Orvik", m_Orvik);
  fields.Action("ExitButton", this, &InflateTheBoatStartScript::ExitButton);
}

void InflateTheBoatStartScript::Validate() const {
  for (const auto& each : {m_Nombo, m_Father, m_Mother, m_Orvik})
    each->RequireClips({std::string(IDLE3), std::string(IDLE_TALK)});
}

void InflateTheBoatStartScript::Start() {
  Init();
  Action(1);
}

void InflateTheBoatStartScript::Init() {
  for (const auto& each : {m_Nombo, m_Father, m_Mother, m_Orvik}) each->SetAnimation(0, IDLE3, true);
}

void InflateTheBoatStartScript::Next(int stage, float after) {
  DC::WaitT(this, after, {this, [this, stage] { Action(stage); }}, true);
}

void InflateTheBoatStartScript::Action(int stage) {
  // A stage whose wait still runs out after leaving ends here, before it can start a line or
  // change the scene.
  if (isPause) return;
  switch (stage) {
    case 1:
      // Talking goes on track 1, above the idle loop on track 0, so clearing track 1 later brings
      // the plain idle back without restarting it.
      m_Father->SetAnimation(1, IDLE_TALK, true);
      // The next stage follows the line by a breath: a line of 2 s gives a wait of 2.2 s.
      Next(2, SayLine(kFatherLine) + kBreath);
      break;
    case 2:
      m_Father->SetEmptyAnimation(1, 0);
      m_Mother->SetAnimation(1, IDLE_TALK, true);
      Next(3, SayLine(kMotherLine) + kBreath);
      break;
    case 3:
      m_Mother->SetEmptyAnimation(1, 0);
      m_Nombo->SetAnimation(1, IDLE_TALK, true);
      Next(4, SayLine(kGirlLine) + kBreath);
      break;
    case 4:
      m_Nombo->SetEmptyAnimation(1, 0);
      GoOn(QEL::Scenes::InflateTheBoatGame);
      break;
    default:
      break;
  }
}

void InflateTheBoatStartScript::ExitButton() {
  isPause = true;
  Tweens::Of(this).Kill();
}

// The shorter end

namespace {

constexpr char kShortEndLine[] = "dv-42";
constexpr char kTalking[] = "idle_talk";
constexpr float kBeforeTheLineFrom = 0.3f;
constexpr float kBeforeTheLineTo = 0.5f;

}  // namespace

void InflateTheBoatEndScript::Describe(Fields& fields) {
  fields.Required("m_Nombo", m_Nombo);
  fields.Required("m_Father", m_Father);
  fields.Required("m_Mother", m_Mother);
  fields.Required("m_Orvik", m_Orvik);
}

void InflateTheBoatEndScript::Validate() const { m_Father->RequireClips({kTalking}); }

void InflateTheBoatEndScript::Start() {
  Init();
  Action(1);
}

// The skeletons start by themselves with the clip that the scene gives them.
void InflateTheBoatEndScript::Init() {}

void InflateTheBoatEndScript::Action(int stage) {
  switch (stage) {
    case 1:
      // A random 0.3 to 0.5 s passes first, so the line doesn't start together with the scene.
      DC::WaitT(this, Random().Range(kBeforeTheLineFrom, kBeforeTheLineTo), {this, [this] { Action(2); }}, true);
      break;
    case 2:
      m_Father->SetAnimation(0, kTalking, true);
      DC::WaitT(this, SayLine(kShortEndLine), {this, [this] { Action(3); }}, true);
      break;
    default:
      break;
  }
}

}  // namespace DownhillAlongTheRiver

namespace InflateTheBoat {

namespace {

constexpr char kIdle[] = "Idle_0";
constexpr char kSpeaking[] = "IdleSpeak_0";
constexpr char kMouth[] = "Mouth";
constexpr char kPush[] = "push";
constexpr char kLongJump[] = "long jump";
constexpr char kRun[] = "run";
constexpr char kFatherLine[] = "ma_dv-42";
constexpr float kJumpUp = 1.3f;
constexpr float kSettle = -0.35f;
constexpr int kBehindTheRim = 5;
constexpr float kGlide = 5.5f;
constexpr float kBeforeTheRun = 0.3f;
constexpr float kRunAfter = 6.2f;
constexpr float kAfterTheLine = 0.1f;

}  // namespace

// A member of the family

Event<>& AnimationScript::OnBoatEndPosition() {
  // One event shared by all the family and kept for the life of the program, so a listener has to
  // take itself off before its scene goes.
  static Event<> arrived;
  return arrived;
}

void AnimationScript::Describe(Fields& fields) {
  fields.Optional("m_SkeletonAnimation", m_SkeletonAnimation);
  fields.Optional("m_Renderer", m_Renderer);
}

void AnimationScript::Validate() const {
  // The same fallback as in Awake, looked up again because this const check can't store it.
  const auto skeleton = m_SkeletonAnimation ? m_SkeletonAnimation : Get<SkeletonAnimation>();
  if (!skeleton) throw std::runtime_error("AnimationScript needs a skeleton");
  skeleton->RequireClips({kIdle, kSpeaking, kMouth, kPush, kLongJump, kRun});
}

void AnimationScript::Awake() {
  if (!m_SkeletonAnimation) m_SkeletonAnimation = Get<SkeletonAnimation>();
  if (!m_Renderer) m_Renderer = m_SkeletonAnimation;
}

void AnimationScript::Start() {
  using Mordavian::Utils::GetAnimationEventTime;
  SetAnimation(0, kIdle, true);
  const SkeletonAnimation& skeleton = *m_SkeletonAnimation;
  // The moves in HandleEvent last from one mark to the next, so the marks' times are read here
  // once from the clips. These names must match the strings compared there.
  m_LongJumpStart = GetAnimationEventTime(skeleton, kLongJump, "long jump_start");
  m_LongJumpMiddle = GetAnimationEventTime(skeleton, kLongJump, "long jump_middle");
  m_LongJumpEnd = GetAnimationEventTime(skeleton, kLongJump, "long jump_end");
  Log::Info("{} || {} || {}", m_LongJumpStart, m_LongJumpMiddle, m_LongJumpEnd);
  m_PushStart = GetAnimationEventTime(skeleton, kPush, "push_start");
  m_PushMiddle1 = GetAnimationEventTime(skeleton, kPush, "push_middle1");
  m_PushMiddle2 = GetAnimationEventTime(skeleton, kPush, "push_middle2");
  m_PushMiddle3 = GetAnimationEventTime(skeleton, kPush, "push_middle3");
  m_PushEnd = GetAnimationEventTime(skeleton, kPush, "push_end");
}

void AnimationScript::OnEnable() {
  if (_listening || !m_SkeletonAnimation) return;
  _listening = true;
  m_SkeletonAnimation->OnEvent().Add({this, &AnimationScript::HandleEvent});
  m_SkeletonAnimation->OnComplete().Add({this, &AnimationScript::HandleComplete});
}

void AnimationScript::OnDisable() {
  if (!_listening) return;
  _listening = false;
  m_SkeletonAnimation->OnEvent().Remove({this, &AnimationScript::HandleEvent});
  m_SkeletonAnimation->OnComplete().Remove({this, &AnimationScript::HandleComplete});
}

void AnimationScript::SetAnimation(int index, std::string_view name, bool loop) {
  m_SkeletonAnimation->SetAnimation(index, name, loop);
}

void AnimationScript::SetEmptyAnimation(int index) { m_SkeletonAnimation->SetEmptyAnimation(index, 0); }

void AnimationScript::SetInstrument(Ref<Object> instrument, Ref<Object> target) {
  m_Object = instrument;
  m_Target = target;
}

float AnimationScript::Between(float from, float to) { return std::max(to - from, 0.f); }

// Turns a mark in a clip into a move. Most last until the next mark and start from where the thing
// is now, so the steps add up.
void AnimationScript::HandleEvent(std::string_view name) {
  Object& self = GetObject();
  const auto nudge = [this](float by, float from, float to, Ease ease) {
    if (m_Object) MoveXTo(m_Object, m_Object->Position().x + by, Between(from, to)).SetEase(ease);
  };
  if (name == "long jump_start") {
    // Up 1.3 here and down 0.35 from the next mark: the jumper ends 0.95 above the starting
    // height, not back on it.
    LocalMoveYTo(&self, self.LocalPosition().y + kJumpUp, Between(m_LongJumpStart, m_LongJumpMiddle));
  } else if (name == "long jump_middle") {
    // The order drops by 5 in mid-jump, from 10 to 5 for example, so that the jumper lands behind
    // the rim. Each jump takes off another 5, which suits a clip played once, not looped.
    if (m_Renderer) m_Renderer->SetOrder(m_Renderer->Order() - kBehindTheRim);
    LocalMoveYTo(&self, self.LocalPosition().y + kSettle, Between(m_LongJumpMiddle, m_LongJumpEnd));
  } else if (name == "push_start") {
    // The boat rocks with the push: -0.2, 0.2, -0.3 and 0.4 leave it 0.1 further on if all four
    // nudges finish.
    nudge(-0.2f, m_PushStart, m_PushMiddle1, Ease::Linear);
  } else if (name == "push_middle1") {
    nudge(0.2f, m_PushMiddle1, m_PushMiddle2, Ease::Linear);
  } else if (name == "push_middle2") {
    nudge(-0.3f, m_PushMiddle2, m_PushMiddle3, Ease::Linear);
  } else if (name == "push_middle3") {
    nudge(0.4f, m_PushMiddle3, m_PushEnd, Ease::OutQuad);
  } else if (name == "push_end" && m_Object && m_Target) {
    // The last nudge may still be running, and two tweens on the same x would fight over it.
    Tweens::Of(m_Object).Kill();
    MoveXTo(m_Object, m_Target->Position().x, kGlide).SetEase(Ease::Linear).OnComplete({this, [] {
                                                                                          OnBoatEndPosition().Raise();
                                                                                        }});
  }
}

void AnimationScript::HandleComplete(std::string_view name) {
  if (name == kLongJump) {
    SetAnimation(0, kIdle, true);
  } else if (name == kPush) {
    SetAnimation(0, kIdle, true);
    // The boat has been gliding since push_end, so at the latest since this clip's end, and needs
    // 5.5 s. The run starts 0.3 s from now and takes 6.2 s, so with clocks at equal speed the boat
    // arrives at least 1 s sooner, while the runner is still on the way.
    const auto runAfter = [this] {
      if (m_Target) MoveXTo(&GetObject(), m_Target->Position().x, kRunAfter).SetEase(Ease::Linear);
      SetAnimation(0, kRun, true);
    };
    DownhillAlongTheRiver::DC::WaitT(this, kBeforeTheRun, {this, runAfter}, true);
  }
}

// The end scene

void InflateTheBoatCutSceneEndController::Describe(Fields& fields) {
  fields.Required("m_Father", m_Father);
  fields.Required("m_Mother", m_Mother);
  fields.Required("m_Nombo", m_Nombo);
  fields.Required("m_Orvik", m_Orvik);
  fields.Required("m_BoatTransform", m_BoatTransform);
  fields.Required("m_EndPosition", m_EndPosition);
  fields.Action("NextScene", this, &InflateTheBoatCutSceneEndController::NextScene);
  fields.Action("ExitButton", this, &InflateTheBoatCutSceneEndController::ExitButton);
}

void InflateTheBoatCutSceneEndController::Start() {
  m_FatherRenderer = m_Father->Get<Renderer>();
  m_MotherRenderer = m_Mother->Get<Renderer>();
  m_NomboRenderer = m_Nombo->Get<Renderer>();
  m_OrvikRenderer = m_Orvik->Get<Renderer>();
  _listening = true;
  AnimationScript::OnBoatEndPosition().Add({this, &InflateTheBoatCutSceneEndController::NextScene});
  Action(1);
}

void InflateTheBoatCutSceneEndController::OnDisable() {
  if (!_listening) return;
  _listening = false;
  AnimationScript::OnBoatEndPosition().Remove({this, &InflateTheBoatCutSceneEndController::NextScene});
}

void InflateTheBoatCutSceneEndController::Later(float seconds, int stage, bool realTime) {
  DownhillAlongTheRiver::DC::WaitT(this, seconds, {this, [this, stage] { Action(stage); }}, realTime);
}

void InflateTheBoatCutSceneEndController::Action(int stage) {
  if (isPause) return;
  switch (stage) {
    case 1:
      // All four waits start now and run side by side, so the numbers aren't the playing order:
      // stage 2 comes at 0.25 s, 5 at 0.8 s, 4 at 1.2 s and 6 at 1.8 s. The jumps don't wait for
      // the father's line.
      Later(0.25f, 2, true);
      Later(0.8f, 5, false);
      Later(1.2f, 4, false);
      Later(1.8f, 6, false);
      break;
    case 2:
      // The mouth moves on track 1 over the speaking clip; stage 3 has to clear it, or it would go
      // on during the push.
      m_Father->SetAnimation(1, kMouth, true);
      m_Father->SetAnimation(0, kSpeaking, true);
      Later(SayLine(kFatherLine) + kAfterTheLine, 3, true);
      break;
    case 3:
      m_Father->SetEmptyAnimation(1);
      m_Father->SetAnimation(0, kPush, false);
      // From here the clip's own marks carry the scene: they rock the boat, send it off and so
      // raise the event that calls NextScene.
      m_Father->SetInstrument(m_BoatTransform, m_EndPosition);
      break;
    case 4:
      m_Mother->SetAnimation(0, kLongJump, false);
      break;
    case 5:
      m_Nombo->SetAnimation(0, kLongJump, false);
      break;
    case 6:
      m_Orvik->SetAnimation(0, kLongJump, false);
      break;
    default:
      break;
  }
}

void InflateTheBoatCutSceneEndController::ExitButton() {
  // The boat's glide belongs to the boat, so the kill below doesn't reach it and the arrival may
  // still call NextScene; this flag makes that call do nothing.
  isPause = true;
  Tweens::Of(this).Kill();
}

void InflateTheBoatCutSceneEndController::NextScene() {
  if (isPause) return;
  GoOn(QEL::Scenes::DownhillAlongTheRiverCutScene);
}

}  // namespace InflateTheBoat
