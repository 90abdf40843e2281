// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framework's host: creates windows, runs them modally, shows message boxes and beeps.
// The FLTK host shows real windows; the headless host keeps everything in memory and runs on
// virtual time for the tests. The program talks to whichever is installed.

#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop/MediaPlayerBus.h"
#include "platform/ui/Window.h"

namespace platform::ui {

enum class MessageBoxButtons { Ok, OkCancel };

struct WindowOptions {
  std::string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  int x = 100;  // first position on the screen
  int y = 100;
  bool startMinimized = false;
};

class Host {
 public:
  virtual ~Host() = default;

  // Creates the window, then OnCreate and OnInitDialog, and runs the message loop until
  // the window calls EndModal; then OnDestroy, and the result is returned.
  virtual int RunModal(WindowEvents& events, const WindowOptions& options) = 0;

  // A modal message box with the application title as its caption and the exclamation icon.
  // Timers keep ticking while it is open. Returns IDOK or IDCANCEL.
  virtual int MessageBox(std::string_view text, MessageBoxButtons buttons) = 0;
  // The platform's default beep.
  virtual void Beep() = 0;

  // The program's media-player object on the session bus, served from this host's event
  // loop; null where there is no session bus, or no event loop to serve it (headless).
  virtual std::unique_ptr<desktop::MediaPlayerBus> OpenMediaPlayerBus(
      const desktop::PlayerIdentity& identity, desktop::MediaPlayerControls& controls) {
    return nullptr;
  }

  // Brings the windows of the copy of the program already running to the front: through its
  // media-player object on the session bus, else through the window manager. False when
  // no such copy was found.
  virtual bool RaiseRunningPlayer(std::string_view busName) { return false; }
  // Passes a file named on the command line to the copy already running, whose main window
  // hears of it as OnOpenFile. False when no such copy was found.
  virtual bool PassFileToRunningPlayer(const std::string& path) { return false; }

  void SetApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }
  const std::string& ApplicationTitle() const { return applicationTitle_; }

 private:
  std::string applicationTitle_;
};

// The host in force. There is always one once the program or a test has installed it.
Host& CurrentHost();
void InstallHost(Host* host);

}  // namespace platform::ui
