// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the user about settings files that are there but cannot be read whole, so that
// a player running on its defaults is never a mystery.

namespace tarvik {

// One message box naming every such file met so far and why, each once; nothing when there
// is none.
void ReportUnreadableSettings();

}  // namespace tarvik
