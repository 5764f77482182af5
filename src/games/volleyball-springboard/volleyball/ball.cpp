/*
 * Moves the ball along tweened curves, with a shadow, a spin and a trail of dots drawn ahead of
 * it. Flight replaces the tween under way, OnFlightUpdate keeps scale, shadow and draw order in
 * step with the position, and OnFlightComplete hands the ball to the target's CatchBall. Fall uses
 * the same _sequence slot, so a flight and a fall never run together. TrackPoller lends out dots
 * and takes them all back in HideAll.
 */
#include "games/volleyball-springboard/volleyball/ball.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "games/volleyball-springboard/volleyball/match.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr int kDots = 30;
constexpr int kDotOrder = 50;
constexpr float kKofStep = 0.001f;
constexpr float kRise = 2;
constexpr float kRunnerSeconds = 0.5f;
constexpr float kSpinStep = 3;
constexpr float kNearTarget = 40;
constexpr float kFallPower = 1;
constexpr int kFallHops = 3;
constexpr float kFallSeconds = 1.2f;
constexpr int kNearOrder = 40;
constexpr int kFarOrder = 15;

Vec3 WorldPoint(const Object& object) { return {object.Position(), object.Depth()}; }

}  // namespace

TrackPoller::TrackPoller(Asset<Picture> sprite, Ref<Object> parent, int count)
    : _trackSprite(std::move(sprite)), _parent(parent) {
  for (int i = 0; i < count; ++i) _notUseTrackStack.push_back(NewTrack());
}

Ref<SpriteRenderer> TrackPoller::NewTrack() {
  const auto object = Object::Create("TrackDot", _parent);
  auto dot = object->Add<SpriteRenderer>(_trackSprite);
  dot->SetOrder(kDotOrder);
  dot->SetEnabled(false);
  _allTrackList.push_back(dot);
  return dot;
}

void TrackPoller::SetTeackInPos(Vec2 position) {
  Ref<SpriteRenderer> dot;
  while (!dot && !_notUseTrackStack.empty()) {
    dot = _notUseTrackStack.front();
    _notUseTrackStack.pop_front();
  }
  if (!dot) dot = NewTrack();
  dot->GetObject().SetPosition(position);
  dot->SetEnabled(true);
}

void TrackPoller::HideAll() {
  for (const auto& dot : _allTrackList) {
    if (!dot) continue;
    dot->SetEnabled(false);
    // A dot that is still idle is not queued again; otherwise calling HideAll twice would lend the
    // same dot out for two places.
    if (std::ranges::find(_notUseTrackStack, dot) == _notUseTrackStack.end()) _notUseTrackStack.push_back(dot);
  }
}

void Ball::Describe(Fields& fields) {
  fields.Required("speed", Speed);
  fields.Required("dot", DatSprite);
  fields.Required("shadow", _shadow);
}

void Ball::Validate() const {
  if (Speed <= 0) throw std::runtime_error("the ball's 'speed' must be more than 0");
  if (const auto animator = Get<Animator>()) animator->RequireStates({"ball_rotate", "rebound"});
}

void Ball::Awake() {
  _animator = Get<Animator>();
  _renderer = GetObject().GetInChildren<SpriteRenderer>(Search::All);
  // The runner's object sits beside the ball, not under it, so it can move ahead on its own; that
  // is also why OnDestroy must destroy it separately.
  targeTransform = Object::Create("BallTwo", GetObject().Parent());
  _tracker = TrackPoller(DatSprite, GetObject().Parent(), kDots);
  _shadowOffset = {0, -1};
}

void Ball::OnDestroy() {
  if (targeTransform) Destroy(targeTransform);
}

void Ball::SetPosition(Vec3 position) {
  GetObject().SetPosition(Vec2(position));
  GetObject().SetDepth(position.z);
  if (_shadow) _shadow->GetObject().SetPosition({position.x, position.y + _shadowOffset.y});
}

// The raw time is shortened by a factor that depends on its band: 0.9 * 5 = 4.5 lies between 4 and
// 5 and becomes 2.7. A longer flight can therefore take less time, as 3.9 becomes 2.73.
float Ball::FlightTime(float timeKof, float distance) {
  float t = timeKof * distance;
  if (t > 2 && t < 3) {
    t *= 0.8f;
  } else if (t > 3 && t < 4) {
    t *= 0.7f;
  } else if (t > 4 && t < 5) {
    t *= 0.6f;
  } else if (t > 5 && t < 10) {
    t *= 0.5f;
  }
  return t;
}

float Ball::ShadowY(Vec2 start, Vec2 target, float x) {
  // Straight down there is no slope to follow: the shadow waits where the ball will land.
  if (std::abs(target.x - start.x) < 1e-4f) return target.y;
  // Plain linear interpolation by x: from (0, 0) to (4, 2), x = 1 gives a height of 0.5.
  return start.y + (x - start.x) * (target.y - start.y) / (target.x - start.x);
}

Tween Ball::DOJumpIn(Ref<Object> from, Vec3 to, float powerUp, float time) {
  const Vec3 start = WorldPoint(*from);
  // The middle point is the average of both ends, raised by half of powerUp: from (0, 0) to (4, 0)
  // with powerUp 2 it is (2, 1). Depth is averaged too, so the ball's size changes along the way.
  const Vec3 middle = ((start + to) + Vec3(0, powerUp, 0)) * 0.5f;
  return MoveAlong(from, std::vector<Vec3>{middle, to}, time, PathType::CatmullRom).SetEase(Ease::Linear);
}

