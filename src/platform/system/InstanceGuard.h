#pragma once
// Named mutexes that mark a running program: a lock on a file in $XDG_RUNTIME_DIR (else the
// Windows directory). Looking for the mutex and taking it is one atomic step, so two copies
// started at the same instant never both get it; the system releases it when the process
// ends, however it ends.

#include <string_view>

namespace platform::sys {

enum class MutexResult { Acquired, HeldElsewhere, Failed };

struct NamedMutex {
  int fd = -1;
};

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex);
void ReleaseNamedMutex(NamedMutex& mutex);

}  // namespace platform::sys
