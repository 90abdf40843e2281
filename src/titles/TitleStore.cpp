// SPDX-License-Identifier: GPL-3.0-or-later
// Disc titles in the profile file, one section per disc key.

#include "titles/TitleStore.h"

#include <cstdio>
#include <vector>

#include "config/ProfileFile.h"
#include "platform/mci/CueSheetText.h"
#include "platform/profile/Profile.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Host.h"
#include "programs/ProgramMessages.h"

namespace tarvik {
namespace {

using platform::profile::GetPrivateProfileString;
using platform::profile::WritePrivateProfileString;
using platform::ui::CurrentHost;
using platform::ui::MessageBoxButtons;

// The blanks the profile functions drop around a value.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// The cast keeps bytes of non-ASCII UTF-8 characters, negative where char is signed, from counting
// as below 0x20.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Track numbers are two decimal digits.
constexpr int kFirstTrackNumber = 1;
constexpr int kLastTrackNumber = 99;

std::string StoredTitle(const std::string& key) {
  return GetPrivateProfileString(key, kTitleKey, "", ProfileFile());
}

// A title cut to the field: shortening may leave a blank at the end, which the title could
// not be saved with.
std::string Shortened(std::string_view title, size_t maxChars) {
  std::string kept(platform::sys::Utf8PrefixChars(title, maxChars));
  while (!kept.empty() && IsBlank(kept.back())) kept.pop_back();
  return kept;
}

// The track number of a "trackTitle7" key; 0 for any other key.
int TrackOfKey(std::string_view key) {
  if (key.size() <= kTrackTitleKey.size() ||
      !platform::sys::EqualNoCase(key.substr(0, kTrackTitleKey.size()), kTrackTitleKey))
    return 0;
  int number = 0;
  for (char c : key.substr(kTrackTitleKey.size())) {
    if (c < '0' || c > '9' || number > kLastTrackNumber) return 0;
    number = number * 10 + (c - '0');
  }
  return number >= kFirstTrackNumber && number <= kLastTrackNumber ? number : 0;
}

std::string TrackKey(int track) { return std::string(kTrackTitleKey) + std::to_string(track); }

}  // namespace

std::string DiscKey(unsigned trackCount, unsigned minutes, unsigned seconds) {
  char key[16];
  // Each masked number has at most three digits, so the longest key takes 3 * 3 + 2 colons + the
  // terminator = 12 of the 16 bytes. 12 tracks, 5 minutes and 3 seconds give "12:05:03".
  std::snprintf(key, sizeof key, "%2.2u:%2.2u:%2.2u", trackCount & 0xFF, minutes & 0xFF, seconds & 0xFF);
  return key;
}

std::string DiscKey(const TitleRecord& record) {
  return DiscKey(record.trackCount, record.minutes, record.seconds);
}

void ReadDiscTitle(TitleRecord& record, const std::function<std::string()>& mediumTitle) {
  std::string title = StoredTitle(DiscKey(record));
  if (title.empty() && mediumTitle) title = mediumTitle();
  if (title.empty()) title = kNoTitle;
  record.title = Shortened(title, kTitleMaxChars);
}

std::string TitleProblem(std::string_view title, std::string_view whose) {
  for (char c : title)
    if (IsControl(c))
      return std::string(whose) +
             " may not hold a line break or other control character. Please change the title...";
  if (!title.empty() && (IsBlank(title.front()) || IsBlank(title.back())))
    return std::string(whose) + " may not begin or end with a blank. Please change the title...";
  return {};
}

bool StoreDiscTitle(TitleRecord& record) {
  const std::string key = DiscKey(record);
  // A missing key and an empty value both read as "", so neither leads to the overwrite question.
  if (!StoredTitle(key).empty()) {
    if (CurrentHost().MessageBox(MessageInForce(MsgOverwriteTitle), MessageBoxButtons::OkCancel) !=
        platform::ui::IDOK) {
      // The return value is false for a refusal and for a failed write alike; the outcome lets
      // SaveAndQuit close the dialog in one case and keep it open in the other.
      record.outcome = TitleOutcome::Declined;
      return false;
    }
  }
  if (WritePrivateProfileString(key, kTitleKey, record.title, ProfileFile())) {
    record.outcome = TitleOutcome::Stored;
    return true;
  }
  record.outcome = TitleOutcome::Failed;
  CurrentHost().MessageBox("The title was not saved. " + platform::profile::LastWriteError(),
                           MessageBoxButtons::Ok);
  return false;
}

std::map<int, std::string> ReadTrackTitles(const std::string& discKey) {
  std::map<int, std::string> titles;
  for (const auto& [key, value] : platform::profile::GetPrivateProfileSection(discKey, ProfileFile())) {
    const int track = TrackOfKey(key);
    // The first of keys given twice counts, as for every other key; a title typed into the
    // file by hand may be in the Windows code page, as sheets are.
    if (track && !value.empty() && !titles.contains(track))
      titles[track] = Shortened(platform::mci::AsUtf8(value), kTrackTitleMaxChars);
  }
  return titles;
}

bool StoreTrackTitles(const std::string& discKey, const std::map<int, std::string>& titles) {
  if (titles.empty()) return true;
  std::vector<std::string> keys;  // kept until the one write, which takes views of them
  for (const auto& entry : titles) keys.push_back(TrackKey(entry.first));
  std::vector<platform::profile::KeyChange> changes;
  size_t i = 0;
  for (const auto& [track, title] : titles)
    changes.push_back({keys[i++], title.empty() ? std::nullopt : std::optional<std::string_view>(title)});
  if (platform::profile::WritePrivateProfileKeys(discKey, changes, ProfileFile())) return true;
  CurrentHost().MessageBox("The track titles were not saved. " + platform::profile::LastWriteError(),
                           MessageBoxButtons::Ok);
  return false;
}

}  // namespace tarvik
