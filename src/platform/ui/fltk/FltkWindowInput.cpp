// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and drops on a toolkit window: key-downs and key-ups as the toolkit sends
// them (a held key repeats its key-down), the Alt shortcuts and Alt+F4 as system commands,
// Enter and Escape as commands, and what a file manager drops as a list of paths. While
// another window runs modally over this one, keys and drops belong to that window.

#include <FL/Fl.H>

#include <algorithm>

#include "platform/ui/fltk/DroppedItems.h"
#include "platform/ui/fltk/FltkKeys.h"
#include "platform/ui/fltk/FltkWindow.h"

namespace platform::ui {
namespace {

// Only characters of the single-byte code page reach the Alt shortcuts: the low byte of a
// wider character would alias an unrelated letter.
constexpr unsigned kLastSingleByteCharacter = 0xFF;

}  // namespace

int FltkWindow::HandleKey() {
  if (InputBelongsToOtherWindow()) return 0;
  int key = Fl::event_key();
  bool alt = Fl::event_state(FL_ALT) != 0;
  unsigned character = 0;
  if (IsAltF4()) {
    // A window manager takes Alt+F4 itself; without one it reaches us.
    events_.OnSysCommand(SC_CLOSE, 0);
  } else if (key == FL_Enter || key == FL_KP_Enter) {
    events_.OnCommand(IDOK);
  } else if (key == FL_Escape) {
    events_.OnCommand(IDCANCEL);
  } else if (alt) {
    if (TypedCharacter(character) && character <= kLastSingleByteCharacter)
      events_.OnSysCommand(SC_KEYMENU, character);
  } else {
    KeyMessage message = KeyFromEvent(true);
    heldKeys_.Down(message.key);
    events_.OnKeyDown(message);
    if (!ended_ && TypedCharacter(character)) events_.OnChar(character);
  }
  return 1;  // nothing typed into the window goes further
}

int FltkWindow::HandleKeyUp() {
  // Only the keys whose key-down was told are let go: the owner never hears half a key.
  KeyMessage message = KeyFromEvent(false);
  if (heldKeys_.Up(message.key)) events_.OnKeyUp(message);
  return 1;
}

void FltkWindow::LetGoOfKeys() {
  for (unsigned key : heldKeys_.TakeAll()) {
    if (ended_) return;
    events_.OnKeyUp({key, 0, 0});
  }
}

int FltkWindow::HandleDrop(int event) {
  switch (event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG: return InputBelongsToOtherWindow() ? 0 : 1;  // 1: a drop here is welcome
    case FL_DND_LEAVE: return 1;
    case FL_DND_RELEASE:
      if (InputBelongsToOtherWindow()) return 0;
      dropPending_ = true;  // the toolkit asks the source for the data, which comes as a paste
      dropPoint_ = EventPoint();
      return 1;
    case FL_PASTE:
      if (!dropPending_) return 0;
      dropPending_ = false;
      droppedItems_ = DroppedItems({Fl::event_text(), static_cast<size_t>(std::max(0, Fl::event_length()))});
      // Told from the loop once the toolkit has finished the exchange with the source: the
      // owner may show a message box, and the file manager should not wait on it.
      Fl::add_timeout(0.0, DeliverDrop, this);
      return 1;
    default: return 0;
  }
}

void FltkWindow::DeliverDrop(void* data) {
  auto* self = static_cast<FltkWindow*>(data);
  std::vector<std::string> items;
  items.swap(self->droppedItems_);
  if (!self->ended_) self->events_.OnDropFiles(self->dropPoint_, items);
}

}  // namespace platform::ui
