// Placeholder until the CD-audio devices arrive: no device type can be opened.
#include "platform/mci/Mci.h"

namespace platform::mci {

MCIERROR mciSendCommand(MCIDEVICEID device, uint32_t command, uint32_t flags, void* params) {
  return command == MCI_OPEN ? MCIERR_INVALID_DEVICE_NAME : MCIERR_INVALID_DEVICE_ID;
}

std::string mciGetErrorString(MCIERROR error) { return "The specified device is not open or is not recognized by MCI."; }

}  // namespace platform::mci
