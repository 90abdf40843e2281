// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/MciEntries.h"

#include <string>

#include "platform/mci/Mci.h"
#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"

namespace tarvik {
namespace {

using platform::profile::GetPrivateProfileString;
using platform::profile::kSystemIni;
using platform::profile::WritePrivateProfileString;

constexpr std::string_view kSection = "MCI";
constexpr std::string_view kDriverKey = platform::mci::kCdAudioType;  // "cdaudio"
const std::string kSavedKey = ";" + std::string(kDriverKey);          // the entry put aside
const std::string kPlayerKey = std::string(kDriverKey) + "0";         // the first slot's device
constexpr std::string_view kPlayerDriver = "mcicda.drv 0";

}  // namespace

// The entry is moved whole, whatever its length, so that the exit puts back exactly what
// was there. An entry is removed only once its copy is written: a copy that cannot be
// written (a read-only or full disk, a value the file cannot hold) leaves it where it is.
void PrepareMciEntries() {
  std::string driver = GetPrivateProfileString(kSection, kDriverKey, "", kSystemIni);
  if (driver.empty()) return;
  if (!WritePrivateProfileString(kSection, kSavedKey, driver, kSystemIni)) return;
  WritePrivateProfileString(kSection, kDriverKey, std::nullopt, kSystemIni);
  WritePrivateProfileString(kSection, kPlayerKey, kPlayerDriver, kSystemIni);
}

void RestoreMciEntries() {
  std::string saved = GetPrivateProfileString(kSection, kSavedKey, "", kSystemIni);
  if (saved.empty()) return;
  if (!WritePrivateProfileString(kSection, kDriverKey, saved, kSystemIni)) return;
  WritePrivateProfileString(kSection, kSavedKey, std::nullopt, kSystemIni);
  WritePrivateProfileString(kSection, kPlayerKey, std::nullopt, kSystemIni);
}

}  // namespace tarvik
