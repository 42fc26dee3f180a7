#pragma once

#include <string>

// clang-format off
/// A key, by its place on a US keyboard, or a mouse button.
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Tab, Enter, Escape, Shift, F1, F5, Up, Down, Left, Right,
    MouseLeft, MouseRight,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::MouseRight) + 1;

/// What is printed on the key: "E", "Space", "F5".
std::string KeyName(Key key);
