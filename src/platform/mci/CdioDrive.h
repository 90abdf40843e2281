// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real CD drive, or a disc image that libcdio reads as one (a cdrdao TOC sheet, a Nero
// image), read through libcdio: its table of contents, CD-TEXT and tray, and its audio with
// libcdio-paranoia's error correction. Its calls may take seconds on a real drive, so only
// the drive's own thread makes them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mci/DriveBackEnd.h"
#include "platform/mci/ScratchGuard.h"

namespace platform::mci {

// The CD drives on the machine, as device paths (/dev/sr0), in the order libcdio finds them.
std::vector<std::string> FindCdDevices();

// The table of contents from the logical sector numbers libcdio gives (sector 0 is the disc
// address 00:02:00): the tracks' first sectors in order and the lead-out's.
DiscToc TocFromSectors(uint8_t firstTrack, const std::vector<int32_t>& trackSectors, int32_t leadOutSector);

// libcdio's answer for a track number it cannot give.
inline constexpr uint8_t kCdioInvalidTrack = 0xFF;

// What a drive holds when libcdio gives these for its first track and its track count: an
// empty drive (no disc, error 0: nothing is broken) when either is the invalid track or there
// are no tracks, as an empty drive answers; nothing when there are tracks to read.
std::optional<DiscReading> EmptyDriveReading(uint8_t firstTrack, uint8_t trackCount);

class CdioDrive final : public DriveBackEnd {
 public:
  // A device path (/dev/sr0) or the path of an image; nothing is opened yet.
  explicit CdioDrive(std::string path);
  ~CdioDrive() override;

  DiscReading ReadDisc() override;
  bool DiscChanged() override;
  bool MoveTray(bool open) override;
  bool ReadAudioSector(int32_t sector, int16_t* out) override;

 private:
  struct Handles;
  // What tells a replaced image file from the one read: its size and its time of change.
  struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::string& path);

  bool IsImage() const;
  DiscReading ReadOpenedDisc();

  std::string path_;
  std::unique_ptr<Handles> handles_;
  std::optional<FileStamp> stamp_;     // of the image as it was read
  int trayStatus_ = 0;                 // of the device as it was read
  bool imageOpen_ = false;             // an image's door, which only the player moves
  int64_t nextSector_ = -1;            // where paranoia stands
  std::vector<int32_t> trackSectors_;  // the first sector of each track
};

}  // namespace platform::mci
