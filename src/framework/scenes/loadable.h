#pragma once

#include <string>

#include "engine/core/routine.h"

namespace QEL {

/// Work that a transition can wait for behind its fade. It is held by `std::shared_ptr`.
class ILoadable {
 public:
  virtual ~ILoadable() = default;

  virtual std::string Identifier() const = 0;
  virtual bool IsDone() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// How much has been downloaded, for the player to read; empty when there is nothing to tell.
  virtual std::string GetProgressBytesString() const { return ""; }

  /// The routine that does the work or waits for it; it may be an empty one.
  virtual engine::Routine GetEnumerator() = 0;
  /// Gives the work up.
  virtual void Dispose() {}
};

}  // namespace QEL
