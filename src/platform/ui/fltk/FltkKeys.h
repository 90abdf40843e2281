// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's key messages made from the toolkit's key events, and the keys a window
// holds down: the toolkit tells no key-up for a key let go while another window had the
// keyboard, so the window lets its held keys go itself when it loses the keyboard.
#pragma once

#include <vector>

#include "platform/ui/Keys.h"

namespace platform::ui {

// The key of the event being handled; with the character it typed on a key-down.
KeyMessage KeyFromEvent(bool down);

// The first character the key of the event typed, false when it typed none.
bool TypedCharacter(unsigned& character);

// Whether the event is Alt+F4, the desktop's shortcut that closes a window.
bool IsAltF4();

class HeldKeys {
 public:
  // False when the key was already down: the key-down of a held key repeating.
  bool Down(unsigned key);
  // False when the key was not down.
  bool Up(unsigned key);
  // Every key still down, now let go.
  std::vector<unsigned> TakeAll();

 private:
  std::vector<unsigned> down_;
};

}  // namespace platform::ui
