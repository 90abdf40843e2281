// The changer (filled in with the device operations).
#include "app/PlayerWindow.h"
#include "platform/system/DriveTable.h"

namespace tarvik {

void PlayerWindow::CountCdDrives(int& count, int& firstIndex) {
  count = 0;
  firstIndex = kNoDriveIndex;
  for (int letter = 0; letter < 26; ++letter) {
    std::string root{static_cast<char>('A' + letter), ':'};
    if (platform::sys::GetDriveType(root) != platform::sys::DRIVE_CDROM) continue;
    ++count;
    if (letter < firstIndex) firstIndex = letter;
  }
}

}  // namespace tarvik
