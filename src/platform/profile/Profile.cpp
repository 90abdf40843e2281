// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/Profile.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <set>

#include "platform/profile/IniDocument.h"
#include "platform/profile/ProfileEncoding.h"
#include "platform/profile/ProfileStorage.h"
#include "platform/system/WindowsDirectory.h"

namespace platform::profile {
namespace {

// Parsed files are kept while the file on disk is unchanged (same inode, size and time), so a
// run of reads does not parse the same file again and again, and a write only serialises.
struct CachedFile {
  bool exists = false;
  struct stat stamp {};
  IniDocument document;
  TextEncoding encoding;
  std::string unreadable;  // why it cannot be read whole; empty when it could
};

std::mutex cacheMutex;
std::map<std::string, CachedFile> cache;
std::set<std::string> reportedUnreadable;
std::vector<UnreadableFile> newUnreadable;
std::set<std::string> reportedUnwritten;
std::vector<UnwrittenFile> newUnwritten;
std::string lastError;
std::string lastErrorPath;  // the file of the last failure; empty for a refused name or text

bool SameStamp(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

void NoteUnreadable(const std::string& path, const std::string& reason) {
  if (reportedUnreadable.insert(path).second) newUnreadable.push_back({path, reason});
}

CachedFile ReadFile(const std::string& path) {
  CachedFile file;
  FileContent content = ReadWholeFile(path);
  file.exists = content.exists;
  file.stamp = content.stamp;
  file.unreadable = content.problem;
  if (!file.exists || !file.unreadable.empty()) return file;
  std::optional<DecodedText> text = DecodeProfileText(content.bytes);
  if (!text) {
    file.unreadable = "its UTF-16 text does not decode";
    return file;
  }
  content.bytes = {};  // the file's bytes and its parsed text are not needed both at once
  file.encoding = text->encoding;
  file.document = IniDocument::Parse(text->utf8);
  return file;
}

// The file as it is now on disk; an empty document when it does not exist or is unreadable.
CachedFile& Load(const std::string& path, bool inWindowsDirectory) {
  CachedFile& entry = cache[path];
  if (inWindowsDirectory) {
    if (std::string problem = sys::WindowsDirectoryProblem(); !problem.empty()) {
      entry = CachedFile{true, {}, {}, {}, problem};
      NoteUnreadable(path, problem);
      return entry;
    }
  }
  struct stat st {};
  bool exists = ::stat(path.c_str(), &st) == 0;
  bool missing = !exists && (errno == ENOENT || errno == ENOTDIR);
  if (exists && entry.exists && SameStamp(entry.stamp, st)) return entry;
  if (missing && !entry.exists && entry.unreadable.empty()) return entry;
  entry = ReadFile(path);
  if (!entry.unreadable.empty()) NoteUnreadable(path, entry.unreadable);
  return entry;
}

struct Target {
  std::string path;
  bool inWindowsDirectory = false;
};

Target Resolve(std::string_view file) {
  return {sys::ResolveSystemFile(file).string(), file.find('/') == std::string_view::npos};
}

std::optional<std::string> Find(std::string_view section, std::string_view key, std::string_view file) {
  Target target = Resolve(file);
  std::lock_guard lock(cacheMutex);
  return Load(target.path, target.inWindowsDirectory).document.Find(section, key);
}

bool Unsafe(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A key line that starts with '[' would read back as a section header (or as nothing).
bool LooksLikeHeader(std::string_view key) {
  size_t first = key.find_first_not_of(" \t");
  return first != std::string_view::npos && key[first] == '[';
}

bool Refuse(std::string why) {
  lastError = std::move(why);
  lastErrorPath.clear();
  return false;
}

// A write the file could not take: the change is lost, which the user must hear of once.
bool FailWrite(const std::string& path, std::string why) {
  if (reportedUnwritten.insert(path).second) newUnwritten.push_back({path, why});
  lastError = std::move(why);
  lastErrorPath = path;
  return false;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file) {
  return Find(section, key, file).value_or(std::string(defaultValue));
}

std::vector<std::pair<std::string, std::string>> GetPrivateProfileSection(std::string_view section,
                                                                          std::string_view file) {
  Target target = Resolve(file);
  std::lock_guard lock(cacheMutex);
  return Load(target.path, target.inWindowsDirectory).document.Entries(section);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file) {
  std::optional<std::string> value = Find(section, key, file);
  if (!value) return defaultValue;
  const char* p = value->c_str();
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  long long result = 0;
  while (*p >= '0' && *p <= '9') {
    result = result * 10 + (*p++ - '0');
    if (result > 0xFFFFFFFFLL) result = 0xFFFFFFFFLL;  // saturate instead of overflowing
  }
  return static_cast<int>(static_cast<unsigned>(negative ? -result : result));
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, std::string_view file) {
  return WritePrivateProfileKeys(section, {{key, value}}, file);
}

bool WritePrivateProfileKeys(std::string_view section, const std::vector<KeyChange>& changes,
                             std::string_view file) {
  for (const auto& [key, value] : changes)
    if (Unsafe(section) || Unsafe(key) || (value && Unsafe(*value)) ||
        section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
        LooksLikeHeader(key)) {
      return Refuse("The name or the text holds a character the file cannot keep");
    }
  Target target = Resolve(file);
  std::lock_guard lock(cacheMutex);
  CachedFile& cached = Load(target.path, target.inWindowsDirectory);
  if (!cached.unreadable.empty())
    return Refuse(target.path + " cannot be read whole (" + cached.unreadable + "), so it is not written");
  bool changed = false;
  for (const auto& [key, value] : changes)
    changed |= value ? cached.document.Set(section, key, *value) : cached.document.Erase(section, key);
  // A write that changes nothing leaves the file alone, so writing back unchanged settings
  // costs no disk write.
  if (!changed) return true;
  std::optional<std::string> bytes = EncodeProfileText(cached.document.Serialize(), cached.encoding);
  std::string failure =
      bytes ? ReplaceFile(target.path, *bytes) : "The text cannot be written in the file's encoding";
  // The document now holds the change: it stays cached only as the file's true picture.
  struct stat st {};
  if (!failure.empty() || ::stat(target.path.c_str(), &st) != 0) {
    cache.erase(target.path);
    return failure.empty() || FailWrite(target.path, failure);
  }
  cached.exists = true;
  cached.stamp = st;
  return true;
}

bool CreatePrivateProfileFile(std::string_view file, std::string_view text) {
  Target target = Resolve(file);
  std::lock_guard lock(cacheMutex);
  CachedFile& cached = Load(target.path, target.inWindowsDirectory);
  if (cached.exists || !cached.unreadable.empty()) return false;
  std::string failure = ReplaceFile(target.path, std::string(text));
  cache.erase(target.path);  // read from the disk at the next use
  return failure.empty() || Refuse(failure);
}

bool WritePrivateProfileInt(std::string_view section, std::string_view key, int value,
                            std::string_view file) {
  return WritePrivateProfileString(section, key, std::to_string(value), file);
}

std::string LastWriteError() {
  std::lock_guard lock(cacheMutex);
  std::erase_if(newUnwritten, [](const UnwrittenFile& file) { return file.path == lastErrorPath; });
  return lastError;
}

std::vector<UnreadableFile> TakeNewUnreadableFiles() {
  std::lock_guard lock(cacheMutex);
  return std::exchange(newUnreadable, {});
}

std::vector<UnwrittenFile> TakeNewUnwrittenFiles() {
  std::lock_guard lock(cacheMutex);
  return std::exchange(newUnwritten, {});
}

}  // namespace platform::profile
