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

namespace platform::ui::x11 {
namespace {

// The source of an activation request: 2 is a pager or task bar, which window managers
// obey even where they keep applications from stealing the focus.
constexpr long kSourcePager = 2;

// Whether a window manager runs, asked on that connection: it names a window of its own on
// the root window, and that window names itself.
bool ManagerRunning(Display* display) {
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  auto read = [&](::Window window) -> ::Window {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
      named = static_cast<::Window>(*reinterpret_cast<const long*>(data));
    if (data) XFree(data);
    return named;
  };
  ::Window manager = read(DefaultRootWindow(display));
  return manager != 0 && read(manager) == manager;
}

void Activate(Display* display, ::Window xid) {
  if (!ManagerRunning(display)) {
    // An older window manager takes the map of a minimised client as its restore, and the
    // raise of a client as one of its frame.
    XMapRaised(display, xid);
    XFlush(display);
    return;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kSourcePager;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XFlush(display);
}

// The state a window manager gave a client it took on: WM_STATE's first item, Normal or
// Iconic; Withdrawn (0) when it has none.
long ManagedState(Display* display, ::Window xid) {
  Atom wmState = XInternAtom(display, "WM_STATE", True);
  if (wmState == None) return WithdrawnState;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  long state = WithdrawnState;
  if (XGetWindowProperty(display, xid, wmState, 0, 1, False, wmState, &type, &format, &count, &remaining,
                         &data) == Success &&
      type == wmState && format == 32 && count == 1 && data)
    state = *reinterpret_cast<const long*>(data);
  if (data) XFree(data);
  return state;
}

// Frames of a window manager nest the client a level or two down.
constexpr int kFrameDepth = 3;

// The client a top-level window holds: itself or the first window inside it that the window
// manager took on (shown or minimised); 0 when there is none.
::Window ManagedClient(Display* display, ::Window xid, int depth) {
  long state = ManagedState(display, xid);
  if (state == NormalState || state == IconicState) return xid;
  if (depth == 0) return 0;
  ::Window rootReturn = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int childCount = 0;
  ::Window found = 0;
  if (XQueryTree(display, xid, &rootReturn, &parent, &children, &childCount)) {
    for (unsigned int i = 0; i < childCount && !found; ++i)
      found = ManagedClient(display, children[i], depth - 1);
    if (children) XFree(children);
  }
  return found;
}

// The top-level windows of all programs: the window manager's client list in mapping order;
// else the clients inside the frames of an older window manager, minimised ones too; else
// (no window manager) the root window's children that are on the screen.
std::vector<::Window> TopLevelWindows(Display* display) {
  std::vector<::Window> windows;
  ::Window root = DefaultRootWindow(display);
  Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (clientList != None && ManagerRunning(display) &&
      XGetWindowProperty(display, root, clientList, 0, ~0L >> 1, False, XA_WINDOW, &type, &format, &count,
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
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &childCount)) {
    for (unsigned int i = 0; i < childCount; ++i) {
      if (::Window client = ManagedClient(display, children[i], kFrameDepth)) {
        windows.push_back(client);
        continue;
      }
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
        windows.push_back(children[i]);
    }
    if (children) XFree(children);
  }
  return windows;
}

bool HasClass(Display* display, ::Window xid, const char* name) {
  XClassHint hint{};
  if (!XGetClassHint(display, xid, &hint)) return false;
  bool same = hint.res_class && std::strcmp(hint.res_class, name) == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return same;
}

// Another program's windows may go away while they are looked at: that is no error here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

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
  if (::Window xid = fl_xid(&window)) Activate(fl_display, xid);
}

namespace {

// Does something to every top-level window of that class; false when there is none. A
// connection of its own: the toolkit's would create windows of ours, which a second start
// has no use for.
template <typename Act>
bool ForWindowsOfClass(const char* name, Act act) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XErrorHandler previous = XSetErrorHandler(IgnoreXError);
  bool found = false;
  for (::Window xid : TopLevelWindows(display)) {
    if (!HasClass(display, xid, name)) continue;
    act(display, xid);
    found = true;
  }
  XSync(display, False);
  XSetErrorHandler(previous);
  XCloseDisplay(display);
  return found;
}

}  // namespace

bool ActivateWindowsOfClass(const char* name) { return ForWindowsOfClass(name, Activate); }

bool PassFileToWindowsOfClass(const char* name, const std::string& path) {
  return ForWindowsOfClass(name, [&](Display* display, ::Window xid) {
    XChangeProperty(display, xid, XInternAtom(display, kPassedFileProperty, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(path.data()), static_cast<int>(path.size()));
  });
}

}  // namespace platform::ui::x11
