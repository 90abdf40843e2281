#include "platform/system/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/WindowsDirectory.h"

namespace platform::sys {
namespace {

std::filesystem::path LockPath(std::string_view name) {
  std::filesystem::path dir;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) dir = runtime;
  else dir = WindowsDirectory();
  return dir / ("tarvik-" + std::string(name) + ".lock");
}

}  // namespace

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex) {
  std::string path = LockPath(name).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return MutexResult::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? MutexResult::HeldElsewhere : MutexResult::Failed;
  }
  mutex.fd = fd;
  return MutexResult::Acquired;
}

void ReleaseNamedMutex(NamedMutex& mutex) {
  if (mutex.fd >= 0) ::close(mutex.fd);
  mutex.fd = -1;
}

}  // namespace platform::sys
