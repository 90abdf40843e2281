// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of report of a device failure.

#include "device/DeviceErrors.h"

#include "app/PlayerWindow.h"
#include "config/MessageTexts.h"

namespace tarvik::device {

namespace {}

bool IsDebugMode() { return RunModeOf(State()) == RunMode::Debug; }

void ShowDriverFailure(PlayerWindow& window, platform::mci::MCIERROR error, std::string_view debugText) {
  PlayerState& state = State();
  int slot = state.currentDisc;
  if (slot >= 0 && slot < kSlotCount) {
    // The inventory looks at a drive without a disc every other tick: the same failure again
    // is the state the user was told about, not news.
    if (state.toldFailure[static_cast<size_t>(slot)] == error) return;
    state.toldFailure[static_cast<size_t>(slot)] = error;
  }
  window.ShowMessage(platform::mci::mciGetErrorString(error));
  ShowDebugText(window, debugText);
}

void ForgetDriverFailure(int slot) {
  if (slot >= 0 && slot < kSlotCount) State().toldFailure[static_cast<size_t>(slot)] = 0;
}

void ShowDebugText(PlayerWindow& window, std::string_view text) {
  if (IsDebugMode()) window.ShowMessage(text);
}

void ShowDebugOrUserText(PlayerWindow& window, std::string_view text) {
  window.ShowMessage(IsDebugMode() ? text : window.MessageText(MsgCheckDisc));
}

}  // namespace tarvik::device
