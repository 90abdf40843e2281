// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/ProfileFile.h"

#include <cctype>
#include <filesystem>

namespace tarvik {
namespace {
constexpr std::string_view kDefaultProfileFile = "TARVIK.INI";
// The platform's own file: a copy started as "system" must not keep its settings on top of it.
constexpr std::string_view kPlatformFileStem = "SYSTEM";
std::string profileFile(kDefaultProfileFile);
}  // namespace

const std::string& ProfileFile() { return profileFile; }

void SetProfileFileFromProgram(std::string_view programPath) {
  std::string base = std::filesystem::path(programPath).stem().string();
  if (base.empty()) return;
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  profileFile = base == kPlatformFileStem ? std::string(kDefaultProfileFile) : base + ".INI";
}

}  // namespace tarvik
