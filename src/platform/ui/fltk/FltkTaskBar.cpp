// SPDX-License-Identifier: GPL-3.0-or-later
// WM_CLASS and _NET_ACTIVE_WINDOW, written with Xlib on the toolkit's display.

#include "platform/ui/fltk/FltkTaskBar.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui::x11 {
namespace {

// The source of an activation request: 2 is a pager or task bar, which window managers
// obey even where they keep applications from stealing the focus.
constexpr long kSourcePager = 2;

void Activate(::Window xid) {
  if (!WindowManagerRunning()) {
    XMapRaised(fl_display, xid);
    XFlush(fl_display);
    return;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kSourcePager;
  event.xclient.data.l[1] = CurrentTime;
  ::Window root = RootWindow(fl_display, fl_screen);
  XSendEvent(fl_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(fl_display);
}

// The top-level windows of all programs: the window manager's client list in mapping order,
// else the root window's children.
std::vector<::Window> TopLevelWindows() {
  std::vector<::Window> windows;
  ::Window root = RootWindow(fl_display, fl_screen);
  Atom clientList = XInternAtom(fl_display, "_NET_CLIENT_LIST", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (clientList != None && WindowManagerRunning() &&
      XGetWindowProperty(fl_display, root, clientList, 0, ~0L >> 1, False, XA_WINDOW, &type, &format, &count,
                         &remaining, &data) == Success &&
      type == XA_WINDOW && format == 32 && data) {
    const long* ids = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) windows.push_back(static_cast<::Window>(ids[i]));
  }
  if (data) XFree(data);
  if (!windows.empty()) return windows;
  ::Window rootReturn = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int childCount = 0;
  if (XQueryTree(fl_display, root, &rootReturn, &parent, &children, &childCount)) {
    windows.assign(children, children + childCount);
    if (children) XFree(children);
  }
  return windows;
}

bool HasClass(::Window xid, const char* name) {
  XClassHint hint{};
  if (!XGetClassHint(fl_display, xid, &hint)) return false;
  bool same = hint.res_class && std::strcmp(hint.res_class, name) == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return same;
}

}  // namespace

void SetWindowClass(const Fl_Window& window, const char* name) {
  ::Window xid = fl_xid(&window);
  if (!xid) return;
  std::string instance(name);
  XClassHint hint;
  hint.res_name = instance.data();
  hint.res_class = instance.data();
  XSetClassHint(fl_display, xid, &hint);
}

void ActivateWindow(const Fl_Window& window) {
  if (::Window xid = fl_xid(&window)) Activate(xid);
}

bool ActivateWindowsOfClass(const char* name) {
  fl_open_display();
  bool found = false;
  for (::Window xid : TopLevelWindows()) {
    if (!HasClass(xid, name)) continue;
    Activate(xid);
    found = true;
  }
  return found;
}

}  // namespace platform::ui::x11
