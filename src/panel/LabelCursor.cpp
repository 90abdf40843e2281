// SPDX-License-Identifier: GPL-3.0-or-later
// The element under the pointer, and the label cursor that names it on the right button.

#include "app/PlayerWindow.h"
#include "panel/HoverTable.h"
#include "panel/PanelElement.h"

namespace tarvik {

void PlayerWindow::HitTestHover(Point p) { buttons.hoverCode = panel::HoverCodeAt(layout, p); }

void PlayerWindow::ShowLabelCursor(int code) {
  if (IsMinimized()) return;
  buttons.labelCursorShown = true;
  if (code != panel::hover::kNone && code != panel::hover::kUnnamed) {
    std::optional<uint16_t> label = panel::LabelCursorOf(code);
    if (label && window_) window_->SetCursor(*label);
    if (!label) SetArrowCursor();
  }
  // A second right-click in the same place shows nothing until the pointer moves again.
  buttons.hoverCode = panel::hover::kNone;
}

}  // namespace tarvik
