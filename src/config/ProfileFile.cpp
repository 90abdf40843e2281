#include "config/ProfileFile.h"

#include <cctype>
#include <filesystem>

namespace tarvik {
namespace {
std::string profileFile = "TARVIK.INI";
}

const std::string& ProfileFile() { return profileFile; }

void SetProfileFileFromProgram(std::string_view programPath) {
  std::string base = std::filesystem::path(programPath).stem().string();
  if (base.empty()) return;
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  profileFile = base + ".INI";
}

}  // namespace tarvik
