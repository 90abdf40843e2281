// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few shapes in which the player talks to a CD-audio device: a command without
// parameters, a time-format change, a status query and a capability query. Each returns the
// driver's error code (0 on success); the device is addressed by the id the player stores.

#include <cstdint>

#include "platform/mci/Mci.h"

namespace tarvik::device {

using platform::mci::MCIERROR;

// Any command with its flags and parameter block.
MCIERROR Send(int device, uint32_t command, uint32_t flags, void* params);
// MCI_STOP, MCI_PAUSE, MCI_CLOSE: no flags, no values.
MCIERROR SendPlain(int device, uint32_t command);
// MCI_SET with MCI_SET_TIME_FORMAT (MCI_FORMAT_MSF or MCI_FORMAT_TMSF).
MCIERROR SetTimeFormat(int device, uint32_t format);
// MCI_STATUS with MCI_STATUS_ITEM and the extra flags (MCI_TRACK or MCI_STATUS_START).
MCIERROR QueryStatus(int device, uint32_t extraFlags, uint32_t item, uint32_t track, uint32_t& reply);
// MCI_GETDEVCAPS with MCI_GETDEVCAPS_ITEM.
MCIERROR QueryCapability(int device, uint32_t item, uint32_t& reply);

}  // namespace tarvik::device
