#include "game/kit/ambience/visitor.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game::Ambience {
namespace {

/// The walk covers 1.6 units a second on thighs 0.25 long, and longer legs cover more in step.
constexpr float kThighsPerSecond = 1.6f / 0.25f;
// Beyond these it would no longer look like walking.
constexpr float kSlowestPace = 0.5f;
constexpr float kFastestPace = 2.5f;

}  // namespace

void RequireSkins(const engine::SkeletonAnimation& skeleton, const Skins& skins) {
  CheckSkins(skeleton, skins);
  skeleton.RequireSkins(skins);
}

void CheckSkins(const engine::SkeletonAnimation& skeleton, const Skins& skins) {
  if (skins.empty()) throw std::runtime_error("it needs at least one skin");
  for (const std::string& skin : skins) {
    if (!skeleton.HasSkin(skin)) throw std::runtime_error(fmt::format("there is no skin '{}'", skin));
  }
}

void MatchStride(engine::SkeletonAnimation& walker, float speed) {
  const float thigh = glm::distance(walker.BoneToWorld("thigh-near").origin, walker.BoneToWorld("shin-near").origin);
  if (thigh <= 0) return;
  walker.Current()->SetTimeScale(std::clamp(speed / (thigh * kThighsPerSecond), kSlowestPace, kFastestPace));
}

}  // namespace Game::Ambience
