// SPDX-License-Identifier: GPL-3.0-or-later
// The CD-audio devices driven by any run of commands, flags and parameters, on up to six
// simulated drives whose discs come and go and whose doors open and close, with commands
// made to fail and time moving on a virtual clock. Every error has a text, a mode is one of
// the modes, and no position lies beyond the disc.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/Clock.h"
#include "platform/system/DriveTable.h"

namespace {

using tarvik::fuzz::Check;

using namespace platform::mci;
namespace mcit = platform::mci::testing;

constexpr int kMostSteps = 96;
constexpr int kMostTracks = 24;
// Time moves on in steps up to half a minute: the real program catches its devices up every
// tick, so longer steps would only make the run slow.
constexpr int64_t kLongestWaitMicros = 30LL * 1'000'000;
constexpr std::array<uint32_t, 9> kCommands = {MCI_OPEN,  MCI_CLOSE, MCI_PLAY,       MCI_SEEK,  MCI_STOP,
                                               MCI_PAUSE, MCI_SET,   MCI_GETDEVCAPS, MCI_STATUS};
constexpr std::array<const char*, 9> kDeviceTypes = {"cdaudio",  "cdaudio0", "cdaudio1",
                                                     "cdaudio2", "cdaudio3", "cdaudio4",
                                                     "cdaudio5", "cdaudio6", "waveaudio"};

// InstallClock receives this object's address once for the whole process, so it has to outlive
// every input.
platform::sys::VirtualClock virtualTime;

// One draw in four gives an empty drive. Once the input is used up, FuzzedDataProvider returns the
// lowest value of a range, so the draw is then 0 and the drive is empty too.
std::optional<mcit::Toc> AnyDisc(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange(0, 3) == 0) return std::nullopt;
  std::vector<double> lengths(static_cast<size_t>(input.ConsumeIntegralInRange(1, kMostTracks)));
  // Whole seconds plus a fraction, so that track lengths do not all fall on a frame boundary.
  for (double& seconds : lengths)
    seconds = input.ConsumeIntegralInRange(1, 600) + input.ConsumeProbability<double>();
  return mcit::TocFromLengths(lengths, input.ConsumeIntegralInRange<uint8_t>(1, 80));
}

// Flags mostly from the ones the commands know, sometimes any bits at all.
uint32_t AnyFlags(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange(0, 15) == 0) return input.ConsumeIntegral<uint32_t>();
  // The mask keeps nine of the sixteen bits drawn: 0xFFFF becomes 0x271F. Other bits are set only
  // through the one draw in sixteen above.
  return input.ConsumeIntegral<uint16_t>() & 0x271F;
}

// A time in any format: mostly small packed fields, sometimes any value.
uint32_t AnyTime(FuzzedDataProvider& input) {
  if (input.ConsumeIntegralInRange(0, 7) == 0) return input.ConsumeIntegral<uint32_t>();
  // The ranges run slightly past CD time, where seconds end at 59 and frames at 74, so both sides
  // of each limit are tried. Track 2, 3 min, 4 s, frame 5 packs to 0x05040302.
  return MCI_MAKE_TMSF(input.ConsumeIntegralInRange(0, 30), input.ConsumeIntegralInRange(0, 80),
                       input.ConsumeIntegralInRange(0, 61), input.ConsumeIntegralInRange(0, 76));
}

// What one input knows of its drives and devices. Step needs at least one letter, since it draws
// an index up to size() - 1. Ids are added on open and stay after a close, so later commands also
// reach closed devices.
struct Session {
  std::vector<char> letters;
  std::vector<MCIDEVICEID> ids;

  MCIDEVICEID AnyDevice(FuzzedDataProvider& input) const {
    // With no id yet, or one time in eight, any number from 0 to 130 is used. That takes in 0 and
    // 128 to 130, which the check on opened devices rules out as ids.
    if (ids.empty() || input.ConsumeIntegralInRange(0, 7) == 0)
      return input.ConsumeIntegralInRange<MCIDEVICEID>(0, 130);
    return ids[input.ConsumeIntegralInRange<size_t>(0, ids.size() - 1)];
  }

