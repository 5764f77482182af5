#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Game::Scripts::Observable {

template <class T>
class IReadOnlyValue {
 public:
  virtual ~IReadOnlyValue() = default;
  virtual const T& Value() const = 0;
};

template <class T>
class IReadOnlyValueWithNotifier : public virtual IReadOnlyValue<T> {
 public:
  /// Raised with the new value, after it was stored.
  virtual engine::Event<T>& OnChanged() = 0;
};

template <class T>
class IReadWriteValue : public virtual IReadOnlyValue<T> {
 public:
  virtual void SetValue(T value) = 0;
};

template <class T>
class IObservableValue : public IReadOnlyValueWithNotifier<T>, public IReadWriteValue<T> {};

/// A value that tells of each change. Setting the same value again is none.
template <class T>
class ObservableValue : public IObservableValue<T> {
 public:
  explicit ObservableValue(T value = {}) : _value(std::move(value)) {}

  const T& Value() const override { return _value; }
  void SetValue(T value) override {
    if (value == _value) return;
    _value = std::move(value);
    _onChanged.Raise(_value);
  }
  engine::Event<T>& OnChanged() override { return _onChanged; }

 private:
  T _value;
  engine::Event<T> _onChanged;
};

/// One that stays within 0 to 1.
class FloatClamped01ObservableValue final : public ObservableValue<float> {
 public:
  explicit FloatClamped01ObservableValue(float value = 0) : ObservableValue(engine::Clamp01(value)) {}

  void SetValue(float value) override { ObservableValue::SetValue(engine::Clamp01(value)); }
};

}  // namespace Game::Scripts::Observable
