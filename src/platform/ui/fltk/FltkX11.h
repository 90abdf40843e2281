// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few things the toolkit does not tell us about the X display: whether it can be opened,
// whether a window manager runs, and how wide the frame is that it puts around our window.
// Kept apart because the X headers define names (Window, None, Status) that clash with ours.

#include <functional>
#include <string>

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
// True when a window manager runs on the display: one that follows the desktop conventions, or
// any older one that only manages the windows (twm and the like).
bool WindowManagerRunning();
// The frame the window manager draws around a shown window; all 0 without one.
FrameExtents ReadFrameExtents(const Fl_Window& window);
// The desktop's resolution in dots per inch: the "Xft.dpi" the desktop's settings put in the
// X resources, else what the screen's physical size gives; 0 when neither is known.
double DesktopDpi();

// Opens the display and, should the connection to it be lost, calls onLost instead of ending
// the process as Xlib would; the toolkit's later calls then do nothing, so the program can
// end as it always does.
void WatchDisplayLoss(void (*onLost)());

// Tells when the window's X window is mapped, when another client destroys it, and when a
// second start of the program passes a file through the window's property for it.
// The map is told every time: the toolkit tells it only when it thought the window hidden,
// and a window it first showed minimised it thinks shown from the start. The destruction is
// kept from the toolkit, whose own handling of it crashes (FLTK 1.3 with Xft, for a window
// that never drew text); the owner decides what becomes of the window.
class StructureWatch {
 public:
  StructureWatch(const Fl_Window& window, std::function<void()> onMapped, std::function<void()> onDestroyed,
                 std::function<void(const std::string&)> onFilePassed);
  ~StructureWatch();
  StructureWatch(const StructureWatch&) = delete;
  StructureWatch& operator=(const StructureWatch&) = delete;

 private:
  static int Filter(void* event, void* data);
  const Fl_Window& window_;
  std::function<void()> onMapped_;
  std::function<void()> onDestroyed_;
  std::function<void(const std::string&)> onFilePassed_;  // a second start wrote a path on the window
};

// Runs show, which maps the window, with the server held: the window manager sees the window
// only once what show did after the map (the window's class, say) has reached the server.
void MapAtomically(const std::function<void()>& show);

}  // namespace platform::ui::x11