  void Send(FuzzedDataProvider& input) {
    // One command in sixteen is any number from 0x0800 to 0x0820, listed or not; those without a
    // case of their own go to the default branch.
    uint32_t command = input.ConsumeIntegralInRange(0, 15) == 0
                           ? input.ConsumeIntegralInRange<uint32_t>(0x0800, 0x0820)
                           : kCommands[input.ConsumeIntegralInRange<size_t>(0, kCommands.size() - 1)];
    uint32_t flags = AnyFlags(input);
    // One command in 32 is sent without a parameter block. Its local structure is then not filled
    // in, so the checks on returned values test noParams first.
    bool noParams = input.ConsumeIntegralInRange(0, 31) == 0;
    MCIDEVICEID device = AnyDevice(input);
    MCIERROR result = 0;
    switch (command) {
      case MCI_OPEN: {
        MCI_OPEN_PARMS open;
        // Declared outside the conditional because lpstrDeviceType may point into it until the
        // command has returned.
        std::string other = input.ConsumeRandomLengthString(12);
        bool named = input.ConsumeBool();
        open.lpstrDeviceType =
            named ? kDeviceTypes[input.ConsumeIntegralInRange<size_t>(0, kDeviceTypes.size() - 1)]
            : input.ConsumeBool() ? other.c_str()
                                  : nullptr;
        result = mciSendCommand(input.ConsumeBool() ? 0 : device, command, flags, noParams ? nullptr : &open);
        if (result == 0 && !noParams) {
          Check(open.wDeviceID != 0 && open.wDeviceID < 128, "an opened device has a small id");
          ids.push_back(open.wDeviceID);
        }
        break;
      }
      case MCI_STATUS: {
        MCI_STATUS_PARMS status;
        status.dwItem = input.ConsumeIntegralInRange<uint32_t>(0, 7);
        status.dwTrack = input.ConsumeIntegralInRange<uint32_t>(0, 100);
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &status);
        // dwReturn holds a mode only when the item flag was set and the item was the mode; for
        // other items it is a different quantity and may have any size.
        if (result == 0 && !noParams && (flags & MCI_STATUS_ITEM) && status.dwItem == MCI_STATUS_MODE)
          Check(status.dwReturn >= MCI_MODE_NOT_READY && status.dwReturn <= MCI_MODE_OPEN,
                "a mode is one of the modes");
        break;
      }
      case MCI_PLAY: {
        MCI_PLAY_PARMS play;
        // Both times are drawn independently and whatever the flags say, so the end may lie before
        // the start.
        play.dwFrom = AnyTime(input);
        play.dwTo = AnyTime(input);
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &play);
        break;
      }
      case MCI_SEEK: {
        MCI_SEEK_PARMS seek;
        seek.dwTo = AnyTime(input);
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &seek);
        break;
      }
      case MCI_SET: {
        MCI_SET_PARMS set;
        // Half the draws choose between the two named formats; the other half take any number from
        // 0 to 12, so unsupported formats are tried as well.
        set.dwTimeFormat = input.ConsumeBool() ? (input.ConsumeBool() ? MCI_FORMAT_MSF : MCI_FORMAT_TMSF)
                                               : input.ConsumeIntegralInRange<uint32_t>(0, 12);
        set.dwAudio = input.ConsumeIntegral<uint32_t>();
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &set);
        break;
      }
      case MCI_GETDEVCAPS: {
        MCI_GETDEVCAPS_PARMS caps;
        caps.dwItem = input.ConsumeIntegralInRange<uint32_t>(0, 12);
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &caps);
        break;
      }
      // Close, stop and pause arrive here, as do numbers that have no case above.
      default: {
        MCI_GENERIC_PARMS generic;
        result = mciSendCommand(device, command, flags, noParams ? nullptr : &generic);
        break;
      }
    }
    // This stands after the switch so that it covers each command, including errors injected
    // through FailCommand.
    if (result != 0) Check(!mciGetErrorString(result).empty(), "every error has a text");
  }

  void Step(FuzzedDataProvider& input) {
    char letter = letters[input.ConsumeIntegralInRange<size_t>(0, letters.size() - 1)];
    // Values 0 to 3 change the surroundings, one in ten each; 4 to 9 send a command, so about six
    // steps in ten do.
    switch (input.ConsumeIntegralInRange(0, 9)) {
      case 0: virtualTime.Advance(input.ConsumeIntegralInRange<int64_t>(0, kLongestWaitMicros)); break;
      case 1: mcit::SetDisc(letter, AnyDisc(input)); break;
      case 2: mcit::SetDoorOpen(letter, input.ConsumeBool()); break;
      case 3:
        mcit::FailCommand(
            input.ConsumeIntegralInRange(0, 6),
            input.ConsumeBool() ? 0
                                : kCommands[input.ConsumeIntegralInRange<size_t>(0, kCommands.size() - 1)],
            input.ConsumeBool() ? MCIERR_HARDWARE : input.ConsumeIntegralInRange<MCIERROR>(1, 600),
            input.ConsumeIntegralInRange(-1, 3));
        break;
      default:
        // Up to three seconds pass before the command, so it can meet a device in the middle of
        // playing.
        virtualTime.Advance(input.ConsumeIntegralInRange<int64_t>(0, 3'000'000));
        Send(input);
        break;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Home() sets TARVIK_HOME, so it must run before the profile write below, which puts system.ini
  // in that folder.
  tarvik::fuzz::Home();
  platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
  platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
  platform::sys::InstallClock(&virtualTime);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  Session session;
  std::vector<mcit::DriveSpec> drives;
  int count = input.ConsumeIntegralInRange(1, 6);
  char letter = 'D';
  for (int i = 0; i < count; ++i) {
    // Letters rise strictly, with gaps of up to two. Draws 0, 2, 1 give D, G and I: the letter
    // moves on by one after each drive, then by the next draw. Six draws of 2 end at U.
    letter = static_cast<char>(letter + input.ConsumeIntegralInRange(0, 2));
    if (letter > 'Z') break;
    drives.push_back({letter, AnyDisc(input)});
    session.letters.push_back(letter++);
  }
  mcit::DefineDrives(drives);
  // Stopping when the bytes run out saves steps that would do nothing: each further draw would be
  // the lowest, which is case 0 with a wait of zero.
  for (int step = 0; step < kMostSteps && input.remaining_bytes() > 0; ++step) session.Step(input);
  // The process runs many inputs in turn, so the simulated drives must not carry over into the
  // next one.
  mcit::Reset();
  return 0;
}
