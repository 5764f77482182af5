#pragma once

namespace engine {

/// The keys that the game listens to. `ParseEnum<Key>` and `EnumName` turn them from and into their names.
/// A phone's back key arrives as `Escape`.
// clang-format off
enum class Key {
  Escape, Space, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Z) + 1;

}  // namespace engine
