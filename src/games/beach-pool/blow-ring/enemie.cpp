/*
 * Plays a rival by pumping its racer in bursts of random length. FixedUpdate pumps while
 * canBeTapped allows it; after the burst the ring's own release follows, and the racer's stop
 * event allows the next one. An explosion resets the whole cycle.
 */
#include "games/beach-pool/blow-ring/enemie.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"

namespace BlowScaper {

using namespace engine;

namespace {

constexpr float kQuickestTap = 0.01f;
// Must stay well below the racer's outflateTime, 0.4 by default, or the ring would let go between
// two pumps of one burst.
constexpr float kSlowestTap = 0.1f;

}  // namespace

void Enemie::Describe(Fields& fields) {
  fields.Optional("maxTapCount", maxTapCount);
  fields.Optional("minTapCount", minTapCount);
}

// The racer is taken here, before anything listens to it.
void Enemie::OnEnable() {
  if (!person) person = Get<BlowCircleCharacter>();
  if (!person) return;
  person->OnOutflate().Add({this, &Enemie::OnOutflate});
  person->OnStop().Add({this, &Enemie::OnStop});
  person->OnExplode().Add({this, &Enemie::OnExplode});
}

void Enemie::OnDisable() {
  if (!person) return;
  person->OnOutflate().Remove({this, &Enemie::OnOutflate});
  person->OnStop().Remove({this, &Enemie::OnStop});
  person->OnExplode().Remove({this, &Enemie::OnExplode});
}

void Enemie::Start() {
  if (!person) throw std::runtime_error("a rival needs a racer on its object");
  DrawTapCount();
}

void Enemie::DrawTapCount() { generatedTapCount = Random().Range(minTapCount, maxTapCount); }

// Holds still until the player's first release has ended the tutorial.
void Enemie::FixedUpdate() {
  const auto controller = BlowScaperSceneController::Instance();
  if (!person->CanBeScaled() || !BlowScaperSceneController::IsStart() || person->IsFinished() || !controller ||
      controller->IsTutorial())
    return;

  if (currentTapCount >= generatedTapCount) {
    // With a count of 5, the step after the fifth pump lands here. Killing a pause that is still
    // running leaves canBeTapped false, so no pump follows until OnStop or ReArm.
    tapCooldown.Kill();
    currentTapCount = 0;
  } else if (canBeTapped) {
    ++currentTapCount;
    person->AddScale();
    canBeTapped = false;
    tapCooldown = DelayedCall(Random().Range(kQuickestTap, kSlowestTap), {this, [this] { canBeTapped = true; }});
  }
}

void Enemie::OnOutflate() {
  tapCooldown.Kill();
  canBeTapped = false;
  DrawTapCount();
}

void Enemie::OnStop() { canBeTapped = true; }

// An explosion takes away the release that the pumps were waiting for, so the pumping starts afresh.
void Enemie::OnExplode() { ReArm(); }

void Enemie::ReArm() {
  tapCooldown.Kill();
  currentTapCount = 0;
  canBeTapped = true;
  DrawTapCount();
}

}  // namespace BlowScaper
