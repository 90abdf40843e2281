// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the panel: the body, the loading screen while the first inventory is pending,
// every element's resting picture (from its row in panel/PanelTable.h), then the lamps
// and labels of the current state. While minimised only the icon is drawn, centred in the
// client area.

#include "app/PlayerWindow.h"
#include "app/ProgramTitle.h"
#include "panel/PanelTable.h"
#include "platform/ui/Resources.h"

namespace tarvik {
namespace {

constexpr const char* kBodyMissing = "Load Bitmap BODY is failure !..";

}  // namespace

void PlayerWindow::OnPaint() {
  if (!window_) return;
  if (window_->IsMinimized()) {
    // The desktop erases behind the icon; the pointer gets its arrow back and is let go.
    int x = (window_->ClientWidth() - platform::ui::kStandardIconSize + 1) / 2;
    int y = (window_->ClientHeight() - platform::ui::kStandardIconSize + 1) / 2;
    SetArrowCursor();
    window_->ReleaseCapture();
    window_->DrawIcon(x, y, shell.icon);
    return;
  }

  window_->SetIcon(shell.icon);
  window_->SetCaption(kProgramTitle);
  if (shell.iconState == IconState::FrameAgainAtPaint) {
    // Just restored from the task bar: the frame and the panel's size are applied again.
    FitWindowToPanel();
    shell.iconState = IconState::Framed;
  }

  if (DrawBitmapAt(0, 0, bitmap::kPanelBody) != 0) ShowMessage(kBodyMissing);
  if (shell.startupPending) {
    DrawBitmapAt(layout.lcd, bitmap::kStartupScreen);
    engine.lcdCovered = true;
  }
  for (panel::ElementId id : panel::kPaintOrder)
    DrawBitmapAt(panel::Element(id).place(layout), *panel::Element(id).RestingFace());
  RefreshIndicators();
}

}  // namespace tarvik
