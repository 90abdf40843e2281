// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SYSTEM.INI [mci]: while the player runs, the CD-audio driver entry "cdaudio" is kept under
// ";cdaudio" and the driver is registered as "cdaudio0"; the exit puts the entry back.

namespace tarvik {

void PrepareMciEntries();
void RestoreMciEntries();

}  // namespace tarvik
