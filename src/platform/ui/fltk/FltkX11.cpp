// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkX11.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/fltk/FltkTaskBar.h"

namespace platform::ui::x11 {
namespace {

void (*displayLost)() = nullptr;
// The longest path a second start may pass; the system's own limit for a path.
constexpr long kMaxPassedPathBytes = 4096;

// Xlib ends the process when this returns, unless an exit handler is set; the exit handler
// returning leaves the display marked broken, and every later request is dropped.
int IgnoreIoError(Display*) { return 0; }
void OnIoErrorExit(Display*, void*) {
  if (displayLost) displayLost();
}

std::vector<StructureWatch*>& Watches() {
  static std::vector<StructureWatch*> watches;
  return watches;
}

// The property a second start passes its file in. Named once, when the first watch begins: the
// window's every caption change brings several property events, and looking the name up at
// each of them (it does not exist until a second start makes it, so Xlib cannot keep it) would
// cost a round trip to the display each time.
Atom passedFileProperty = None;

// Reads a property of 32-bit items (returned as longs by Xlib); false when it is not there.
bool ReadCardinals(::Window window, const char* name, Atom type, long* values, unsigned long count) {
  Atom property = XInternAtom(fl_display, name, True);
  if (property == None) return false;
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  int status = XGetWindowProperty(fl_display, window, property, 0, static_cast<long>(count), False, type,
                                  &actualType, &format, &items, &remaining, &data);
  bool ok = status == Success && actualType == type && format == 32 && items == count && data;
  if (ok) {
    const long* read = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count; ++i) values[i] = read[i];
  }
  if (data) XFree(data);
  return ok;
}

}  // namespace

bool CanOpenDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

bool WindowManagerRunning() {
  fl_open_display();
  ::Window root = RootWindow(fl_display, fl_screen);
  // Whatever else it does, a window manager takes the root window's substructure redirect, so
  // that windows are mapped and iconified through it; the older managers (twm and its kin)
  // name themselves in no other way. Only one client can hold it at a time.
  XWindowAttributes attributes;
  if (XGetWindowAttributes(fl_display, root, &attributes) &&
      (attributes.all_event_masks & SubstructureRedirectMask))
    return true;
  // A manager of the desktop conventions names a window of its own on the root window, and
  // that window names itself.
  long check = 0;
  long self = 0;
  if (!ReadCardinals(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &check, 1)) return false;
  return ReadCardinals(static_cast<::Window>(check), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &self, 1) &&
         self == check;
}

FrameExtents ReadFrameExtents(const Fl_Window& window) {
  FrameExtents extents;
  ::Window xid = fl_xid(&window);
  long values[4] = {0, 0, 0, 0};  // left, right, top, bottom
  if (xid && ReadCardinals(xid, "_NET_FRAME_EXTENTS", XA_CARDINAL, values, 4)) {
    extents = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
               static_cast<int>(values[3])};
  }
  return extents;
}

namespace {
constexpr double kMillimetresPerInch = 25.4;

// The number after "Xft.dpi:" in the resource text, 0 when it holds none.
double XftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  size_t at = 0;
  while ((at = resources.find(kName, at)) != std::string_view::npos) {
    if (at == 0 || resources[at - 1] == '\n') {
      std::string value(resources.substr(at + kName.size(), resources.find('\n', at) - at - kName.size()));
      return std::strtod(value.c_str(), nullptr);
    }
    at += kName.size();
  }
  return 0;
}
}  // namespace

double DesktopDpi() {
  fl_open_display();
  if (const char* resources = XResourceManagerString(fl_display)) {
    double dpi = XftDpi(resources);
    if (dpi > 0) return dpi;
  }
  int millimetres = DisplayWidthMM(fl_display, fl_screen);
  if (millimetres <= 0) return 0;
  return DisplayWidth(fl_display, fl_screen) * kMillimetresPerInch / millimetres;
}

StructureWatch::StructureWatch(const Fl_Window& window, std::function<void()> onMapped,
                               std::function<void()> onDestroyed,
                               std::function<void(const std::string&)> onFilePassed)
    : window_(window),
      onMapped_(std::move(onMapped)),
      onDestroyed_(std::move(onDestroyed)),
      onFilePassed_(std::move(onFilePassed)) {
  // One filter for all watches: the toolkit removes filters by function, not by data.
  if (Watches().empty()) {
    fl_open_display();
    passedFileProperty = XInternAtom(fl_display, kPassedFileProperty, False);
    Fl::add_system_handler(Filter, nullptr);
  }
  Watches().push_back(this);
}

StructureWatch::~StructureWatch() {
  std::erase(Watches(), this);
  if (Watches().empty()) Fl::remove_system_handler(Filter);
}

namespace {

// The path a second start wrote into the window's property, taken away; empty when none.
std::string TakePassedFile(::Window xid, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::string path;
  if (XGetWindowProperty(fl_display, xid, property, 0, kMaxPassedPathBytes / 4, True, AnyPropertyType, &type,
                         &format, &count, &remaining, &data) == Success &&
      format == 8 && data && remaining == 0)
    path.assign(reinterpret_cast<const char*>(data), count);
  if (data) XFree(data);
  return path;
}

}  // namespace

int StructureWatch::Filter(void* event, void*) {
  const XEvent* x = static_cast<const XEvent*>(event);
  if (x->type == PropertyNotify && x->xproperty.state == PropertyNewValue) {
    const Atom passed = passedFileProperty;
    if (passed == None || x->xproperty.atom != passed) return 0;
    std::vector<StructureWatch*> watches = Watches();
    for (StructureWatch* watch : watches) {
      if (fl_xid(&watch->window_) != x->xproperty.window) continue;
      std::string path = TakePassedFile(x->xproperty.window, passed);
      if (!path.empty()) watch->onFilePassed_(path);
      return 1;
    }
    return 0;
  }
  if (x->type != DestroyNotify && x->type != MapNotify) return 0;
  ::Window target = x->type == DestroyNotify ? x->xdestroywindow.window : x->xmap.window;
  // A copy: the owner may end watches while it is told.
  std::vector<StructureWatch*> watches = Watches();
  for (StructureWatch* watch : watches) {
    ::Window xid = fl_xid(&watch->window_);
    if (xid == 0 || target != xid) continue;
    if (x->type == MapNotify) {
      watch->onMapped_();
      return 0;  // the toolkit keeps its own handling of the map
    }
    watch->onDestroyed_();
    return 1;
  }
  return 0;
}

void MapAtomically(const std::function<void()>& show) {
  fl_open_display();
  XGrabServer(fl_display);
  show();
  XUngrabServer(fl_display);
  XFlush(fl_display);
}

}  // namespace platform::ui::x11

namespace platform::ui::x11 {

void WatchDisplayLoss(void (*onLost)()) {
  fl_open_display();
  displayLost = onLost;
  XSetIOErrorHandler(IgnoreIoError);
  XSetIOErrorExitHandler(fl_display, OnIoErrorExit, nullptr);
}

}  // namespace platform::ui::x11
