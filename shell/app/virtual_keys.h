// Key codes as the key table names them (Windows virtual-key numbers), so
// that the table reads the same whatever toolkit delivers the keys.
#pragma once

namespace gravlin::vk {

inline constexpr int Back = 0x08;  // Backspace
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Alt = 0x12;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Delete = 0x2E;
inline constexpr int Numpad0 = 0x60;  // keypad digits follow in order
inline constexpr int F2 = 0x71;
inline constexpr int Equals = 187;
inline constexpr int Comma = 188;
inline constexpr int Minus = 189;
inline constexpr int Period = 190;
inline constexpr int LeftBracket = 219;
inline constexpr int RightBracket = 221;
// Letters are their capital ASCII codes: 'A'..'Z'.

}  // namespace gravlin::vk
