#include "engine/core/global.h"

#include <vector>

namespace engine::detail {
namespace {

constinit std::vector<void (*)()> releases;

}  // namespace

void OnAppEnd(void (*release)()) { releases.push_back(release); }

void ReleaseGlobals() {
  // A destructor may bring another global back; that one is then released in its turn.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace engine::detail
