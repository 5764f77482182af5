#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"

/// What the kinds of background visitor have in common.
namespace Game::Ambience {

using Skins = std::vector<std::string>;

/// For `Validate`: there is a skin to choose, and the skeleton has them all. It loads them, as the scene does.
void RequireSkins(const engine::SkeletonAnimation& skeleton, const Skins& skins);
/// The same without loading them, for a crowd that loads its looks only once it comes out.
void CheckSkins(const engine::SkeletonAnimation& skeleton, const Skins& skins);
/// Sets the pace of the walk that is playing, so that the feet keep up with so many world units a second.
void MatchStride(engine::SkeletonAnimation& walker, float speed);

}  // namespace Game::Ambience
