// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes of the device commands, built on the one MCI entry point.

#include "device/DeviceCommands.h"

namespace tarvik::device {

using namespace platform::mci;

MCIERROR Send(int device, uint32_t command, uint32_t flags, void* params) {
  return mciSendCommand(static_cast<MCIDEVICEID>(device), command, flags, params);
}

MCIERROR SendPlain(int device, uint32_t command) {
  MCI_GENERIC_PARMS params;
  return Send(device, command, 0, &params);
}

MCIERROR SetTimeFormat(int device, uint32_t format) {
  MCI_SET_PARMS params;
  params.dwTimeFormat = format;
  return Send(device, MCI_SET, MCI_SET_TIME_FORMAT, &params);
}

MCIERROR QueryStatus(int device, uint32_t extraFlags, uint32_t item, uint32_t track, uint32_t& reply) {
  MCI_STATUS_PARMS params;
  params.dwItem = item;
  params.dwTrack = track;
  MCIERROR error = Send(device, MCI_STATUS, MCI_STATUS_ITEM | extraFlags, &params);
  reply = params.dwReturn;
  return error;
}

MCIERROR QueryCapability(int device, uint32_t item, uint32_t& reply) {
  MCI_GETDEVCAPS_PARMS params;
  params.dwItem = item;
  MCIERROR error = Send(device, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM, &params);
  reply = params.dwReturn;
  return error;
}

}  // namespace tarvik::device
