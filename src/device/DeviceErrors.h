// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the device operations report a failure: the driver's own text for a failed query, a
// fixed text naming the failed command for whoever runs the player with "/debug", and the
// user's "please check the disc" message where a failure must not pass unnoticed.

#include <string_view>

#include "platform/mci/Mci.h"

namespace tarvik {
class PlayerWindow;
}

namespace tarvik::device {

bool IsDebugMode();
// A failed query of the current slot's drive: the driver's text for the error code, then the
// fixed text in debug mode. Both are left out when the drive failed the same way the last
// time, so that a drive the player looks at again and again is not told about every time.
void ShowDriverFailure(PlayerWindow& window, platform::mci::MCIERROR error, std::string_view debugText);
// The slot's drive gave a clear answer (a disc, no disc, not ready): a failure it shows next is
// told again.
void ForgetDriverFailure(int slot);
// The fixed text, shown in debug mode only.
void ShowDebugText(PlayerWindow& window, std::string_view text);
// The fixed text in debug mode, the user's check-the-disc message otherwise.
void ShowDebugOrUserText(PlayerWindow& window, std::string_view text);

}  // namespace tarvik::device
