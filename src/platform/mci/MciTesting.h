// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tests use to stand in for drives and discs and to watch and disturb the MCI traffic.
// The simulated drives play on the clock in force (platform::sys::CurrentClock()), so with
// a virtual clock their positions advance exactly as the test moves time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mci/DriveBackEnd.h"
#include "platform/mci/Mci.h"
#include "platform/system/DriveTable.h"

namespace platform::mci::testing {

// A disc's table of contents in absolute frames (75 a second); the first track of a normal
// disc starts at frame 150 (00:02:00). The disc's length is leadOut - trackStarts[0].
struct Toc {
  uint8_t firstTrack = 1;
  std::vector<uint32_t> trackStarts;
  uint32_t leadOut = 0;
  std::vector<bool> dataTracks;  // by track, from the first: a data track (none: all sound)
};

// A TOC of tracks with the given lengths in seconds, the first at 00:02:00.
Toc TocFromLengths(const std::vector<double>& seconds, uint8_t firstTrack = 1);

struct DriveSpec {
  char letter = 'D';
  std::optional<Toc> disc;  // none: an empty drive
};

// Replaces the drive table by these CD-ROM drives (every other letter is no drive, C is
// fixed). Their discs play synthesised audio. Closes every open device and starts a fresh
// record of the traffic.
void DefineDrives(const std::vector<DriveSpec>& drives);
// Puts a disc in (or takes it out of) a defined drive, as a user would with the door open.
void SetDisc(char letter, std::optional<Toc> disc);
// Opens or closes the door of a drive from outside, as the drive's own button would.
void SetDoorOpen(char letter, bool open);

// Makes a command fail with error on the device of drive slot `slot` (0 = the first CD-ROM
// letter), `times` times (-1: until cleared). command 0 matches every command.
void FailCommand(int slot, uint32_t command, MCIERROR error, int times = -1);
void ClearFailures();

struct TrafficEntry {
  MCIDEVICEID device = 0;
  uint32_t command = 0;
  uint32_t flags = 0;
  uint32_t item = 0;        // status or capability item
  uint32_t track = 0;       // dwTrack of a status
  uint32_t from = 0;        // dwFrom of a play
  uint32_t to = 0;          // dwTo of a play or seek
  uint32_t timeFormat = 0;  // dwTimeFormat of a set
  MCIERROR result = 0;
  uint32_t reply = 0;  // dwReturn of a status or capability query
};
// Every command sent since the last ClearTraffic or DefineDrives, in order; the record is
// kept only from the first of those calls on, until Reset.
const std::vector<TrafficEntry>& Traffic();
void ClearTraffic();
void StopRecordingTraffic();

// Puts drives of the test's own making (a drive whose every call can be made slow) behind
// the drive table's CD devices and disc images, in libcdio's place; an empty maker goes
// back to libcdio.
using DriveBackEndMaker = std::function<std::unique_ptr<DriveBackEnd>(const sys::CdDrive&)>;
void OverrideDriveBackEnds(DriveBackEndMaker maker);
// Waits until the thread of every drive in use has nothing left to do (the disc read, the
// tray moved, the audio read ahead); false when that takes more than a few seconds.
bool WaitForDrives();
// Has the thread of every drive in use look for a changed disc now, and waits for it.
bool PollDrives();

// Forgets every defined drive, failure and record: back to the real drive table.
void Reset();

}  // namespace platform::mci::testing
