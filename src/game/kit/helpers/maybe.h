#pragma once

/// Steps that are skipped for an empty reference, pointer or optional.
namespace Monad::Maybe {

template <class T>
bool ReturnSuccess(const T& input) {
  return static_cast<bool>(input);
}

/// Calls the action with the input if there is one, and hands the input on.
template <class T, class Function>
T Do(T input, Function action) {
  if (input) action(input);
  return input;
}

/// The input if it passes the test, and otherwise nothing.
template <class T, class Predicate>
T If(T input, Predicate passes) {
  return input && passes(input) ? input : T{};
}

/// What the function makes of the input, or without one the fall-back.
template <class T, class Function, class Result>
Result With(const T& input, Function function, Result failureValue) {
  return input ? function(input) : failureValue;
}

}  // namespace Monad::Maybe
