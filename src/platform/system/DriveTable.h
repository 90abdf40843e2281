// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drive letters of the platform. SYSTEM.INI [Drives] lists the CD-ROM drive letters and
// the medium in each (a CD device path, a CUE sheet, a cdrdao TOC sheet or a Nero image, or
// nothing for an empty drive); without
// that section, the CD drives found on the machine are lettered D, E, ...; and when there is
// none, a demo changer of six drives D to I stands in (four demo discs, two empty drives).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sys {

// Drive types, as the drive type query answers them.
inline constexpr unsigned DRIVE_UNKNOWN = 0;
inline constexpr unsigned DRIVE_NO_ROOT_DIR = 1;
inline constexpr unsigned DRIVE_REMOVABLE = 2;
inline constexpr unsigned DRIVE_FIXED = 3;
inline constexpr unsigned DRIVE_REMOTE = 4;
inline constexpr unsigned DRIVE_CDROM = 5;
inline constexpr unsigned DRIVE_RAMDISK = 6;

// The type of the drive whose root is given as "X:" or "X:\" (any case of letter):
// DRIVE_CDROM for the CD-ROM letters, DRIVE_FIXED for C, DRIVE_NO_ROOT_DIR otherwise.
unsigned GetDriveType(std::string_view root);

struct CdDrive {
  // DiscImage: a cdrdao TOC sheet (.toc) or a Nero image (.nrg), which libcdio reads as a drive.
  enum class Source { Device, CueSheet, DiscImage, Demo, Simulated, Empty };
  char letter = 'D';
  Source source = Source::Empty;
  std::string medium;  // device path or image path, as the table gives it
  int demoDisc = -1;   // which demo disc, for Source::Demo
};

inline constexpr char kFirstCdLetter = 'D';
inline constexpr char kLastCdLetter = 'Z';

// Whether a key of SYSTEM.INI [Drives] is the line of that drive letter (in either case).
bool IsDriveKey(std::string_view key, char letter);

// Whether a medium's path names a device (it lies under /dev/), else an image.
bool IsDevicePath(std::string_view path);

// Whether a disc image's path names a Nero image (".nrg"), else a cdrdao TOC sheet.
bool IsNeroImage(std::string_view path);

// The CD-ROM drives in letter order, as the table stands now (it is read afresh each time).
std::vector<CdDrive> CdDrives();

// The names in the root folder of a drive, folders in square brackets, as the disc
// information dialog's probe lists them: the folder where a data disc in that drive is
// mounted, and nothing otherwise.
std::vector<std::string> ListDriveRoot(char letter);

// Where the device is mounted according to a mount table in the form of /proc/mounts (the
// device named as given or by the path it links to), or nothing when it is not mounted.
std::optional<std::string> FindMountPoint(std::string_view mountTable, std::string_view device);

namespace testing {
// Replaces the drive table by these drives; nothing goes back to the real table.
void OverrideCdDrives(std::optional<std::vector<CdDrive>> drives);
// Stands in for the CD drives found on the machine; nothing goes back to asking libcdio.
void OverrideMachineCdDevices(std::optional<std::vector<std::string>> devices);
}  // namespace testing

}  // namespace platform::sys
