// SPDX-License-Identifier: GPL-3.0-or-later
// The timing settings, the audio input choice and the message texts of [Config] and
// [Message], read at every construction of a player window and written back at once, so that
// every key stands in the file with the value in force.

#include <string>

#include "app/PlayerWindow.h"
#include "config/MciEntries.h"
#include "config/MessageTexts.h"
#include "config/NumberSetting.h"
#include "config/ProfileFile.h"
#include "platform/profile/Profile.h"
#include "platform/system/Utf8.h"

namespace tarvik {
namespace {

using platform::profile::GetPrivateProfileString;
using platform::profile::WritePrivateProfileInt;
using platform::profile::WritePrivateProfileString;

constexpr std::string_view kConfig = "Config";
constexpr std::string_view kMessage = "Message";
constexpr std::string_view kAuxMode = "AuxMode";
constexpr std::string_view kCdIn = "CDIN";
constexpr std::string_view kAuxIn = "AUXIN";

// A tick of 50 ms to 2 s keeps the panel answering without keeping the machine busy.
constexpr NumberSetting kTimer{"Timer", 200, 50, 2000};
constexpr NumberSetting kTotalDspTime{"TotalDspTime", 10000};  // 0 turns the preview off
// A search step of one second up to ten minutes.
constexpr NumberSetting kSkipTime{"SkipTime", 10, 1, 600};
constexpr NumberSetting kSkipWaitTime{"SkipWaitTime", 16384};  // kept for the file's sake only
// 1: the drive stops at the end of each track and the next starts after a short pause; 0 (the
// default): a disc plays on from one track into the next without a break.
constexpr NumberSetting kPauseBetweenTracks{"PauseBetweenTracks", 0, 0, 1};

int ReadNumber(const NumberSetting& setting, const std::string& file) {
  return NumberInForce(GetPrivateProfileString(kConfig, setting.key, "", file), setting);
}

std::string MessageKey(int n) { return "msg" + std::to_string(n); }

// A message may hold line feeds (msg11 ends in one); in the file, where a value is one line,
// they stand as the two characters \n.
std::string DecodeLineFeeds(std::string_view stored) {
  std::string text;
  for (size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += stored[i];
    }
  }
  return text;
}

std::string EncodeLineFeeds(std::string_view text) {
  std::string stored;
  for (char c : text) {
    if (c == '\n')
      stored += "\\n";
    else if (c != '\r')
      stored += c;
  }
  return stored;
}

std::string TrimmedBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

void PlayerWindow::LoadSettings() {
  const std::string& file = ProfileFile();
  settings.timerInterval = ReadNumber(kTimer, file);
  settings.totalDspTime = ReadNumber(kTotalDspTime, file);
  settings.skipTime = ReadNumber(kSkipTime, file);
  settings.skipWaitTime = ReadNumber(kSkipWaitTime, file);
  settings.pauseBetweenTracks = ReadNumber(kPauseBetweenTracks, file) != 0;
  WritePrivateProfileInt(kConfig, kTimer.key, settings.timerInterval, file);
  WritePrivateProfileInt(kConfig, kTotalDspTime.key, settings.totalDspTime, file);
  WritePrivateProfileInt(kConfig, kSkipTime.key, settings.skipTime, file);
  WritePrivateProfileInt(kConfig, kSkipWaitTime.key, settings.skipWaitTime, file);
  WritePrivateProfileInt(kConfig, kPauseBetweenTracks.key, settings.pauseBetweenTracks ? 1 : 0, file);

  std::string auxMode = GetPrivateProfileString(kConfig, kAuxMode, "", file);
  settings.auxInSelected = settings.auxInKept = auxMode == kAuxIn;

  // What the file holds is written back as it stands (a text longer than a message buffer
  // keeps its full length in the file); an empty or missing one gets its default.
  std::string stored[kMessageCount];
  for (int n = 0; n < kMessageCount; ++n) {
    stored[n] = GetPrivateProfileString(kMessage, MessageKey(n), "", file);
    // Reads take the blanks around a value off; a built-in text that ends in a blank (msg3,
    // msg4, msg7, msg9) is still that text, and keeps its blank in memory and in the file.
    if (stored[n] == TrimmedBlanks(EncodeLineFeeds(DefaultMessageText(n))))
      stored[n] = EncodeLineFeeds(DefaultMessageText(n));
    std::string text = stored[n].empty() ? std::string(DefaultMessageText(n)) : DecodeLineFeeds(stored[n]);
    platform::sys::CopyToBuffer(State().messageTexts[n], text);
    if (stored[n].empty()) stored[n] = EncodeLineFeeds(DefaultMessageText(n));
  }
  PrepareMciEntries();
  for (int n = 0; n < kMessageCount; ++n) WritePrivateProfileString(kMessage, MessageKey(n), stored[n], file);
}

void PlayerWindow::SaveAuxMode() {
  WritePrivateProfileString(kConfig, kAuxMode, settings.auxInKept ? kAuxIn : kCdIn, ProfileFile());
}

std::string_view PlayerWindow::MessageText(int n) const {
  if (n < 0 || n >= kMessageCount) return {};
  return State().messageTexts[n].data();
}

}  // namespace tarvik
