/*
 * Keeps two kinds of figure moving without any tap. The coaster's riders change their drawing
 * order at events of their own clip, while a child goes round in a circle: PlayLater waits and
 * starts "Playing", whose end brings back "Idle" and the next PlayLater.
 */
#include "game/flow/map/park_life.h"

#include "engine/engine.h"

using namespace engine;

namespace Game::Map {
namespace {

// The track's own order lies between the two.
constexpr int kBehindTrack = 1;
constexpr int kBeforeTrack = 3;

/// The events at which a rider comes round to the front, and goes round to the back.
struct Turns {
  const char* down;
  const char* up;
};

constexpr Turns kRiderOne{"YellowWaterSlideDown", "YellowWaterSlideUp"};
constexpr Turns kRiderTwo{"ShodiLRDown", "ShodiLRUp"};

void SortAtTurns(Component& owner, Ref<SkeletonAnimation> rider, Turns turns) {
  // Rider and names are captured by value, since the handler outlives this call.
  const auto sort = [rider, turns](std::string_view event) {
    // The same events in another clip leave the order as it is.
    if (rider->AnimationName() != "Idle") return;
    if (event == turns.down) rider->SetOrder(kBeforeTrack);
    if (event == turns.up) rider->SetOrder(kBehindTrack);
  };
  rider->OnEvent().Add({&owner, sort});
}

}  // namespace

void RollerCoasterButton::Describe(Fields& fields) {
  fields.Required("characterOne", m_CharacterOne);
  fields.Required("characterTwo", m_CharacterTwo);
}

void RollerCoasterButton::Validate() const {
  // A missing event would otherwise go unnoticed and leave the rider on one side of the track.
  m_CharacterOne->RequireEvents("Idle", {kRiderOne.down, kRiderOne.up});
  m_CharacterTwo->RequireEvents("Idle", {kRiderTwo.down, kRiderTwo.up});
}

void RollerCoasterButton::Start() {
  SortAtTurns(*this, m_CharacterOne, kRiderOne);
  SortAtTurns(*this, m_CharacterTwo, kRiderTwo);
}

void KidController::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", m_SkeletonAnimation);
  fields.Required("minRestart", m_MinRestart);
  fields.Required("maxRestart", m_MaxRestart);
}

void KidController::Start() {
  m_SkeletonAnimation->OnComplete().Add({this, &KidController::OnComplete});
  StartRoutine(PlayLater());
}

void KidController::OnComplete(std::string_view clip) {
  // "Idle" plays once and may end during the wait. Without this test its end would start a second
  // timer.
  if (clip != "Playing") return;
  m_SkeletonAnimation->SetAnimation(0, "Idle", false);
  StartRoutine(PlayLater());
}

Routine KidController::PlayLater() {
  // Drawn afresh for each round, so the pauses differ.
  co_await Seconds(Random().Range(m_MinRestart, m_MaxRestart));
  m_SkeletonAnimation->SetAnimation(0, "Playing", false);
}

}  // namespace Game::Map
