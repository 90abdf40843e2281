// SPDX-License-Identifier: GPL-3.0-or-later
// The wipe between the LCD's full-screen notices and its number face.

#include <iterator>

#include "app/PlayerWindow.h"
#include "resources/ResourceIds.h"

namespace tarvik {

void PlayerWindow::LcdWipeIn() {
  if (IsMinimized()) return;
  if (shell.iconState != IconState::MinimizedByPlayer) SetWaitCursor();
  uint16_t notice = bitmap::kNoCdFace;
  if (shell.startupPending) {
    notice = bitmap::kStartupScreen;
  } else if (changer_.DiscsPresent() == 0) {
    notice = bitmap::kNoDiscNotice;
  }
  DrawBitmapAt(layout.lcd, notice);
  // The face rises from the bottom: the frames with the least face come first.
  for (int frame = static_cast<int>(std::size(bitmap::kWipeFrames)) - 1; frame >= 0; --frame) {
    DrawBitmapAt(layout.lcd, bitmap::kWipeFrames[frame]);
    DisplayPause(settings.totalDspTime);
  }
  DrawBitmapAt(layout.lcd, bitmap::kEmptyFace);
  SetArrowCursor();
}

void PlayerWindow::LcdWipeOut(WipeKind kind) {
  if (IsMinimized()) return;
  if (shell.iconState != IconState::MinimizedByPlayer) SetWaitCursor();
  if (kind != WipeKind::NoticeOnly) {
    for (uint16_t frame : bitmap::kWipeFrames) {
      DrawBitmapAt(layout.lcd, frame);
      DisplayPause(settings.totalDspTime);
    }
  }
  if (kind == WipeKind::ChangingDisc) {
    DrawBitmapAt(layout.lcd, bitmap::kStartupScreen);
  } else if (changer_.DiscsPresent() == 0) {
    DrawBitmapAt(layout.lcd, bitmap::kNoDiscNotice);
  } else if (changer_.Transport() == TransportState::NotReady) {
    DrawBitmapAt(layout.lcd, bitmap::kNoCdFace);
    ShowLcd(0);  // the disc digit on the No Cd face
  } else {
    DrawBitmapAt(layout.lcd, bitmap::kStartupScreen);
  }
  SetArrowCursor();
}

}  // namespace tarvik
