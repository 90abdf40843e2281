// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DrivesLeftOut.h"

#include "engine/PlayerState.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/Host.h"

namespace tarvik {

std::string DrivesLeftOutText(const std::vector<char>& letters) {
  if (letters.empty()) return {};
  std::string named;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) named += i + 1 == letters.size() ? " and " : ", ";
    named += letters[i];
  }
  return "The changer holds " + std::to_string(kSlotCount) + " drives, the first " +
         std::to_string(kSlotCount) + " CD drive letters; " +
         (letters.size() == 1 ? "the drive " : "the drives ") + named +
         (letters.size() == 1 ? " is" : " are") + " left out.";
}

void ReportDrivesLeftOut() {
  std::vector<platform::sys::CdDrive> drives = platform::sys::CdDrives();
  std::vector<char> leftOut;
  for (size_t i = kSlotCount; i < drives.size(); ++i) leftOut.push_back(drives[i].letter);
  if (!leftOut.empty())
    platform::ui::CurrentHost().MessageBox(DrivesLeftOutText(leftOut), platform::ui::MessageBoxButtons::Ok);
}

}  // namespace tarvik
