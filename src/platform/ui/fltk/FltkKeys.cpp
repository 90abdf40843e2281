// SPDX-License-Identifier: GPL-3.0-or-later
// Key messages from the toolkit's key events.

#include "platform/ui/fltk/FltkKeys.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include <algorithm>
#include <cwctype>

namespace platform::ui {
namespace {

constexpr int kFunctionKeyCount = 12;
constexpr unsigned kFirstPrintable = 0x20;
constexpr unsigned kDelete = 0x7F;
constexpr int kF4 = FL_F + 4;

unsigned NamedKey(int key) {
  switch (key) {
    case FL_Left: return KEY_LEFT;
    case FL_Right: return KEY_RIGHT;
    case FL_Up: return KEY_UP;
    case FL_Down: return KEY_DOWN;
    case FL_Page_Up: return KEY_PAGE_UP;
    case FL_Page_Down: return KEY_PAGE_DOWN;
    case FL_Home: return KEY_HOME;
    case FL_End: return KEY_END;
    case FL_Shift_L:
    case FL_Shift_R: return KEY_SHIFT;
    case FL_Control_L:
    case FL_Control_R: return KEY_CONTROL;
    case FL_Alt_L:
    case FL_Alt_R: return KEY_ALT;
    default: break;
  }
  if (key > FL_F && key <= FL_F + kFunctionKeyCount) return KEY_F1 + static_cast<unsigned>(key - FL_F - 1);
  if (key >= FL_KP && key <= FL_KP_Last) return KEY_KEYPAD + static_cast<unsigned>(key - FL_KP);
  return KEY_OTHER;
}

// The toolkit names a key that types a character by that character, letters in lower case;
// its codes for the other keys lie in the X keysym block of function keys.
unsigned KeyCode(int key) {
  if (key >= static_cast<int>(kFirstPrintable) && key < FL_Button && key != static_cast<int>(kDelete))
    return static_cast<unsigned>(std::towlower(static_cast<wint_t>(key)));
  return NamedKey(key);
}

unsigned Modifiers() {
  unsigned modifiers = 0;
  if (Fl::event_state(FL_SHIFT)) modifiers |= MOD_SHIFT;
  if (Fl::event_state(FL_CTRL)) modifiers |= MOD_CONTROL;
  if (Fl::event_state(FL_ALT)) modifiers |= MOD_ALT;
  return modifiers;
}

}  // namespace

bool TypedCharacter(unsigned& character) {
  const char* text = Fl::event_text();
  int length = Fl::event_length();
  if (!text || length <= 0) return false;
  int used = 0;
  character = fl_utf8decode(text, text + length, &used);
  return character != 0;
}

KeyMessage KeyFromEvent(bool down) {
  KeyMessage message;
  message.key = KeyCode(Fl::event_key());
  message.modifiers = Modifiers();
  unsigned character = 0;
  // Control characters (Ctrl+O types 0x0F) are no characters to act on.
  if (down && TypedCharacter(character) && character >= kFirstPrintable && character != kDelete)
    message.character = character;
  return message;
}

bool HeldKeys::Down(unsigned key) {
  if (std::find(down_.begin(), down_.end(), key) != down_.end()) return false;
  down_.push_back(key);
  return true;
}

bool HeldKeys::Up(unsigned key) {
  auto it = std::find(down_.begin(), down_.end(), key);
  if (it == down_.end()) return false;
  down_.erase(it);
  return true;
}

std::vector<unsigned> HeldKeys::TakeAll() {
  std::vector<unsigned> keys;
  keys.swap(down_);
  return keys;
}

bool IsAltF4() { return Fl::event_key() == kF4 && Fl::event_state(FL_ALT) != 0; }

}  // namespace platform::ui
