// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/system/RuntimeFolder.h"
#include "platform/system/WindowsDirectory.h"

namespace platform::sys {
namespace {

constexpr mode_t kLockFileMode = 0600;

void AddFailure(NamedMutex& mutex, const std::string& why) {
  mutex.failure += (mutex.failure.empty() ? "" : "; ") + why;
}

// The folders to lock in, each only when no one else controls it: a folder someone else
// controls could hold a lock of theirs that keeps us from starting.
std::vector<std::filesystem::path> LockFolders(NamedMutex& mutex) {
  std::vector<std::filesystem::path> folders;
  std::string problem;
  if (std::filesystem::path runtime = PrivateRuntimeFolder(problem); !runtime.empty())
    folders.push_back(runtime);
  else if (!problem.empty())
    AddFailure(mutex, "XDG_RUNTIME_DIR: " + problem);
  if (problem = WindowsDirectoryProblem(); problem.empty())
    folders.push_back(WindowsDirectory());
  else
    AddFailure(mutex, "the settings folder: " + problem);
  return folders;
}

}  // namespace

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex) {
  ReleaseNamedMutex(mutex);
  mutex.failure.clear();
  for (const std::filesystem::path& folder : LockFolders(mutex)) {
    std::string path = (folder / ("tarvik-" + std::string(name) + ".lock")).string();
    // Never through a link: it could make us create a file wherever it points. Read-only,
    // as a lock needs no more, so that a lock left in a folder made read-only still serves.
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (fd < 0) {
      AddFailure(mutex, path + ": " + std::strerror(errno));
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      mutex.locks.push_back(fd);
      continue;
    }
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      ReleaseNamedMutex(mutex);
      return MutexResult::HeldElsewhere;
    }
    AddFailure(mutex, path + ": " + std::strerror(error));
  }
  if (!mutex.locks.empty()) {
    mutex.failure.clear();
    return MutexResult::Acquired;
  }
  if (mutex.failure.empty()) mutex.failure = "there is no folder to keep a lock in";
  return MutexResult::Failed;
}

void ReleaseNamedMutex(NamedMutex& mutex) {
  for (int fd : mutex.locks) ::close(fd);
  mutex.locks.clear();
}

}  // namespace platform::sys
