#pragma once
// What is in a drive of the drive table, read afresh whenever its door closes: a readable
// disc, nothing, or a medium that cannot be read and why.

#include <memory>
#include <string>

#include "platform/mci/Mci.h"
#include "platform/mci/MediaSource.h"
#include "platform/system/DriveTable.h"

namespace platform::mci {

struct Medium {
  std::unique_ptr<MediaSource> source;  // none: no readable disc
  MCIERROR error = 0;                   // with no source: 0 for an empty drive, else why not
  std::string problem;                  // that error's detail, in words, for its text
};

Medium LoadMedium(const sys::CdDrive& drive);
// Moves the tray of a real drive; the drives without one accept it at once.
MCIERROR MoveTray(const sys::CdDrive& drive, bool open);

}  // namespace platform::mci
