#pragma once

#include "engine/tween/tween.h"

namespace engine {

/// A tween made of others, laid out in time. Set each one up before adding it; from then on the sequence keeps its
/// time. One whose target is gone is left out. An incremental loop restarts.
///
///     Sequence(this).Append(MoveTo(ball, net, 1)).Join(ScaleTo(ball, 2, 1)).AppendCall({this, &Match::Score});
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// Starts a sequence that ends with its owner.
  explicit Sequence(AnyOwner owner);

  /// Plays it after all that was added so far.
  Sequence Append(const Tween& tween) const;
  /// Plays it together with what was appended last.
  Sequence Join(const Tween& tween) const;
  /// Plays it so many seconds after the start.
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCall(Action action) const;
  Sequence InsertCall(float time, Action action) const;
};

}  // namespace engine
