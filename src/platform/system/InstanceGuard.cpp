// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/WindowsDirectory.h"

namespace platform::sys {
namespace {

std::vector<std::filesystem::path> LockFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    folders.emplace_back(runtime);
  // A folder someone else controls could hold a lock of theirs that keeps us from starting.
  if (WindowsDirectoryProblem().empty()) folders.push_back(WindowsDirectory());
  return folders;
}

}  // namespace

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex) {
  mutex.failure.clear();
  for (const std::filesystem::path& folder : LockFolders()) {
    std::string path = (folder / ("tarvik-" + std::string(name) + ".lock")).string();
    // Never through a link: it could make us create a file wherever it points.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      mutex.failure += (mutex.failure.empty() ? "" : "; ") + path + ": " + std::strerror(errno);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      mutex.fd = fd;
      mutex.failure.clear();
      return MutexResult::Acquired;
    }
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return MutexResult::HeldElsewhere;
    mutex.failure += (mutex.failure.empty() ? "" : "; ") + path + ": " + std::strerror(error);
  }
  if (mutex.failure.empty()) mutex.failure = "there is no folder to keep a lock in";
  return MutexResult::Failed;
}

void ReleaseNamedMutex(NamedMutex& mutex) {
  if (mutex.fd >= 0) ::close(mutex.fd);
  mutex.fd = -1;
}

}  // namespace platform::sys
