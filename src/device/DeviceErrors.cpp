// The three kinds of report of a device failure.

#include "device/DeviceErrors.h"

#include "app/PlayerWindow.h"
#include "config/MessageTexts.h"

namespace tarvik::device {

namespace {
constexpr char kDebugModeLetter = 'd';  // "/debug" on the command line
}

bool IsDebugMode() { return State().modeLetter[0] == kDebugModeLetter; }

void ShowDriverText(PlayerWindow& window, platform::mci::MCIERROR error) {
  window.ShowMessage(platform::mci::mciGetErrorString(error));
}

void ShowDebugText(PlayerWindow& window, std::string_view text) {
  if (IsDebugMode()) window.ShowMessage(text);
}

void ShowDebugOrUserText(PlayerWindow& window, std::string_view text) {
  window.ShowMessage(IsDebugMode() ? text : window.MessageText(MsgCheckDisc));
}

}  // namespace tarvik::device
