// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/ErrorTexts.h"

#include <mutex>

#include "platform/mci/Mci.h"

namespace platform::mci {
namespace {

std::mutex problemMutex;
std::string lastProblem;

const char* BaseText(MCIERROR error) {
  switch (error) {
    case 0: return "The command completed without an error.";
    case MCIERR_INVALID_DEVICE_ID: return "The device is not open or is not recognized.";
    case MCIERR_UNRECOGNIZED_COMMAND: return "The device does not know this command.";
    case MCIERR_HARDWARE: return "The drive reported a hardware error. Check that it works and is connected.";
    case MCIERR_INVALID_DEVICE_NAME: return "There is no such CD audio device: the drive does not exist.";
    case MCIERR_OUT_OF_MEMORY: return "There is not enough memory for this command.";
    case MCIERR_DEVICE_OPEN: return "The device is already open.";
    case MCIERR_CANNOT_LOAD_DRIVER: return "The CD audio driver could not be loaded.";
    case MCIERR_BAD_TIME_FORMAT: return "The time format is not one this device uses (MSF or TMSF).";
    case MCIERR_UNSUPPORTED_FUNCTION: return "The CD audio device cannot do this.";
    case MCIERR_MISSING_PARAMETER: return "The command is missing a parameter it needs.";
    case MCIERR_OUTOFRANGE: return "The position or track is not on the disc.";
    case MCIERR_FLAGS_NOT_COMPATIBLE: return "The command was given options that exclude each other.";
    case MCIERR_DEVICE_NOT_READY: return "The drive is not ready: its door is open.";
    case MCIERR_HARDWARE_NO_MEDIA: return "The drive has no disc in it.";
    case MCIERR_BAD_MEDIUM: return "The disc in the drive cannot be read.";
    case MCIERR_NO_AUDIO_TRACKS:
      return "The disc in the drive holds no music: all its tracks are data (a CD-ROM, a video CD or a "
             "game disc).";
    case MCIERR_DRIVE_ACCESS:
      return "The drive cannot be opened. Ask for your user to be added to the cdrom group, then log in "
             "again.";
    default: return nullptr;
  }
}

// The problem goes into the text's first sentence: "The drive cannot be opened: you have no
// permission to read /dev/sr0. Ask ...".
std::string Detailed(const std::string& text, const std::string& problem) {
  size_t end = text.find('.');
  return text.substr(0, end) + ": " + problem + text.substr(end);
}

}  // namespace

void SetMediumProblem(std::string problem) {
  std::lock_guard lock(problemMutex);
  lastProblem = std::move(problem);
}

std::string mciGetErrorString(MCIERROR error) {
  const char* text = BaseText(error);
  if (!text) return "Unknown CD audio error " + std::to_string(error) + ".";
  std::string result = text;
  if (error == MCIERR_BAD_MEDIUM || error == MCIERR_DRIVE_ACCESS) {
    std::lock_guard lock(problemMutex);
    if (!lastProblem.empty()) result = Detailed(result, lastProblem);
  }
  return result;
}

}  // namespace platform::mci
