// SPDX-License-Identifier: GPL-3.0-or-later
// Key messages of the framework: which key went down or up, the character it typed and the
// modifiers held. A key that types a character is named by what it types without modifiers
// (lower case: 's', '.', '1'); the others have codes of their own, above every character.
// Held keys repeat their key-down (without a key-up in between) until they are let go.
#pragma once

namespace platform::ui {

inline constexpr unsigned kNamedKeys = 0x110000;  // past the last Unicode character
inline constexpr unsigned KEY_LEFT = kNamedKeys + 1;
inline constexpr unsigned KEY_RIGHT = kNamedKeys + 2;
inline constexpr unsigned KEY_UP = kNamedKeys + 3;
inline constexpr unsigned KEY_DOWN = kNamedKeys + 4;
inline constexpr unsigned KEY_PAGE_UP = kNamedKeys + 5;
inline constexpr unsigned KEY_PAGE_DOWN = kNamedKeys + 6;
inline constexpr unsigned KEY_HOME = kNamedKeys + 7;
inline constexpr unsigned KEY_END = kNamedKeys + 8;
inline constexpr unsigned KEY_SHIFT = kNamedKeys + 9;
inline constexpr unsigned KEY_CONTROL = kNamedKeys + 10;
inline constexpr unsigned KEY_ALT = kNamedKeys + 11;
inline constexpr unsigned KEY_OTHER = kNamedKeys + 12;      // a key of no interest here
inline constexpr unsigned KEY_F1 = kNamedKeys + 0x100;      // F1 .. F12 follow in order
inline constexpr unsigned KEY_KEYPAD = kNamedKeys + 0x200;  // + the character the pad's key shows

// Modifiers held with a key.
inline constexpr unsigned MOD_SHIFT = 0x1;
inline constexpr unsigned MOD_CONTROL = 0x2;
inline constexpr unsigned MOD_ALT = 0x4;

struct KeyMessage {
  unsigned key = 0;
  unsigned character = 0;  // what the key typed; 0 on key-ups and for keys that type nothing
  unsigned modifiers = 0;
  bool operator==(const KeyMessage&) const = default;
};

}  // namespace platform::ui
