#pragma once
// The few things the toolkit does not tell us about the X display: whether it can be opened,
// whether a window manager runs, and how wide the frame is that it puts around our window.
// Kept apart because the X headers define names (Window, None, Status) that clash with ours.

class Fl_Window;

namespace platform::ui::x11 {

struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;  // the caption bar and the upper border
  int bottom = 0;
};

// True when a connection to the display of $DISPLAY can really be made.
bool CanOpenDisplay();
// True when a window manager that follows the desktop conventions runs on the display.
bool WindowManagerRunning();
// The frame the window manager draws around a shown window; all 0 without one.
FrameExtents ReadFrameExtents(const Fl_Window& window);

}  // namespace platform::ui::x11
