#pragma once
// Key codes as the input backends report them (GLFW numbering; letters and digits are their
// upper-case ASCII codes).

namespace tf::keys {

constexpr int Minus = 45;
constexpr int Equal = 61;  // the unshifted '+' key
constexpr int Escape = 256;
constexpr int Enter = 257;
constexpr int Tab = 258;
constexpr int Backspace = 259;
constexpr int Right = 262;
constexpr int Left = 263;
constexpr int Down = 264;
constexpr int Up = 265;
constexpr int PageUp = 266;
constexpr int PageDown = 267;
constexpr int Home = 268;
constexpr int End = 269;
constexpr int Keypad2 = 322;
constexpr int Keypad4 = 324;
constexpr int Keypad6 = 326;
constexpr int Keypad8 = 328;
constexpr int KeypadSubtract = 333;
constexpr int KeypadAdd = 334;
constexpr int KeypadEnter = 335;

}  // namespace tf::keys
