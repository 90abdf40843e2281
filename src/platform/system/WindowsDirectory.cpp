// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/WindowsDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/system/LetterCase.h"
#include "platform/system/PrivateFolder.h"

namespace platform::sys {
namespace {

constexpr mode_t kPrivateFolder = 0700;

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // Never a shared folder such as /tmp: another user could have made it first.
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir && *entry->pw_dir ? std::filesystem::path(entry->pw_dir)
                                                  : std::filesystem::path();
}

std::filesystem::path ChooseDirectory() {
  if (const char* home = std::getenv("TARVIK_HOME"); home && *home) return home;
  // A relative XDG_CONFIG_HOME is not valid and is ignored: it would name a folder that
  // depends on where the player happens to be started.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "tarvik";
  std::filesystem::path home = HomeFolder();
  return home.empty() ? home : home / ".config" / "tarvik";
}

// Makes the folder (its parents as the system makes them, itself open to its owner only).
void Create(const std::filesystem::path& dir) {
  std::error_code ignored;
  if (std::filesystem::exists(dir, ignored)) return;
  std::filesystem::create_directories(dir.parent_path(), ignored);
  ::mkdir(dir.c_str(), kPrivateFolder);
}

}  // namespace

std::filesystem::path WindowsDirectory() {
  // Chosen afresh on each call: tests point TARVIK_HOME at a new folder per case.
  std::filesystem::path dir = ChooseDirectory();
  if (!dir.empty()) Create(dir);
  return dir;
}

std::filesystem::path CacheDirectory() {
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    dir = std::filesystem::path(xdg) / "tarvik";
  else if (std::filesystem::path home = HomeFolder(); !home.empty())
    dir = home / ".cache" / "tarvik";
  if (!dir.empty()) Create(dir);
  return dir;
}

std::string WindowsDirectoryProblem() {
  std::filesystem::path dir = WindowsDirectory();
  if (dir.empty()) return "there is no home folder to keep the settings in";
  return PrivateFolderProblem(dir);
}

std::filesystem::path ResolveSystemFile(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return std::filesystem::path(name);
  return WindowsDirectory() / ToUpper(name);
}

}  // namespace platform::sys
