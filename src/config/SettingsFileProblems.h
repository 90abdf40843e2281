// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling the user about settings files that are there but cannot be read whole, and about
// those the player could not write, so that a player running on its defaults, or a change
// that is not kept, is never a mystery.

namespace tarvik {

// One message box naming every such file met since the last call and why, each once in the
// run; nothing when there is none. The dialogs that tell of their own failed writes (a
// program, a title, a drive's image) are not repeated here.
void ReportSettingsFileProblems();

}  // namespace tarvik
