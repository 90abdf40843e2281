// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named mutexes that mark a running program: a lock on a file in $XDG_RUNTIME_DIR, or in the
// Windows directory when none can be had there (no such folder, not writable, the lock's
// name taken by a folder or a link). Looking for the mutex and taking it is one atomic step,
// so two copies started at the same instant never both get it; the system releases it when
// the process ends, however it ends.

#include <string>
#include <string_view>

namespace platform::sys {

enum class MutexResult { Acquired, HeldElsewhere, Failed };

struct NamedMutex {
  int fd = -1;
  std::string failure;  // after Failed: why no lock could be had anywhere, for a message box
};

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex);
void ReleaseNamedMutex(NamedMutex& mutex);

}  // namespace platform::sys
