// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerApp.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/DrivesLeftOut.h"
#include "app/PlayerWindow.h"
#include "config/SettingsFileProblems.h"
#include "config/SystemIniTemplate.h"
#include "device/DriveLetters.h"
#include "platform/mci/Mci.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Host.h"

namespace tarvik {
namespace {

constexpr size_t kOptionBufferSize = 80;  // the option word, zero included

// The next blank-separated word of text from pos, as a formatted scan's %s reads it.
std::string_view NextWord(std::string_view text, size_t& pos) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (pos < text.size() && blank(text[pos])) ++pos;
  size_t start = pos;
  while (pos < text.size() && !blank(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

struct ModeOption {
  std::string_view word;
  std::optional<RunMode> mode;  // none: accepted, no effect
};

constexpr ModeOption kModeOptions[] = {
    {"/stop", std::nullopt},    {"/intro", RunMode::Intro}, {"/super", RunMode::Super},
    {"/mute", std::nullopt},    {"/mouse", RunMode::Mouse}, {"/debug", RunMode::Debug},
    {"/audio", RunMode::Audio},
};

constexpr std::string_view kPlayOption = "/play";

}  // namespace

bool PlayerApp::IsOption(std::string_view word) {
  return word == kPlayOption || std::any_of(std::begin(kModeOptions), std::end(kModeOptions),
                                            [&](const ModeOption& mode) { return mode.word == word; });
}

void PlayerApp::ReadCommandLine(std::string_view commandLine) {
  PlayerState& state = State();
  size_t pos = 0;
  std::string_view firstWord = NextWord(commandLine, pos);
  if (firstWord.empty()) return;
  // Words longer than their buffers are cut, never split inside a character.
  std::string option(platform::sys::Utf8Prefix(firstWord, kOptionBufferSize - 1));
  platform::sys::CopyToBuffer(state.captionText, NextWord(commandLine, pos));

  if (option == kPlayOption) {
    changer_.CountDrives();
    // The drive named by its own letter, gaps in the letters and all. A root that names no
    // drive of the changer asks for nothing: the player starts as without the option.
    if (std::optional<int> slot = device::SlotOfDriveRoot(state.captionText.data()))
      state.startupDiscRequest = static_cast<uint32_t>(*slot) | kStartupRequestFlag;
  }
  for (const ModeOption& mode : kModeOptions) {
    if (option == mode.word && mode.mode) SetRunMode(state, *mode.mode);
  }
}

bool PlayerApp::InitInstance(std::string_view commandLine) {
  using platform::sys::MutexResult;
  platform::sys::NamedMutex probe;
  MutexResult guard = platform::sys::AcquireNamedMutex(kInstanceMutexName, probe);
  if (guard == MutexResult::HeldElsewhere) {
    // Silently: the running copy comes to the front, as one starting the program again wants,
    // and plays on undisturbed, unless it is handed an image to play.
    if (!imageArgument_.empty()) platform::ui::CurrentHost().PassFileToRunningPlayer(imageArgument_);
    platform::ui::CurrentHost().RaiseRunningPlayer(kProgramName);
    return false;
  }
  if (guard == MutexResult::Failed) {
    // Without a lock a second copy could not be told from the first; both would edit the same
    // files.
    platform::ui::CurrentHost().SetApplicationTitle(std::string(kApplicationTitle));
    platform::ui::CurrentHost().MessageBox(
        "The player cannot make sure that only one copy of it runs, so it does not start. No lock "
        "file can be made (" +
            probe.failure + ").",
        platform::ui::MessageBoxButtons::Ok);
    return false;
  }
  instanceMutex = probe;
  WriteFirstSystemIni();
  // Drives read by threads of their own read their discs while the window opens, so that the
  // first tick's inventory finds them read.
  platform::mci::StartReadingDrives();

  PlayerState& state = State();
  state.startupDiscRequest = 0;
  SetRunMode(state, RunMode::Normal);
  ReadCommandLine(commandLine);
  state.playIndex = 0;
  state.playCount = 0;

  platform::ui::CurrentHost().SetApplicationTitle(std::string(kApplicationTitle));
  {
    PlayerWindow window(changer_);
    ReportSettingsFileProblems();  // the window's settings have just been read and written back
    ReportDrivesLeftOut();
    if (!imageArgument_.empty()) window.OpenImageAndPlay(imageArgument_);
    window.DoModal();
  }
  return true;
}

int PlayerApp::ExitInstance() {
  platform::sys::ReleaseNamedMutex(instanceMutex);
  return 0;
}

}  // namespace tarvik
