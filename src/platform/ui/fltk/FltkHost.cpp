// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkHost.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>

#include "platform/ui/fltk/DisplayZoom.h"
#include "platform/ui/fltk/FltkColours.h"
#include "platform/ui/fltk/FltkFileChooser.h"
#include "platform/ui/fltk/FltkMessageBox.h"
#include "platform/ui/fltk/FltkShutdown.h"
#include "platform/ui/fltk/FltkTaskBar.h"
#include "platform/ui/fltk/FltkWindow.h"
#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui {
namespace {

// The toolkit reports X protocol errors (a window that the desktop destroyed under us, a
// property that went away) and input-method trouble as warnings on stderr; none of them
// concerns the user, and the program goes on either way.
void IgnoreToolkitWarning(const char*, ...) {}

}  // namespace

struct FltkHost::Impl {
  int modalDepth = 0;                // windows in their modal run, nested
  FltkWindow* mainWindow = nullptr;  // the first of them: message boxes stand over it
  FltkFileChooser fileChooser;
};

FltkHost::FltkHost(const char* windowClass) : impl_(std::make_unique<Impl>()) {
  if (windowClass) Fl_Window::default_xclass(windowClass);
  Fl::warning = IgnoreToolkitWarning;
  unsigned grey = kDialogGrey >> 8;
  Fl::background(static_cast<uchar>(grey >> 16), static_cast<uchar>(grey >> 8), static_cast<uchar>(grey));
  Fl::foreground(0, 0, 0);
  InstallHost(this);
  InstallFileChooser(&impl_->fileChooser);
  shutdown::Install();
}

FltkHost::~FltkHost() {
  InstallFileChooser(nullptr);
  InstallHost(nullptr);
}

bool FltkHost::DisplayAvailable() { return x11::CanOpenDisplay(); }

bool FltkHost::DisplayLost() { return shutdown::DisplayLost(); }

int FltkHost::RunModal(WindowEvents& events, const WindowOptions& options) {
  // A window opened while another runs keeps the input to itself until it ends. The panel is
  // shown at the user's zoom, and so are the dialogs and message boxes.
  FltkWindow window(events, options, impl_->modalDepth > 0, SessionZoom());
  ++impl_->modalDepth;
  if (!impl_->mainWindow) impl_->mainWindow = &window;
  events.OnCreate(window);
  events.OnInitDialog();
  if (!window.Ended()) window.ShowUnlessShown();
  while (!window.Ended()) {
    if (shutdown::Requested()) {
      // Dialogs end as cancelled; the outermost window closes as its close box would close it.
      if (impl_->modalDepth == 1) events.OnSysCommand(SC_CLOSE, 0);
      if (!window.Ended()) window.EndModal(IDCANCEL);
      break;
    }
    Fl::wait();
  }
  events.OnDestroy();
  window.Close();
  if (impl_->mainWindow == &window) impl_->mainWindow = nullptr;
  --impl_->modalDepth;
  return window.Result();
}

int FltkHost::MessageBox(std::string_view text, MessageBoxButtons buttons) {
  // Nobody can see or answer a box on a display that is gone: it is declined at once, and the
  // program ends as it does without it.
  if (shutdown::DisplayLost()) return buttons == MessageBoxButtons::OkCancel ? IDCANCEL : IDOK;
  // Over the player's window, where the user looks; in the middle of the screen while the
  // window is minimised or not shown yet.
  std::optional<Rect> owner;
  if (FltkWindow* main = impl_->mainWindow; main && !main->IsMinimized()) {
    Rect frame = main->ScreenFrame();
    if (frame.Width() > 0) owner = frame;
  }
  return RunMessageBox(ApplicationTitle(), text, buttons, owner);
}

void FltkHost::Beep() {
  if (!shutdown::DisplayLost()) fl_beep(FL_BEEP_DEFAULT);
}

std::unique_ptr<desktop::MediaPlayerBus> FltkHost::OpenMediaPlayerBus(
    const desktop::PlayerIdentity& identity, desktop::MediaPlayerControls& controls) {
  return desktop::MediaPlayerBus::Open(identity, controls);
}

bool FltkHost::PassFileToRunningPlayer(const std::string& path) {
  // The running copy's windows take it from a property written on them, with or without a bus.
  const char* windowClass = Fl_Window::default_xclass();
  return windowClass && x11::PassFileToWindowsOfClass(windowClass, path);
}

bool FltkHost::RaiseRunningPlayer(std::string_view busName) {
  if (desktop::RaiseRunningPlayer(busName)) return true;
  // A bare X session has no bus: the running copy's windows are known by their class.
  const char* windowClass = Fl_Window::default_xclass();
  return windowClass && x11::ActivateWindowsOfClass(windowClass);
}

}  // namespace platform::ui
