// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changer holds six drives, the first six CD drive letters; a table of more (SYSTEM.INI
// [Drives] may list any letter D to Z, and a machine may have more drives) leaves the rest
// out. The user is told which, once at start, rather than finding them silently missing.

#include <string>
#include <vector>

namespace tarvik {

// The message naming the letters left out ("J" or "J, K and L"); empty when there are none.
std::string DrivesLeftOutText(const std::vector<char>& letters);

// Shows that message when the drive table holds more drives than the changer.
void ReportDrivesLeftOut();

}  // namespace tarvik
