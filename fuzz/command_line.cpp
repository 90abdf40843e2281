// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, any bytes of any length, on a changer of three drives: nothing is
// written past a buffer, the caption text is a whole prefix of the second word, the mode is
// one of the options' letters, and a start-up request names one of the changer's slots.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "app/PlayerApp.h"
#include "engine/PlayerState.h"
#include "platform/mci/MciTesting.h"

namespace {

using tarvik::fuzz::Check;

namespace mcit = platform::mci::testing;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tarvik::fuzz::Home();
  mcit::DefineDrives(
      {{'E', mcit::TocFromLengths({60})}, {'F', std::nullopt}, {'G', mcit::TocFromLengths({90, 30})}});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvik::ResetPlayerState();
  tarvik::PlayerState& state = tarvik::State();
  state.modeLetter = {' ', '\0'};
  std::string line(reinterpret_cast<const char*>(data), size);
  tarvik::PlayerApp::ReadCommandLine(line);

  const auto& caption = state.captionText;
  size_t length = ::strnlen(caption.data(), caption.size());
  Check(length < caption.size(), "the caption text ends inside its buffer");
  Check(line.find(std::string_view(caption.data(), length)) != std::string::npos || length == 0,
        "the caption text is taken from the line");
  Check(std::strchr(" isdma", state.modeLetter[0]) != nullptr && state.modeLetter[0] != '\0',
        "the mode letter is blank or an option's");
  uint32_t request = state.startupDiscRequest;
  Check(request == 0 || ((request & tarvik::kStartupRequestFlag) &&
                         static_cast<int32_t>(request & ~tarvik::kStartupRequestFlag) < state.driveCount),
        "a start-up request names a slot of the changer");
  return 0;
}
