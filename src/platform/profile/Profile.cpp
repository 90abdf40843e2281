#include "platform/profile/Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/profile/IniDocument.h"
#include "platform/system/WindowsDirectory.h"

namespace platform::profile {
namespace {

// Parsed files are kept while the file on disk is unchanged (same inode, size and time), so a
// run of reads does not parse the same file again and again.
struct CachedFile {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  IniDocument document;
};

std::mutex cacheMutex;
std::map<std::string, CachedFile> cache;
std::string lastError;
std::function<bool(testing::WriteStep)> writeFault;

bool Faulted(testing::WriteStep step) { return writeFault && writeFault(step); }

bool SameStamp(const CachedFile& c, const struct stat& st) {
  return c.device == st.st_dev && c.inode == st.st_ino && c.size == st.st_size &&
         c.modified.tv_sec == st.st_mtim.tv_sec && c.modified.tv_nsec == st.st_mtim.tv_nsec;
}

bool ReadWhole(const std::string& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// The document of a file as it is now on disk; an empty one when it does not exist.
const IniDocument& Load(const std::string& path) {
  static const IniDocument empty;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    cache.erase(path);
    return empty;
  }
  auto it = cache.find(path);
  if (it != cache.end() && SameStamp(it->second, st)) return it->second.document;
  std::string text;
  if (!ReadWhole(path, text)) return empty;
  CachedFile entry{st.st_dev, st.st_ino, st.st_size, st.st_mtim, IniDocument::Parse(text)};
  return cache.insert_or_assign(path, std::move(entry)).first->second.document;
}

bool Fail(const char* what, int error) {
  lastError = std::string(what) + ": " + std::strerror(error);
  return false;
}

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes data to a temporary file beside path, flushes it to disk and renames it over path.
bool ReplaceAtomically(const std::string& path, const std::string& data) {
  std::filesystem::path target(path);
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".new")).string();
  // The rename would go through a read-only file, as it does for anyone allowed to write the
  // folder (and for root always): a file the user made read-only is refused, and any other
  // keeps its permissions.
  mode_t mode = 0644;
  if (struct stat st {}; ::stat(path.c_str(), &st) == 0) {
    if ((st.st_mode & 0222) == 0) {
      lastError = "The file is read-only";
      return false;
    }
    mode = st.st_mode & 07777;
  }
  int fd = Faulted(testing::WriteStep::CreateTemporary)
               ? (errno = EACCES, -1)
               : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return Fail("Cannot create a file beside it", errno);
  ::fchmod(fd, mode);  // the umask may have taken bits away
  auto abandon = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Fail(what, error);
  };
  if (Faulted(testing::WriteStep::WriteData)) return abandon("Cannot write it", ENOSPC);
  if (!WriteAll(fd, data)) return abandon("Cannot write it", errno ? errno : ENOSPC);
  if (Faulted(testing::WriteStep::FlushData)) return abandon("Cannot flush it to disk", EIO);
  if (::fsync(fd) != 0) return abandon("Cannot flush it to disk", errno);
  if (::close(fd) != 0) {
    ::unlink(temporary.c_str());
    return Fail("Cannot close it", errno);
  }
  if (Faulted(testing::WriteStep::ReplaceFile) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno ? errno : EIO;
    ::unlink(temporary.c_str());
    return Fail("Cannot replace it", error);
  }
  // Make the rename itself durable.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool Unsafe(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A key line that starts with '[' would read back as a section header (or as nothing).
bool LooksLikeHeader(std::string_view key) {
  size_t first = key.find_first_not_of(" \t");
  return first != std::string_view::npos && key[first] == '[';
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file) {
  std::string path = sys::ResolveSystemFile(file).string();
  std::lock_guard lock(cacheMutex);
  if (auto value = Load(path).Find(section, key)) return *value;
  return std::string(defaultValue);
}

std::vector<std::pair<std::string, std::string>> GetPrivateProfileSection(std::string_view section,
                                                                          std::string_view file) {
  std::string path = sys::ResolveSystemFile(file).string();
  std::lock_guard lock(cacheMutex);
  return Load(path).Entries(section);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file) {
  std::string path = sys::ResolveSystemFile(file).string();
  std::optional<std::string> value;
  {
    std::lock_guard lock(cacheMutex);
    value = Load(path).Find(section, key);
  }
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
  if (Unsafe(section) || Unsafe(key) || (value && Unsafe(*value)) ||
      section.find(']') != std::string_view::npos || key.find('=') != std::string_view::npos ||
      LooksLikeHeader(key)) {
    lastError = "The name or the text holds a character the file cannot keep";
    return false;
  }
  std::string path = sys::ResolveSystemFile(file).string();
  std::lock_guard lock(cacheMutex);
  IniDocument document = Load(path);
  bool changed = value ? document.Set(section, key, *value) : document.Erase(section, key);
  // A write that changes nothing leaves the file alone, so writing back unchanged settings
  // costs no disk write.
  if (!changed) return true;
  if (!ReplaceAtomically(path, document.Serialize())) return false;
  cache.erase(path);
  return true;
}

bool WritePrivateProfileInt(std::string_view section, std::string_view key, int value,
                            std::string_view file) {
  return WritePrivateProfileString(section, key, std::to_string(value), file);
}

std::string LastWriteError() {
  std::lock_guard lock(cacheMutex);
  return lastError;
}

namespace testing {
void SetWriteFault(std::function<bool(WriteStep)> fault) {
  std::lock_guard lock(cacheMutex);
  writeFault = std::move(fault);
}
}  // namespace testing

}  // namespace platform::profile
