// The console's key codes: the character codes of the keys the program reads by name, and the
// PC keyboard scan codes of the keys without a character, as every front end reports them.
#pragma once

#include <cstdint>

namespace transport {

// The character codes of the named keys with one.
namespace key {
inline constexpr uint8_t Backspace = 8;
inline constexpr uint8_t Tab = 9;
inline constexpr uint8_t Enter = 13;
inline constexpr uint8_t Esc = 27;
}  // namespace key

// PC keyboard scan codes of the keys without a character code.
namespace scan {
inline constexpr uint8_t ShiftTab = 15;
inline constexpr uint8_t F1 = 59;  // F1..F10 are 59..68
inline constexpr uint8_t Home = 71;
inline constexpr uint8_t Up = 72;
inline constexpr uint8_t PageUp = 73;
inline constexpr uint8_t Left = 75;
inline constexpr uint8_t Right = 77;
inline constexpr uint8_t End = 79;
inline constexpr uint8_t Down = 80;
inline constexpr uint8_t PageDown = 81;
inline constexpr uint8_t Insert = 82;
inline constexpr uint8_t Delete = 83;
inline constexpr uint8_t AltDigit1 = 120;  // Alt+1..Alt+9 are 120..128
inline constexpr uint8_t AltDigit0 = AltDigit1 + 9;
inline constexpr uint8_t F11 = 133;
inline constexpr uint8_t F12 = 134;
// No key's: what the console reads for a cell pointed at (see Console::Pointed).
inline constexpr uint8_t Pointed = 255;
}  // namespace scan

// The scan code of a letter key (either case), or 0 for anything else.
uint8_t LetterScanCode(uint8_t letter);

}  // namespace transport
