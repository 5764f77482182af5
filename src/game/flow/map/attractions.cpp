/*
 * Lets pictures in the park answer a tap with a squash, a sound or a skeleton clip. A ButtonScript
 * has to be activated first, and its press, click and release share isDown, so that a click counts
 * only if the press before it was accepted. The ice-cream stand keeps no such state and reacts to
 * each click.
 */
#include "game/flow/map/attractions.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"

using namespace engine;

namespace Game::Map {
namespace {

constexpr int kAnimatedAttraction = 5;
// Wider and lower, as factors on the rest scale: a picture at rest at (1, 1) goes to (1.2, 0.6)
// and is back after 0.05 + 0.1 seconds.
constexpr Vec2 kSquash{1.2f, 0.6f};
constexpr float kSquashSeconds = 0.05f;
constexpr float kRecoverSeconds = 0.1f;

void RequireReaction(const SkeletonAnimation& skeleton) { skeleton.RequireClips({"Idle", "OnClick"}); }

/// The idle is queued rather than left to the release, which comes in the same frame and would cut the reaction off.
void React(SkeletonAnimation& skeleton) {
  skeleton.SetAnimation(0, "OnClick", false);
  skeleton.AddAnimation(0, "Idle", true);
}

}  // namespace

void ButtonScript::Describe(Fields& fields) {
  fields.Optional("sceneNumber", m_SceneNumber);
  fields.Optional("skeletonAnimation", m_SkeletonAnimation);
  fields.Optional("isGoldGame", isGoldGame);
  fields.Optional("play", m_Play);
  fields.Optional("playButton", playButton);
  fields.Action("ActivateGame", this, &ButtonScript::ActivateGame);
  fields.Action("PreActivateGame", this, &ButtonScript::PreActivateGame);
  fields.Action("Activate", this, &ButtonScript::Activate);
  fields.Action("PlayGame", this, &ButtonScript::PlayGame);
}

void ButtonScript::Validate() const {
  // Awake falls back on the child when the field is unset, so one of the two must exist.
  if (!m_Play && !GetObject().Find("play")) throw std::invalid_argument("it needs 'play', or a child of that name");
  if (!IsAnimated()) return;
  // OnClick uses the skeleton of this attraction without a check of its own.
  if (!m_SkeletonAnimation) throw std::invalid_argument("this attraction needs 'skeletonAnimation'");
  RequireReaction(*m_SkeletonAnimation);
}

void ButtonScript::Awake() {
  if (!m_Play) m_Play = GetObject().Find("play");
  // Taken once, so that a tap in the middle of a squash does not leave the picture flat.
  _restScale = m_Play->LocalScale();
}

bool ButtonScript::IsAnimated() const { return m_SceneNumber == kAnimatedAttraction; }

void ButtonScript::Activate(bool active) {
  if (playButton) playButton->SetActive(active);
  isActive = active;
}

// An attraction that is activated while the finger is already down does not answer that tap.
void ButtonScript::OnPress(const Touch&) { isDown = isActive; }

void ButtonScript::OnClick(const Touch&) {
  if (!isActive || !isDown) return;
  if (IsAnimated()) React(*m_SkeletonAnimation);
  // The skeleton has reacted by now even if no ticket is left. The squash needs a ticket, unless
  // this is a gold game.
  if (isGoldGame || DataScript::Instance()->GetAllTicketsCount() > 0) PlayGame();
}

void ButtonScript::OnRelease(const Touch&) { isDown = false; }

void ButtonScript::PlayGame() {
  const auto recover = [this] { ScaleTo(m_Play, _restScale, kRecoverSeconds); };
  // A squash or recovery still under way would pull at the same scale as the new one.
  Tweens::Of(m_Play).Kill();
  ScaleTo(m_Play, _restScale * kSquash, kSquashSeconds).OnComplete({this, recover});
  QEL::AudioController::PlaySound("Button - Click");
}

void IceCreameButton::Validate() const { RequireReaction(*m_SkeletonAnimation); }

void IceCreameButton::OnClick(const Touch&) { React(*m_SkeletonAnimation); }

}  // namespace Game::Map
