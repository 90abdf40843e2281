#pragma once
// The FLTK host: real windows on the desktop.

#include <memory>

#include "platform/ui/Host.h"

namespace platform::ui {

class FltkHost final : public Host {
 public:
  FltkHost();
  ~FltkHost() override;

  // False when there is no display to open windows on.
  static bool DisplayAvailable();
  // The connection to the display went away while the program ran.
  static bool DisplayLost();

  int RunModal(WindowEvents& events, const WindowOptions& options) override;
  int MessageBox(std::string_view text, MessageBoxButtons buttons) override;
  void Beep() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
