// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the panel: presses and releases of the buttons, the search buttons let go
// when the pointer wanders off, the window dragged by its LCD, the label cursors on the right
// button, and the double-click on the LCD.

#include "app/PlayerWindow.h"
#include "panel/Buttons.h"
#include "panel/Dialogs.h"
#include "panel/LcdAreas.h"

namespace tarvik {

void PlayerWindow::OnLeftButtonDown(unsigned, Point p) {
  buttons.pointer = p;
  if (panel::Contains(layout, panel::kLcdArea, p) && window_) {
    window_->ReleaseCapture();
    window_->SetCapture();
    buttons.dragging = true;
    buttons.dragAnchor = p;
  }
  SetArrowCursor();
  panel::PressPanelButtons(*this, p);
  if (!panel::DiscGroupReady(*this)) return;
  panel::PressDiscGroup(*this, p);
}

// The position is not looked at: an imitated press sends a release without one.
void PlayerWindow::OnLeftButtonUp(unsigned, Point) {
  SetArrowCursor();
  if (window_) window_->ReleaseCapture();
  buttons.dragging = false;
  if (!panel::ReleaseHeldButtons(*this)) return;
  RefreshIndicators();
  SetArrowCursor();
}

void PlayerWindow::OnMouseMove(unsigned, Point p) {
  // While the window is dragged the pointer keeps its client point, and each move counts.
  bool dragged = window_ && window_->HasCapture();
  if (buttons.pointer == p && !dragged) return;  // the pointer stayed: a label shown stays too
  buttons.pointer = p;
  // The pointer moved: the window's own cursor replaces any label.
  SetArrowCursor();
  panel::LetGoOfSearchesLeft(*this, p);
  HitTestHover(p);

  if (!window_ || !window_->HasCapture()) return;
  platform::ui::Rect frame = window_->WindowRect();
  if (frame.right != 0 && frame.bottom != 0) {
    int dx = p.x - buttons.dragAnchor.x;
    int dy = p.y - buttons.dragAnchor.y;
    window_->MoveWindow({frame.left + dx, frame.top + dy, frame.right + dx, frame.bottom + dy});
  }
  if (!buttons.labelCursorShown && !buttons.dragging) window_->ReleaseCapture();
}

void PlayerWindow::OnLeftButtonDoubleClick(unsigned flags, Point p) {
  buttons.pointer = p;
  // The desktop turns the second of two quick presses into a double-click. Only the LCD has a
  // use for one; anywhere else it is the press it replaced, so that quick clicks on TRACK UP,
  // DISC CHANGE or the digits all count.
  if (!panel::kLcdFace.Contains(p)) {
    OnLeftButtonDown(flags, p);
    return;
  }
  if (changer_.Transport() == TransportState::NotReady || engine.lcdCovered) {
    Beep();
    return;
  }
  RunDiscTitleDialog(changer_);
}

void PlayerWindow::OnRightButtonDown(unsigned, Point p) {
  buttons.pointer = p;
  if (!window_) return;
  if (window_->IsActive()) {
    ShowLabelCursor(buttons.hoverCode);
  } else {
    window_->ReleaseCapture();
  }
}

void PlayerWindow::OnRightButtonUp(unsigned, Point) {
  if (window_) window_->ReleaseCapture();
}

}  // namespace tarvik
