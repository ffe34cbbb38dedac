/// The keys that the game can tell apart.
#pragma once

#include <optional>
#include <string_view>

namespace wenla {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Return, KeypadEnter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::End) + 1;

/// The key whose member name is `name`, in any letter case: "p", "Escape".
std::optional<Key> KeyNamed(std::string_view name);

} // namespace wenla
