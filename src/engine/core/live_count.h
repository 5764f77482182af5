#pragma once

#include <atomic>

namespace engine {

/// Counts the instances of a type that are alive, so that a long play can tell what outlives the scene that made it.
/// The type derives from `LiveCounted<Itself>`; any thread may make and end them.
template <class T>
class LiveCounted {
 public:
  static int LiveCount() { return Count().load(std::memory_order_relaxed); }

 protected:
  LiveCounted() { Count().fetch_add(1, std::memory_order_relaxed); }
  LiveCounted(const LiveCounted& /*other*/) : LiveCounted() {}
  LiveCounted& operator=(const LiveCounted& /*other*/) = default;
  ~LiveCounted() { Count().fetch_sub(1, std::memory_order_relaxed); }

 private:
  static std::atomic<int>& Count() {
    static std::atomic<int> count;
    return count;
  }
};

}  // namespace engine
