/*
 * Plays other tweens as the parts of one. A sequence is an ordinary tween whose motion turns
 * progress into a time and moves each part to that time less the part's start. Adding a part takes
 * it out of the general update and stretches the sequence's duration to cover it. Append, Join and
 * the call variants all come down to Insert.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <ranges>

#include "engine/tween/running_tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

class SequenceMotion final : public TweenMotion {
 public:
  double lastAppended = 0;
  double length = 0;

  void Add(double time, std::shared_ptr<RunningTween> tween) {
    // The part's own delay becomes part of its start: added at 1 with a delay of 0.5 and a length
    // of 2, it runs from 1.5 to 3.5. Parts with equal starts keep the order they were added in.
    const double start = time + tween->settings.delay;
    length = std::max(length, start + tween->Nest());
    _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, std::move(tween)});
  }

  void Show(const RunningTween& sequence, Moment moment) override {
    // At the end the time is endless, so rounding cannot leave a part just short of its own end.
    const double time = moment.progress >= 1 ? kInfinity : moment.progress * length;
    if (time < std::exchange(_time, time)) return RewindTo(time);
    // By index and by value, since a callback may add to this sequence.
    for (size_t i = 0; i < _parts.size() && _parts[i].start <= time && sequence.IsActive(); ++i) {
      const Part part = _parts[i];
      part.tween->PlayTo(time - part.start, moment.quiet);
    }
  }

  void Rewind() override {
    _time = 0;
    RewindTo(-1);
  }

 private:
  struct Part {
    double start;
    std::shared_ptr<RunningTween> tween;
  };

  void RewindTo(double time) const {
    // Last part first, so where several change the same value, the earliest one has the last word.
    for (const Part& part : std::vector(_parts.rbegin(), _parts.rend())) part.tween->RewindTo(time - part.start);
  }

  std::vector<Part> _parts;  // by their start
  double _time = 0;
};

SequenceMotion& MotionOf(const RunningTween& sequence) { return static_cast<SequenceMotion&>(sequence.Motion()); }

}  // namespace

Sequence::Sequence(AnyOwner owner) : Tween(StartTween(owner, std::make_unique<SequenceMotion>(), 0)) {
  // Progress stands for time here, so any other ease would bend the pace of all parts.
  SetEase(Ease::Linear);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto sequence = Lock();
  const auto part = tween.Lock();
  // Without its sequence the tween would otherwise run by itself.
  if (!sequence) tween.Kill();
  if (!sequence || !part) return *this;
  if (part == sequence) throw std::logic_error("a sequence cannot be part of itself");
  MotionOf(*sequence).Add(time, part);
  sequence->settings.duration = static_cast<float>(MotionOf(*sequence).length);
  return *this;
}

// The empty interval moves lastAppended to the present end, and Join inserts there. After 1 second
// of parts, an appended tween starts at 1, and so does one joined to it.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = Lock();
  return Insert(sequence ? static_cast<float>(MotionOf(*sequence).lastAppended) : 0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = Lock()) {
    SequenceMotion& motion = MotionOf(*sequence);
    // Taken before the interval is added: at length 2, after an interval of 1, Join starts at 2
    // and Append at 3.
    motion.lastAppended = motion.length;
    motion.length += std::max(seconds, 0.f);
    sequence->settings.duration = static_cast<float>(motion.length);
  }
  return *this;
}

Sequence Sequence::AppendCall(Action action) const { return Append(DelayedCall(0, std::move(action))); }

Sequence Sequence::InsertCall(float time, Action action) const {
  return Insert(time, DelayedCall(0, std::move(action)));
}

}  // namespace engine
