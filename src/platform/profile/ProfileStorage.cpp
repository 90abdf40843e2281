// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing profile files.

#include "platform/profile/ProfileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/profile/Profile.h"

namespace platform::profile {
namespace {

constexpr size_t kReadChunk = 65536;
constexpr int kMaxLinkHops = 40;  // as the system's own path lookup allows
constexpr mode_t kNewFileMode = 0644;

std::function<bool(testing::WriteStep)> writeFault;
std::optional<std::pair<size_t, int>> readFault;

bool Faulted(testing::WriteStep step) { return writeFault && writeFault(step); }

// The size in words, as the messages give it.
std::string LimitText() { return std::to_string(kMaxProfileBytes / (1024 * 1024)) + " MB"; }

std::string Why(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// What a file that is not a regular one is, for the message that says so.
std::string NotRegular(mode_t mode) {
  if (S_ISFIFO(mode)) return "it is a named pipe, not a file";
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

// The file a chain of links ends at, which need not exist yet (a dotfiles link to a file
// still to be made). A loop or an overlong chain gives the last path reached.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) break;
    std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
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

}  // namespace

FileContent ReadWholeFile(const std::string& path) {
  FileContent content;
  // Without O_NONBLOCK a named pipe would hold the player until someone wrote to it.
  int fd = readFault && readFault->first == 0 ? (errno = readFault->second, -1)
                                              : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    content.exists = error != ENOENT && error != ENOTDIR;
    // A socket cannot be opened at all ("No such device or address"): say what it is.
    struct stat st {};
    if (content.exists)
      content.problem = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? NotRegular(st.st_mode)
                                                                               : std::strerror(error);
    return content;
  }
  content.exists = true;
  auto fail = [&](std::string problem) {
    ::close(fd);
    content.bytes.clear();
    content.problem = std::move(problem);
    return content;
  };
  if (::fstat(fd, &content.stamp) != 0) return fail(std::strerror(errno));
  if (!S_ISREG(content.stamp.st_mode)) return fail(NotRegular(content.stamp.st_mode));
  if (static_cast<size_t>(content.stamp.st_size) > kMaxProfileBytes)
    return fail("it is larger than " + LimitText());
  content.bytes.reserve(static_cast<size_t>(content.stamp.st_size));
  char buffer[kReadChunk];
  for (;;) {
    if (readFault && content.bytes.size() >= readFault->first) return fail(std::strerror(readFault->second));
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    content.bytes.append(buffer, static_cast<size_t>(n));
    if (content.bytes.size() > kMaxProfileBytes) return fail("it is larger than " + LimitText());
  }
  ::close(fd);
  return content;
}

std::string ReplaceFile(const std::string& path, const std::string& data) {
  // A file past the limit would not be read back at the next start.
  if (data.size() > kMaxProfileBytes) return "It would grow larger than " + LimitText();
  std::filesystem::path target = FollowLinks(path);
  std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".new")).string();
  // The rename would go through a read-only file, as it does for anyone allowed to write the
  // folder (and for root always): a file the user made read-only is refused, and any other
  // keeps its permissions. Only a regular file's are taken over: a link to /dev/null must
  // not turn into a file anyone may write.
  mode_t mode = kNewFileMode;
  if (struct stat st{}; ::stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return "It is not written, as " + NotRegular(st.st_mode);
    if ((st.st_mode & 0222) == 0) return "The file is read-only";
    mode = st.st_mode & 07777;
  }
  // A file left by a write that was cut short goes first. The new one must be ours alone:
  // O_EXCL with O_NOFOLLOW refuses anything planted under its name in the meantime.
  ::unlink(temporary.c_str());
  int fd = Faulted(testing::WriteStep::CreateTemporary)
               ? (errno = EACCES, -1)
               : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return Why("Cannot create a file beside it", errno);
  ::fchmod(fd, mode);  // the umask may have taken bits away
  auto abandon = [&](const char* what, int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return Why(what, error);
  };
  if (Faulted(testing::WriteStep::WriteData)) return abandon("Cannot write it", ENOSPC);
  if (!WriteAll(fd, data)) return abandon("Cannot write it", errno ? errno : ENOSPC);
  if (Faulted(testing::WriteStep::FlushData)) return abandon("Cannot flush it to disk", EIO);
  if (::fsync(fd) != 0) return abandon("Cannot flush it to disk", errno);
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return Why("Cannot close it", error);
  }
  if (Faulted(testing::WriteStep::ReplaceFile) || ::rename(temporary.c_str(), target.c_str()) != 0) {
    int error = errno ? errno : EIO;
    ::unlink(temporary.c_str());
    return Why("Cannot replace it", error);
  }
  // Make the rename itself durable.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

namespace testing {
void SetWriteFault(std::function<bool(WriteStep)> fault) { writeFault = std::move(fault); }
void SetReadFault(std::optional<std::pair<size_t, int>> afterBytesAndError) {
  readFault = afterBytesAndError;
}
}  // namespace testing

}  // namespace platform::profile
