// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal message box: exclamation icon, the text, OK or OK and Cancel, on the dialog grey.

#include <optional>
#include <string_view>

#include "platform/ui/Host.h"

namespace platform::ui {

// Runs the box in a nested loop (timers keep firing) until it is answered. Enter and OK give
// IDOK; Escape, Cancel and the close box give IDCANCEL, or IDOK when there is no Cancel. The
// box stands over the owner's frame (screen pixels), or in the middle of the screen without
// one; its text wraps, and loses its middle when it would still be taller than the screen, so
// that the box stays on the screen however long the text.
int RunMessageBox(std::string_view caption, std::string_view text, MessageBoxButtons buttons,
                  std::optional<Rect> owner = std::nullopt);

}  // namespace platform::ui
