#pragma once

#include <cstdint>
#include <vector>

namespace engine {
namespace detail {

/// The present generation of every owner slot. It moves on when the slot's owner ends.
extern std::vector<uint32_t> ownerGenerations;

}  // namespace detail

/// Names one owner for good: it never comes to mean another. It may be copied on any thread.
struct OwnerId {
  uint32_t slot = 0;  ///< counted from 1; slot 0 holds "nobody" and `kForever`
  uint32_t generation = 0;

  /// Whether the owner still exists. Main thread only.
  bool IsAlive() const { return slot == 0 ? generation != 0 : detail::ownerGenerations[slot - 1] == generation; }

  bool operator==(const OwnerId&) const = default;
};

/// The owner of what may run for as long as the app does. Such a callback must not capture anything that can end.
inline constexpr OwnerId kForever{0, 1};

/// Something that a `Ref` can point to, and with which callbacks, routines and tweens end.
/// Objects and components are owners; a plain class becomes one by deriving from this. Main thread only.
class Owner {
 public:
  Owner();
  virtual ~Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  OwnerId Id() const { return _id; }

 protected:
  /// Empties every reference and ends everything owned, ahead of the destructor.
  void Expire();

 private:
  OwnerId _id;
};

}  // namespace engine
