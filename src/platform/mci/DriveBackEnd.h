// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the thread of a drive asks of the drive itself: the few operations that take seconds
// on real hardware (spinning up, reading a table of contents, moving the tray, retrying a
// scratched sector). The CD-audio device never calls them; it answers from what the thread
// last learned.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mci/DiscText.h"
#include "platform/mci/DiscToc.h"
#include "platform/mci/Mci.h"

namespace platform::mci {

// What a drive holds, as it was read.
struct DiscReading {
  bool trayOpen = false;
  bool present = false;  // a disc whose table of contents was read
  DiscToc toc;
  std::vector<bool> audioTracks;  // per track, from the first: audio, not data
  MediumTexts texts;              // its CD-TEXT, for the disc and each track
  MCIERROR error = 0;             // with no disc: 0 for an empty drive, else why it cannot be read
  std::string problem;            // that error's detail, in words
};

class DriveBackEnd {
 public:
  virtual ~DriveBackEnd() = default;
  virtual DiscReading ReadDisc() = 0;
  // Whether the disc or the tray may have changed since the last ReadDisc (a disc put in or
  // taken out with the drive's own button, an image file replaced).
  virtual bool DiscChanged() = 0;
  // False when the tray would not move.
  virtual bool MoveTray(bool open) = 0;
  // One frame of audio (588 stereo samples) at a logical sector (sector 0 is the disc
  // address 00:02:00) into out; false when it could not be read.
  virtual bool ReadAudioSector(int32_t sector, int16_t* out) = 0;
};

}  // namespace platform::mci
