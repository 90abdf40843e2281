// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media control interface: one entry point that sends a command to a device id, and one
// that gives an error code's text. The CD-audio devices behind it ("cdaudio", "cdaudio0" to
// "cdaudio5") play the CD-ROM drives of the drive table in letter order.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::mci {

// The CD-audio devices' type: alone it names the first drive's device; followed by a digit
// below kCdAudioSlots, the device of that slot of the changer.
inline constexpr std::string_view kCdAudioType = "cdaudio";
inline constexpr int kCdAudioSlots = 6;

using MCIERROR = uint32_t;
using MCIDEVICEID = uint32_t;

// Commands.
inline constexpr uint32_t MCI_OPEN = 0x0803;
inline constexpr uint32_t MCI_CLOSE = 0x0804;
inline constexpr uint32_t MCI_PLAY = 0x0806;
inline constexpr uint32_t MCI_SEEK = 0x0807;
inline constexpr uint32_t MCI_STOP = 0x0808;
inline constexpr uint32_t MCI_PAUSE = 0x0809;
inline constexpr uint32_t MCI_GETDEVCAPS = 0x080B;
inline constexpr uint32_t MCI_SET = 0x080D;
inline constexpr uint32_t MCI_STATUS = 0x0814;

// Flags.
inline constexpr uint32_t MCI_NOTIFY = 0x1;
inline constexpr uint32_t MCI_WAIT = 0x2;
inline constexpr uint32_t MCI_FROM = 0x4;
inline constexpr uint32_t MCI_TO = 0x8;
inline constexpr uint32_t MCI_TRACK = 0x10;
inline constexpr uint32_t MCI_OPEN_TYPE = 0x2000;
inline constexpr uint32_t MCI_STATUS_ITEM = 0x100;
inline constexpr uint32_t MCI_STATUS_START = 0x200;
inline constexpr uint32_t MCI_GETDEVCAPS_ITEM = 0x100;
inline constexpr uint32_t MCI_SET_DOOR_OPEN = 0x100;
inline constexpr uint32_t MCI_SET_DOOR_CLOSED = 0x200;
inline constexpr uint32_t MCI_SET_TIME_FORMAT = 0x400;

// Status items.
inline constexpr uint32_t MCI_STATUS_LENGTH = 1;
inline constexpr uint32_t MCI_STATUS_POSITION = 2;
inline constexpr uint32_t MCI_STATUS_NUMBER_OF_TRACKS = 3;
inline constexpr uint32_t MCI_STATUS_MODE = 4;
inline constexpr uint32_t MCI_STATUS_MEDIA_PRESENT = 5;

// The type of a track (with MCI_TRACK): whether it holds sound or data a player must not play.
inline constexpr uint32_t MCI_CDA_STATUS_TYPE_TRACK = 0x4001;
inline constexpr uint32_t MCI_CDA_TRACK_AUDIO = 1088;
inline constexpr uint32_t MCI_CDA_TRACK_OTHER = 1089;

// Capability items.
inline constexpr uint32_t MCI_GETDEVCAPS_CAN_PLAY = 8;

// Time formats.
inline constexpr uint32_t MCI_FORMAT_MSF = 2;
inline constexpr uint32_t MCI_FORMAT_TMSF = 10;

// Modes.
inline constexpr uint32_t MCI_MODE_NOT_READY = 524;
inline constexpr uint32_t MCI_MODE_STOP = 525;
inline constexpr uint32_t MCI_MODE_PLAY = 526;
inline constexpr uint32_t MCI_MODE_RECORD = 527;
inline constexpr uint32_t MCI_MODE_SEEK = 528;
inline constexpr uint32_t MCI_MODE_PAUSE = 529;
inline constexpr uint32_t MCI_MODE_OPEN = 530;

