// Mouse handling of the panel. The release performs the actions of every held button, in a
// fixed order; the imitated presses of the keyboard shortcuts arrive here too.

#include "app/PlayerWindow.h"

namespace tarvik {
namespace {
constexpr uint16_t kNextUp = 129;
constexpr uint16_t kPreviousUp = 133;
constexpr uint16_t kPlayUp = 248;
constexpr uint16_t kStopUp = 137;
constexpr uint16_t kDiscRockerUp = 147;
}  // namespace

void PlayerWindow::OnLeftButtonDown(unsigned, Point) {}

void PlayerWindow::OnLeftButtonUp(unsigned, Point) {
  SetArrowCursor();
  if (window()) window()->ReleaseCapture();
  buttons.dragging = 0;

  // Each flag is cleared before its action, so that a release nested inside the action
  // does not perform it again.
  if (buttons.nextHeld == 1) {
    DrawBitmapAt(layout.nextButton, kNextUp);
    buttons.nextHeld = 0;
    SkipNext();
  }
  if (buttons.prevHeld == 1) {
    DrawBitmapAt(layout.prevButton, kPreviousUp);
    buttons.prevHeld = 0;
    SkipPrevious();
  }
  if (buttons.playHeld == 1) {
    DrawBitmapAt(layout.playButton, kPlayUp);
    buttons.playHeld = 0;
    PlayPause();
  }
  if (buttons.stopHeld == 1) {
    DrawBitmapAt(layout.stopButton, kStopUp);
    buttons.stopHeld = 0;
    StopPlay();
  }
  if (buttons.discUpHeld == 1 || buttons.discDownHeld == 1) {
    int direction = buttons.discUpHeld == 1 ? 1 : 0;
    buttons.discUpHeld = 0;
    buttons.discDownHeld = 0;
    EnableControls(0);
    DrawBitmapAt(layout.discRocker, kDiscRockerUp);
    engine.lcdCovered = 1;  // the tick that finds the new disc ready uncovers the LCD
    LcdWipeOut(1);
    ChangeDisc(direction);
    RefreshIndicators();
  }

  RefreshIndicators();
  SetArrowCursor();
}

void PlayerWindow::OnLeftButtonDoubleClick(unsigned, Point) {}
void PlayerWindow::OnMouseMove(unsigned, Point) {}
void PlayerWindow::OnRightButtonDown(unsigned, Point) {}
void PlayerWindow::OnRightButtonUp(unsigned, Point) {}

}  // namespace tarvik
