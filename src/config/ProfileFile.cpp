// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/profile/SystemIni.h"

namespace tarvik {
namespace {
constexpr std::string_view kDefaultProfileFile = "TARVIK.INI";
std::string profileFile(kDefaultProfileFile);

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
}  // namespace

const std::string& ProfileFile() { return profileFile; }

void SetProfileFileFromProgram(std::string_view programPath) {
  std::string name = std::filesystem::path(programPath).stem().string();
  if (name.empty()) return;
  name += ".INI";
  std::transform(name.begin(), name.end(), name.begin(), Upper);
  // The platform's own file: a copy started as "system" must not keep its settings on top of it.
  const std::string_view system = platform::profile::kSystemIni;
  const bool isSystemFile = std::equal(name.begin(), name.end(), system.begin(), system.end(),
                                       [](char a, char b) { return a == Upper(b); });
  profileFile = isSystemFile ? std::string(kDefaultProfileFile) : name;
}

}  // namespace tarvik
