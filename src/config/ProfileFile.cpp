// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ProfileFile.h"

#include <filesystem>

#include "platform/profile/SystemIni.h"
#include "platform/system/LetterCase.h"

namespace tarvik {
namespace {
constexpr std::string_view kDefaultProfileFile = "TARVIK.INI";
std::string profileFile(kDefaultProfileFile);
}  // namespace

const std::string& ProfileFile() { return profileFile; }

void SetProfileFileFromProgram(std::string_view programPath) {
  const std::string stem = std::filesystem::path(programPath).stem().string();
  if (stem.empty()) return;
  const std::string name = platform::sys::ToUpper(stem + ".INI");
  // The platform's own file: a copy started as "system" must not keep its settings on top of it.
  profileFile = platform::sys::EqualNoCase(name, platform::profile::kSystemIni)
                    ? std::string(kDefaultProfileFile)
                    : name;
}

}  // namespace tarvik
