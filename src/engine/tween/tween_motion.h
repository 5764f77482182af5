#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

/// What a tween changes. The tween itself keeps the time.
class TweenMotion {
 public:
  struct Moment {
    float progress = 0;  ///< eased; 0 at the start and 1 at the end
    int increments = 0;  ///< how many incremental loops lie behind
    bool quiet = false;  ///< it jumped here, so the calls on the way are left out
  };

  virtual ~TweenMotion() = default;

  /// Takes the start value, and answers the length of the way.
  virtual float Begin(bool /*relative*/) { return 0; }
  virtual void Show(const RunningTween& /*tween*/, Moment /*moment*/) {}
  /// Before a loop that starts over.
  virtual void Rewind() {}
};

/// Starts a tween of a motion. With a target that is gone, the handle is empty.
Tween StartTween(AnyOwner target, std::unique_ptr<TweenMotion> motion, float seconds);

/// Carries a number, vector or colour from its present value to another.
template <class T>
class PropertyMotion final : public TweenMotion {
 public:
  PropertyMotion(std::function<T()> get, std::function<void(T)> set, T to)
      : _get(std::move(get)), _set(std::move(set)), _given(to) {}

  float Begin(bool relative) override {
    _from = _get();
    _to = relative ? _from + _given : _given;
    const T way = _to - _from;
    if constexpr (std::same_as<T, Color>) {
      return std::hypot(std::hypot(way.r, way.g, way.b), way.a);
    } else {
      return glm::length(way);
    }
  }

  void Show(const RunningTween&, Moment moment) override {
    const float progress = moment.progress + static_cast<float>(moment.increments);
    _set(progress == 1 ? _to : LerpUnclamped(_from, _to, progress));
  }

 private:
  std::function<T()> _get;
  std::function<void(T)> _set;
  T _given;
  T _from{};
  T _to{};
};

/// Tweens any value of `target` through two functions, which are called only while the target exists.
template <class T>
Tween PropertyTo(AnyOwner target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
  return StartTween(target, std::make_unique<PropertyMotion<T>>(std::move(get), std::move(set), to), seconds);
}

/// Tweens a value through its accessors: `PropertyTo(water, &Water::Speed, &Water::SetSpeed, 0.f, 2)`.
template <class Target, class Getter, class Setter, class T>
  requires std::is_member_function_pointer_v<Getter>
Tween PropertyTo(Ref<Target> target, Getter get, Setter set, T to, float seconds) {
  return PropertyTo(
      target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, to,
      seconds);
}

}  // namespace engine