// Error codes (0 is success).
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = 257;
inline constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = 261;
inline constexpr MCIERROR MCIERR_HARDWARE = 262;
inline constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = 263;
inline constexpr MCIERROR MCIERR_OUT_OF_MEMORY = 264;
inline constexpr MCIERROR MCIERR_DEVICE_OPEN = 265;
inline constexpr MCIERROR MCIERR_CANNOT_LOAD_DRIVER = 266;
inline constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = 293;
inline constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = 274;
inline constexpr MCIERROR MCIERR_MISSING_PARAMETER = 273;
inline constexpr MCIERROR MCIERR_OUTOFRANGE = 282;
inline constexpr MCIERROR MCIERR_FLAGS_NOT_COMPATIBLE = 284;
inline constexpr MCIERROR MCIERR_DEVICE_NOT_READY = 276;
inline constexpr MCIERROR MCIERR_HARDWARE_NO_MEDIA = 0x200 + 1;  // "The drive has no disc in it."
inline constexpr MCIERROR MCIERR_BAD_MEDIUM = 0x200 + 2;         // unreadable image or disc
inline constexpr MCIERROR MCIERR_DRIVE_ACCESS = 0x200 + 3;       // a drive the user may not read
inline constexpr MCIERROR MCIERR_NO_AUDIO_TRACKS = 0x200 + 4;    // a disc of data tracks only

// Parameter blocks.
struct MCI_GENERIC_PARMS {
  uintptr_t dwCallback = 0;
};
struct MCI_OPEN_PARMS {
  uintptr_t dwCallback = 0;
  MCIDEVICEID wDeviceID = 0;
  const char* lpstrDeviceType = nullptr;
  const char* lpstrElementName = nullptr;
  const char* lpstrAlias = nullptr;
};
struct MCI_STATUS_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwReturn = 0;
  uint32_t dwItem = 0;
  uint32_t dwTrack = 0;
};
struct MCI_SET_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwTimeFormat = 0;
  uint32_t dwAudio = 0;
};
struct MCI_PLAY_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwFrom = 0;
  uint32_t dwTo = 0;
};
struct MCI_SEEK_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwTo = 0;
};
struct MCI_GETDEVCAPS_PARMS {
  uintptr_t dwCallback = 0;
  uint32_t dwReturn = 0;
  uint32_t dwItem = 0;
};

// Packed positions: TMSF is track, minutes, seconds, frames in bytes 0 to 3; MSF is minutes,
// seconds, frames in bytes 0 to 2. 75 frames make a second.
constexpr uint32_t MCI_MAKE_TMSF(uint32_t t, uint32_t m, uint32_t s, uint32_t f) {
  return (t & 0xFF) | ((m & 0xFF) << 8) | ((s & 0xFF) << 16) | ((f & 0xFF) << 24);
}
constexpr uint32_t MCI_MAKE_MSF(uint32_t m, uint32_t s, uint32_t f) {
  return (m & 0xFF) | ((s & 0xFF) << 8) | ((f & 0xFF) << 16);
}
constexpr uint32_t MCI_TMSF_TRACK(uint32_t v) { return v & 0xFF; }
constexpr uint32_t MCI_TMSF_MINUTE(uint32_t v) { return (v >> 8) & 0xFF; }
constexpr uint32_t MCI_TMSF_SECOND(uint32_t v) { return (v >> 16) & 0xFF; }
constexpr uint32_t MCI_TMSF_FRAME(uint32_t v) { return (v >> 24) & 0xFF; }
constexpr uint32_t MCI_MSF_MINUTE(uint32_t v) { return v & 0xFF; }
constexpr uint32_t MCI_MSF_SECOND(uint32_t v) { return (v >> 8) & 0xFF; }
constexpr uint32_t MCI_MSF_FRAME(uint32_t v) { return (v >> 16) & 0xFF; }

// Sends a command to a device (device id 0 for MCI_OPEN). params points at the parameter
// block the command takes. Returns 0 or an error code. Synchronous; returns at once (a play
// goes on in the background and stops by itself at its "to" position).
MCIERROR mciSendCommand(MCIDEVICEID device, uint32_t command, uint32_t flags, void* params);

// The error code's text in plain English ("The drive has no disc in it."). Always fills
// something: an unknown code gives a generic text with its number.
std::string mciGetErrorString(MCIERROR error);

// Has the drives whose discs a thread of their own reads (CD drives, TOC and Nero images)
// start reading now, so that their discs are known by the time they are first opened. Returns
// at once; nothing waits for a drive.
void StartReadingDrives();

}  // namespace platform::mci
