// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FLTK host: real windows on the desktop.

#include <memory>

#include "platform/ui/Host.h"

namespace platform::ui {

class FltkHost final : public Host {
 public:
  // Every window gets windowClass as its WM_CLASS, by which task bars group the program's
  // windows under its desktop entry; none given, the toolkit's own.
  explicit FltkHost(const char* windowClass = nullptr);
  ~FltkHost() override;

  // False when there is no display to open windows on.
  static bool DisplayAvailable();
  // The connection to the display went away while the program ran.
  static bool DisplayLost();

  int RunModal(WindowEvents& events, const WindowOptions& options) override;
  int MessageBox(std::string_view text, MessageBoxButtons buttons) override;
  void Beep() override;
  std::unique_ptr<desktop::MediaPlayerBus> OpenMediaPlayerBus(
      const desktop::PlayerIdentity& identity, desktop::MediaPlayerControls& controls) override;
  bool RaiseRunningPlayer(std::string_view busName) override;
  bool PassFileToRunningPlayer(const std::string& path) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
