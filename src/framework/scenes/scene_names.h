#pragma once

#include <set>
#include <string>

namespace QEL {

using SceneNames = std::set<std::string, std::less<>>;

namespace SceneManagement {

/// The boot scene.
inline constexpr char zero_scene[] = "InitScene";
/// No scene, and the name of the empty one.
inline constexpr char none_scene[] = "None";
/// The target of a transition that keeps its scene.
inline constexpr char transition_simulation[] = "Simulation-Scene";

}  // namespace SceneManagement
}  // namespace QEL
