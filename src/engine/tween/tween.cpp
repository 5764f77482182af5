/*
 * Passes calls on a weak handle to the tween behind it. Setters go through With and the other
 * calls through Lock, so once the tween has ended they change nothing and answer false or 0.
 * Settings are plain values that the tween reads when it needs them, which decides how late a
 * change still counts. The group functions collect handles from the shared list and repeat a call
 * on each.
 */
#include "engine/tween/tween.h"

#include "engine/tween/running_tween.h"

namespace engine {

// The share given back keeps the tween alive while the caller uses it, even if a callback kills it
// meanwhile.
std::shared_ptr<RunningTween> Tween::Lock() const {
  auto tween = _tween.lock();
  return tween && tween->IsActive() ? tween : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto tween = Lock()) change(tween->settings);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenSettings& settings) { settings.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenSettings& settings) { settings.ease = std::move(curve); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenSettings& settings) {
    // Any negative count means endless, and 0 is raised to 1.
    settings.loops = count < 0 ? kEndless : std::max(count, 1);
    settings.loopType = type;
  });
}

// Read while the tween has not started, or when it is added to a sequence; later changes have no
// effect.
Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenSettings& settings) { settings.delay = std::max(seconds, 0.f); });
}

// Read when the tween begins, as is the relative flag, so both have to be set before then.
Tween Tween::SetSpeedBased(bool speedBased) const {
  return With([&](TweenSettings& settings) { settings.speedBased = speedBased; });
}

Tween Tween::SetRelative(bool relative) const {
  return With([&](TweenSettings& settings) { settings.relative = relative; });
}

Tween Tween::SetClock(Clock clock) const {
  return With([&](TweenSettings& settings) { settings.clock = clock; });
}

// The scale applies to the delay too: at 2, a delay of 1 second passes in half a second. At 0 the
// tween stands still but stays active.
Tween Tween::SetTimeScale(float scale) const {
  return With([&](TweenSettings& settings) { settings.timeScale = std::max(scale, 0.f); });
}

Tween Tween::SetId(int id) const {
  return With([&](TweenSettings& settings) { settings.id = id; });
}

Tween Tween::SetOwner(AnyOwner owner) const {
  return With([&](TweenSettings& settings) { settings.owner = owner; });
}

Tween Tween::OnStart(Action action) const {
  return With([&](TweenSettings& settings) { settings.onStart = action; });
}

Tween Tween::OnPlay(Action action) const {
  return With([&](TweenSettings& settings) { settings.onPlay = action; });
}

Tween Tween::OnPause(Action action) const {
  return With([&](TweenSettings& settings) { settings.onPause = action; });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](TweenSettings& settings) { settings.onUpdate = action; });
}

Tween Tween::OnStepComplete(Action action) const {
  return With([&](TweenSettings& settings) { settings.onStepComplete = action; });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
  return With([&](TweenSettings& settings) { settings.onWaypoint = callback; });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](TweenSettings& settings) { settings.onComplete = action; });
}

Tween Tween::OnKill(Action action) const {
  return With([&](TweenSettings& settings) { settings.onKill = action; });
}

void Tween::Pause() const {
  if (const auto tween = Lock()) tween->Pause();
}

void Tween::Play() const {
  if (const auto tween = Lock()) tween->Play();
}

void Tween::Kill(Ending ending) const {
  if (const auto tween = Lock()) tween->Kill(ending);
}

bool Tween::IsPlaying() const {
  const auto tween = Lock();
  return tween && !tween->IsPaused();
}

// Before a speed-based tween has been measured, this is still its speed; beginning it, or adding
// it to a sequence, puts the seconds in its place.
float Tween::Duration() const {
  const auto tween = Lock();
  return tween ? tween->settings.duration : 0;
}

// The handle is copied but stays weak, so waiting does not keep the tween alive. A paused tween is
// still waited for.
Wait Tween::operator co_await() const {
  return While([tween = *this] { return tween.IsActive(); });
}

template <class Test>
Tweens Tweens::Where(Test test) {
  Tweens found;
  for (const auto& tween : RunningTween::All()) {
    // A tween just put into a sequence stays in the list until the end of the next update, so it
    // has to be left out here.
    if (tween->IsActive() && !tween->IsNested() && test(tween->settings)) found._tweens.emplace_back(tween);
  }
  return found;
}

Tweens Tweens::All() {
  return Where([](const TweenSettings&) { return true; });
}

Tweens Tweens::Of(AnyOwner target) {
  return Where([&](const TweenSettings& settings) { return settings.target == target || settings.owner == target; });
}

Tweens Tweens::WithId(int id) {
  // A tween without an id matches no number, not even 0.
  return Where([&](const TweenSettings& settings) { return settings.id == id; });
}

// A callback may overwrite the variable that holds this group, so each walks a copy.

void Tweens::Pause() const {
  // A tween that ends during the walk leaves an empty handle, which ignores the call.
  for (const Tween& tween : std::vector(_tweens)) tween.Pause();
}

void Tweens::Play() const {
  for (const Tween& tween : std::vector(_tweens)) tween.Play();
}

void Tweens::Kill(Ending ending) const {
  for (const Tween& tween : std::vector(_tweens)) tween.Kill(ending);
}

}  // namespace engine
