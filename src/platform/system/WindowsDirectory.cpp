#include "platform/system/WindowsDirectory.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform::sys {
namespace {

std::filesystem::path ChooseDirectory() {
  if (const char* home = std::getenv("TARVIK_HOME"); home && *home) return home;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "tarvik";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".config" / "tarvik";
  return std::filesystem::temp_directory_path() / "tarvik";
}

}  // namespace

std::filesystem::path WindowsDirectory() {
  // Chosen afresh on each call: tests point TARVIK_HOME at a new folder per case.
  std::filesystem::path dir = ChooseDirectory();
  std::error_code ignored;
  std::filesystem::create_directories(dir, ignored);
  return dir;
}

std::filesystem::path ResolveSystemFile(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::filesystem::path(name);
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return WindowsDirectory() / upper;
}

}  // namespace platform::sys
