// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named mutexes that mark a running program: a lock on a file in $XDG_RUNTIME_DIR, when that
// folder is the user's own, and always also one in the Windows directory, so that two copies
// never share one settings folder, even when their runtime folders differ. A lock that
// cannot be had in one folder (no such folder, not ours, the lock's name taken by a folder
// or a link) is not needed when the other has it. Looking for the mutex and taking it is one
// atomic step, so two copies started at the same instant never both get it; the system
// releases it when the process ends, however it ends.

#include <string>
#include <string_view>
#include <vector>

namespace platform::sys {

enum class MutexResult { Acquired, HeldElsewhere, Failed };

struct NamedMutex {
  std::vector<int> locks;  // one open lock file per folder it is held in
  std::string failure;     // after Failed: why no lock could be had anywhere, for a message box
};

MutexResult AcquireNamedMutex(std::string_view name, NamedMutex& mutex);
void ReleaseNamedMutex(NamedMutex& mutex);

}  // namespace platform::sys
