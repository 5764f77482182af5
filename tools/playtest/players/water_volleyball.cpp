#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/water-volleyball/water_volleyball_controller.h"
#include "playtest/players/players.h"
#include "playtest/sight.h"

namespace playtest {

using namespace engine;
using WaterVolleyball::Ball;
using WaterVolleyball::WaterVolleyballController;

namespace {

/// The height at which Nombo meets the ball: where a falling ball first touches the top of its reach.
constexpr float kMeetingHeight = -0.1f;
constexpr float kCloseEnough = 0.3f;
/// The longest that a child keeps a finger on an arrow.
constexpr float kLongestHold = 3;

/// Where a ball in flight comes down to the height, or nothing if it is not falling there.
std::optional<float> LandingX(const Rigidbody& ball, float height) {
  const Vec2 place = ball.Position();
  const Vec2 velocity = ball.Velocity();
  const float gravity = glm::length(Physics::kUsualGravity);
  // place.y + vy t - g t² / 2 = height
  const float discriminant = velocity.y * velocity.y + 2 * gravity * (place.y - height);
  if (discriminant < 0) return std::nullopt;
  const float time = (velocity.y + std::sqrt(discriminant)) / gravity;
  return place.x + velocity.x * time;
}

/// Holds an arrow for a while, whatever the ball does, as a small child who has just found the buttons.
Routine Fidget(Child& child) {
  const Ref<Object> arrow = Stage::Find(child.Whim().Value() < 0.5f ? "LeftButton" : "RightButton");
  if (!arrow) co_return;
  child.Press(TouchPoint(*arrow));
  co_await Seconds(child.Whim().Range(0.2f, 1.5f));
  child.Release();
}

/// Holds the arrow towards the goal until Nombo is there, the ball has gone by, or the child's patience ends.
Routine Walk(Child& child, Ref<Rigidbody> nombo, Ref<Rigidbody> ball, float goal) {
  const bool left = goal < nombo->Position().x;
  const Ref<Object> arrow = Stage::Find(left ? "LeftButton" : "RightButton");
  if (!arrow) co_return;
  child.Press(TouchPoint(*arrow) + Vec2(child.Whim().Range(-20.f, 20.f), child.Whim().Range(-20.f, 20.f)));
  for (float held = 0; held < kLongestHold; held += Time::Delta()) {
    co_await NextFrame();
    if (!nombo || !ball) break;
    const float x = nombo->Position().x;
    if ((left ? x <= goal + kCloseEnough : x >= goal - kCloseEnough) || ball->Velocity().x >= 0) break;
  }
  child.Release();
}

}  // namespace

Routine PlayWaterVolleyball(Child& child) {
  const auto match = Stage::FindAll<WaterVolleyballController>().front();
  const auto ball = Stage::FindAll<Ball>().front();
  const Ref<Rigidbody> ballBody = ball->GetObject().Get<Rigidbody>();
  const Ref<Rigidbody> nombo = Stage::Find("Player")->Get<Rigidbody>();

  while (match && !match->IsWindowShowed()) {
    co_await NextFrame();
    // While the ball goes away, a clumsy child plays with the arrows.
    if (!ball->CanBePushed() || ballBody->Velocity().x >= 0 || ball->IsPlayerBall()) {
      if (child.Whim().Value() < 0.01f && child.Blunders()) co_await Fidget(child);
      continue;
    }
    // A ball in flight leaves no time to ponder: the child only looks up at it, and the clumsy one goes wrong.
    co_await RealSeconds(child.Whim().Range(0.2f, 0.6f));
    if (!match || match->IsWindowShowed() || ballBody->Velocity().x >= 0) continue;
    const std::optional<float> landing = LandingX(*ballBody, kMeetingHeight);
    if (!landing) continue;
    // A clumsy child runs the wrong way, or too far.
    const float goal = child.Blunders() ? *landing + child.Whim().Range(-1.5f, 1.5f) : *landing;
    if (std::abs(goal - nombo->Position().x) > kCloseEnough) co_await Walk(child, nombo, ballBody, goal);
    while (match && ball->CanBePushed() && ballBody->Velocity().x < 0) co_await NextFrame();
  }
  // An OK before the verdict is not heard, so a quick child taps again.
  while (!Game::FinishController::Instance()->IsFinishing()) {
    co_await child.Think();
    if (const Ref<Object> ok = Stage::Find("Window/Ok")) co_await child.TapOn(ok);
  }
  while (true) co_await child.TapWhenShown("Continue");
}

}  // namespace playtest
