// SPDX-License-Identifier: GPL-3.0-or-later
// Disc titles in the profile file, one section per disc key.

#include "titles/TitleStore.h"

#include <cstdio>

#include "config/ProfileFile.h"
#include "platform/profile/Profile.h"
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

std::string StoredTitle(const std::string& key) {
  return GetPrivateProfileString(key, kTitleKey, "", ProfileFile());
}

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
  // The medium is asked only when the file has no title, so a stored title wins and spares the
  // call. An empty mediumTitle function tests false and is skipped.
  if (title.empty() && mediumTitle) title = mediumTitle();
  if (title.empty()) title = kNoTitle;
  title = platform::sys::Utf8PrefixChars(title, kTitleMaxChars);
  // Shortening may leave a blank at the end, which the title could not be saved with.
  while (!title.empty() && IsBlank(title.back())) title.pop_back();
  record.title = std::move(title);
}

std::string_view TitleProblem(std::string_view title) {
  for (char c : title)
    if (IsControl(c))
      return "A disc title may not hold a line break or other control character. Please change the title...";
  // The empty check guards front() and back(). An empty title therefore passes as no problem here,
  // and a caller that needs one must test for it, as SaveAndQuit does.
  if (!title.empty() && (IsBlank(title.front()) || IsBlank(title.back())))
    return "A disc title may not begin or end with a blank. Please change the title...";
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

}  // namespace tarvik
