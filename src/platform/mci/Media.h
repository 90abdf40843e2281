// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is in a drive of the drive table, read afresh whenever its door closes: a readable
// disc, nothing, or a medium that cannot be read and why.

#include <memory>
#include <string>

#include "platform/mci/DriveWorker.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MediaSource.h"
#include "platform/system/DriveTable.h"

namespace platform::mci {

struct Medium {
  std::unique_ptr<MediaSource> source;  // none: no readable disc
  MCIERROR error = 0;                   // with no source: 0 for an empty drive, else why not
  std::string problem;                  // that error's detail, in words, for its text
};

// Reads the medium on the spot: CUE sheets, demo and simulated discs, empty drives.
Medium LoadMedium(const sys::CdDrive& drive);

// Whether libcdio reads the drive's medium, on a thread of the drive's own: a CD drive, a
// cdrdao TOC sheet, a Nero image.
bool ReadByDriveThread(const sys::CdDrive& drive);
// The drive itself behind such a medium.
std::unique_ptr<DriveBackEnd> OpenDriveBackEnd(const sys::CdDrive& drive);
// The medium as the drive's thread last saw it: nothing while it is still reading.
Medium MediumOf(DriveWorker& worker, const DriveView& view);

}  // namespace platform::mci
