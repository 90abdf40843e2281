#pragma once
// The modal message box: exclamation icon, the text, OK or OK and Cancel, on the dialog grey.

#include <string_view>

#include "platform/ui/Host.h"

namespace platform::ui {

// Runs the box in a nested loop (timers keep firing) until it is answered. Enter and OK give
// IDOK; Escape, Cancel and the close box give IDCANCEL, or IDOK when there is no Cancel.
int RunMessageBox(std::string_view caption, std::string_view text, MessageBoxButtons buttons);

}  // namespace platform::ui
