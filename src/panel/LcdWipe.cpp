// The wipe between the LCD's full-screen notices and its number face.

#include <iterator>

#include "app/PlayerWindow.h"
#include "panel/LcdImages.h"

namespace tarvik {

void PlayerWindow::LcdWipeIn() {
  if (IsMinimized()) return;
  if (shell.iconState != 1) SetWaitCursor();
  const PlayerState& state = State();
  uint16_t notice = lcd::kNoCdFace;
  if (shell.startupPending == 1) {
    notice = lcd::kStartupScreen;
  } else if (state.discsPresent == 0) {
    notice = lcd::kNoDiscNotice;
  }
  DrawBitmapAt(layout.lcd, notice);
  // The face rises from the bottom: the frames with the least face come first.
  for (int frame = static_cast<int>(std::size(lcd::kWipeFrames)) - 1; frame >= 0; --frame) {
    DrawBitmapAt(layout.lcd, lcd::kWipeFrames[frame]);
    DisplayPause(settings.totalDspTime);
  }
  DrawBitmapAt(layout.lcd, lcd::kEmptyFace);
  SetArrowCursor();
}

void PlayerWindow::LcdWipeOut(int kind) {
  if (IsMinimized()) return;
  if (shell.iconState != 1) SetWaitCursor();
  constexpr int kChangingDisc = 1;
  constexpr int kNoticeOnly = 2;  // the notice stays: redraw it without the wipe
  if (kind != kNoticeOnly) {
    for (uint16_t frame : lcd::kWipeFrames) {
      DrawBitmapAt(layout.lcd, frame);
      DisplayPause(settings.totalDspTime);
    }
  }
  const PlayerState& state = State();
  if (kind == kChangingDisc) {
    DrawBitmapAt(layout.lcd, lcd::kStartupScreen);
  } else if (state.discsPresent == 0) {
    DrawBitmapAt(layout.lcd, lcd::kNoDiscNotice);
  } else if (state.transportState == NotReady) {
    DrawBitmapAt(layout.lcd, lcd::kNoCdFace);
    ShowLcd(0);  // the disc digit on the No Cd face
  } else {
    DrawBitmapAt(layout.lcd, lcd::kStartupScreen);
  }
  SetArrowCursor();
}

}  // namespace tarvik
