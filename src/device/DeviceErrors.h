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
// The driver's text for the error code, always shown.
void ShowDriverText(PlayerWindow& window, platform::mci::MCIERROR error);
// The fixed text, shown in debug mode only.
void ShowDebugText(PlayerWindow& window, std::string_view text);
// The fixed text in debug mode, the user's check-the-disc message otherwise.
void ShowDebugOrUserText(PlayerWindow& window, std::string_view text);

}  // namespace tarvik::device
