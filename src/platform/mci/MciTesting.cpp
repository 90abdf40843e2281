// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/MciTesting.h"

#include <cmath>

#include "platform/mci/MciDriver.h"
#include "platform/mci/SimulatedDisc.h"
#include "platform/system/DriveTable.h"

namespace platform::mci::testing {
namespace {

// Long enough for any image a test makes, short enough that a drive that hangs fails the test.
constexpr auto kDriveWaitLimit = std::chrono::seconds(20);

// An empty optional stays empty, so a drive without a disc passes through as one.
std::optional<DiscToc> ToDiscToc(const std::optional<Toc>& toc) {
  if (!toc) return std::nullopt;
  DiscToc disc;
  disc.firstTrack = toc->firstTrack;
  disc.trackStarts = toc->trackStarts;
  disc.leadOut = toc->leadOut;
  disc.dataTracks = toc->dataTracks;
  return disc;
}

}  // namespace

Toc TocFromLengths(const std::vector<double>& seconds, uint8_t firstTrack) {
  Toc toc;
  toc.firstTrack = firstTrack;
  uint32_t frame = kLeadInFrames;
  for (double length : seconds) {
    toc.trackStarts.push_back(frame);
    // Each length is rounded to whole frames by itself, and the next track starts right where this
    // one ends. Lengths of 2 and 1.5 seconds give starts at 150 and 300 and, as 112.5 rounds to
    // 113, a lead-out at 413.
    frame += static_cast<uint32_t>(std::lround(length * kFramesPerSecond));
  }
  toc.leadOut = frame;
  return toc;
}

void DefineDrives(const std::vector<DriveSpec>& drives) {
  // Devices are kept by letter, so an old one would otherwise go on serving a new drive with the
  // same letter.
  ForgetAllDevices();
  ClearTraffic();
  ForgetSimulatedDiscs();
  std::vector<sys::CdDrive> table;
  for (const DriveSpec& spec : drives) {
    sys::CdDrive drive;
    drive.letter = spec.letter;
    drive.source = sys::CdDrive::Source::Simulated;
    table.push_back(drive);
    PutSimulatedDisc(spec.letter, ToDiscToc(spec.disc));
  }
  sys::testing::OverrideCdDrives(table);
}

void SetDisc(char letter, std::optional<Toc> disc) {
  WithDriveDevice(letter, [&](CdAudioDevice& device, SoundOutput& output) {
    // Swapped under the driver's lock, so the pump cannot catch the device up between the change
    // and the new reading.
    PutSimulatedDisc(letter, ToDiscToc(disc));
    device.ReadMediumAgain(output);
  });
}

void SetDoorOpen(char letter, bool open) {
  WithDriveDevice(letter, [&](CdAudioDevice& device, SoundOutput& output) { device.SetDoor(open, output); });
}

bool WaitForDrives() {
  bool idle = true;
  // The &= still waits for the remaining drives after one has timed out. The limit holds for each
  // drive, and commands block meanwhile, as the driver's lock is held.
  ForEachDriveWorker([&](DriveWorker& worker) { idle &= worker.WaitIdle(kDriveWaitLimit); });
  return idle;
}

bool PollDrives() {
  // Every thread is asked before the first wait.
  ForEachDriveWorker([](DriveWorker& worker) { worker.PollNow(); });
  return WaitForDrives();
}

void Reset() {
  ForgetAllDevices();
  // An empty maker, which brings libcdio back.
  OverrideDriveBackEnds(nullptr);
  ClearFailures();
  StopRecordingTraffic();
  ForgetSimulatedDiscs();
  sys::testing::OverrideCdDrives(std::nullopt);
}

}  // namespace platform::mci::testing