void Ball::HoldIfHeld(const Tween& tween) {
  // A tween made while a hold stands begins at rest, since Pause could only stop the tweens that
  // existed when it was called.
  if (IsHeld()) tween.Pause();
}

void Ball::Flight(Ref<Player> target, std::vector<Efects> efects) {
  if (!target || !target->TargetPos) return;
  if (_animator) _animator->Play("ball_rotate");
  _target = target;
  _falling = false;
  if (target->IsHoax) target->BallSelect();
  _rememberedFamily = target.As<ZafisFamilyMember>();

  const Vec3 goal = WorldPoint(*target->TargetPos);
  // Depth counts in the distance. The factor drops by 0.001 with each flight, from 0.9 for the
  // first to 0.8 after a hundred, so the raw time shrinks as play goes on.
  const float t = FlightTime(_timeKof, glm::distance(WorldPoint(GetObject()), goal));
  _timeKof -= kKofStep;

  _spin.Kill();
  const float angle = GetObject().Rotation();
  _spin = Sequence(this)
              .Append(RotateTo(GetObject(), angle + 90, kSpinStep, Turn::Full).SetEase(Ease::Linear))
              .Append(RotateTo(GetObject(), angle + 180, kSpinStep, Turn::Full).SetEase(Ease::Linear))
              .Append(RotateTo(GetObject(), angle + 270, kSpinStep, Turn::Full).SetEase(Ease::Linear))
              .Append(RotateTo(GetObject(), angle + 350, kSpinStep, Turn::Full).SetEase(Ease::Linear))
              .SetLoops(kEndless);
  HoldIfHeld(_spin);

  if (std::ranges::find(efects, Efects::Tracker) != efects.end() && targeTransform) {
    targeTransform->SetPosition(Position());
    targeTransform->SetDepth(GetObject().Depth());
    _runner.Kill();
    // The runner covers the same curve in half a second, whatever the ball's own time, and each
    // update leaves a dot at its position.
    _runner = DOJumpIn(targeTransform, goal, kRise, kRunnerSeconds).OnUpdate({this, [this] {
                                                                                if (targeTransform)
                                                                                  _tracker.SetTeackInPos(
                                                                                      targeTransform->Position());
                                                                              }});
  }

  _sequence.Kill();
  _start = Position();
  _sequence = DOJumpIn(GetObject(), goal, kRise, t / Speed)
                  .OnUpdate({this, &Ball::OnFlightUpdate})
                  .OnComplete({this, &Ball::OnFlightComplete});
  HoldIfHeld(_sequence);
}

void Ball::OnFlightUpdate() {
  const float z = GetObject().LocalDepth();
  GetObject().SetLocalScale(Vec2(z));
  if (_shadow && _target && _target->TargetPos) {
    const float x = Position().x;
    _shadow->GetObject().SetPosition({x, ShadowY(_start, _target->TargetPos->Position(), x) + _shadowOffset.y});
  }
  if (_renderer) {
    if (z > 0.75f) {
      _renderer->SetOrder(kNearOrder);
    } else if (z > 0.5f) {
      _renderer->SetOrder(kFarOrder);
    }
  }
  if (_target && _target->TargetPos && glm::distance(Position(), _target->TargetPos->Position()) < kNearTarget &&
      (_target->IsHoax || _target->State == PlayerState::Active)) {
    _target->PlayCatchAnim();
  }
}

void Ball::OnFlightComplete() {
  if (_rememberedFamily) _rememberedFamily->HideHighlight();
  _spin.Kill();
  _tracker.HideAll();
  // The target is cleared before CatchBall, and the old spin and dots are already gone. If the
  // catch starts a new Flight at once, nothing here wipes out the target, spin or dots of that
  // flight.
  const auto target = std::exchange(_target, nullptr);
  if (target) target->CatchBall(Ref<Ball>(this));
  if (_renderer) _renderer->SetColor(kWhite);
}

void Ball::Fall(Ref<Object> targetPos, Action onCmplite) {
  if (!targetPos) return;
  _falling = true;
  _start = Position();
  const Vec2 goal = targetPos->Position();
  _sequence.Kill();
  _sequence = JumpTo(GetObject(), goal, kFallPower, kFallHops, kFallSeconds)
                  .OnUpdate({this,
                             [this, goal] {
                               if (_shadow)
                                 _shadow->GetObject().SetPosition({Position().x, ShadowY(_start, goal, Position().x)});
                             }})
                  .OnComplete(std::move(onCmplite));
  HoldIfHeld(_sequence);
}

void Ball::Stop() {
  _sequence.Kill();
  _runner.Kill();
  _spin.Kill();
  _tracker.HideAll();
  _target = nullptr;
  _falling = false;
}

void Ball::Pause(Hold hold) {
  // Each hold has its own bit, Panel 1 and Hand 2. With both set _holds is 3; Restore for the
  // panel leaves 2, so the ball stays still until the hand lets go too.
  _holds |= Bit(hold);
  // The dots of the way ahead still run out: they show where the ball will go.
  _sequence.Pause();
  _spin.Pause();
}

void Ball::Restore(Hold hold) {
  _holds &= ~Bit(hold);
  if (IsHeld()) return;
  _sequence.Play();
  _spin.Play();
}

}  // namespace Volleyball
