// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: refuses to run a second copy, reads the command line into the player
// state, and runs the player window modally; the program's life is that one modal run.

#include <string>
#include <string_view>

#include "device/Changer.h"
#include "platform/system/InstanceGuard.h"

namespace tarvik {

inline constexpr std::string_view kApplicationTitle = "Tarvik Windows Application";
// The command, the desktop entry, the windows' class and the name on the session bus.
inline constexpr std::string_view kProgramName = "tarvik";
inline constexpr std::string_view kInstanceMutexName = "hPrevInstance";

class PlayerApp {
 public:
  // False: another copy runs, the program ends at once. True after the window has ended.
  bool InitInstance(std::string_view commandLine);
  int ExitInstance();

  // Step 4 of the start: the option word and the drive of "/play" into the player state.
  void ReadCommandLine(std::string_view commandLine);
  const Changer& changer() const { return changer_; }
  // One of the option words the player takes, written exactly so.
  static bool IsOption(std::string_view word);
  // The CD image named on the command line (an absolute path): it goes into the current drive
  // and plays, or to the copy already running.
  void SetImageArgument(std::string path) { imageArgument_ = std::move(path); }

 private:
  Changer changer_;  // the window and the dialogs are handed it
  platform::sys::NamedMutex instanceMutex;
  std::string imageArgument_;
};

}  // namespace tarvik
