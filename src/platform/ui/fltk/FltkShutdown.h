// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ending the program from outside: a desktop that logs out sends SIGTERM, SIGHUP, SIGINT or
// SIGQUIT (SIGUSR1, SIGUSR2 and SIGALRM end it the same way; SIGPIPE is ignored), and the X
// server may go away. Either way every modal loop ends, and the
// outermost window is told to close, so that the program leaves its files as its own close
// does.

namespace platform::ui::shutdown {

// Installs the signal handlers and the watch on the display; once, before any window runs.
void Install();
// A signal came or the display went: modal loops end, message boxes and dialogs as cancelled.
bool Requested();
// The connection to the X display was lost: the toolkit's calls no longer reach it.
bool DisplayLost();

}  // namespace platform::ui::shutdown
