#pragma once

namespace engine {

// Keys the game reacts to. The phone's back button arrives as Escape.
enum class Key {
    None,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Space, Enter, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// The digit key for 0..9, or Key::None outside that range.
inline constexpr Key DigitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + digit) : Key::None;
}

} // namespace engine
