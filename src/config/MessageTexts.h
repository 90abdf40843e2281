// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twelve configurable user messages, [Message] msg0 to msg11, with their built-in texts.

#include <array>
#include <string>
#include <string_view>

#include "engine/PlayerState.h"

namespace tarvik {

enum MessageId : int {
  MsgTimerFailed = 0,
  MsgCdaudioAdded = 1,
  MsgSameProgramName = 2,
  MsgTooManyPrograms = 3,
  MsgProgramNotSet = 4,
  MsgCheckDisc = 5,
  MsgNoDiscOrDriver = 6,
  MsgLowMemory = 7,
  MsgNeedName = 8,
  MsgOverwriteTitle = 9,
  MsgTooManyTracks = 10,
  MsgNoTracks = 11,
};

std::string_view DefaultMessageText(int n);

// The configurable message in force: as read from the profile file, else its built-in text.
std::string MessageInForce(MessageId id);

}  // namespace tarvik
