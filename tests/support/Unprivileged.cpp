// SPDX-License-Identifier: GPL-3.0-or-later
// Running a check in a child process as nobody.

#include "support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tarvik::testing {
namespace {
constexpr int kHeld = 0;
constexpr int kFailed = 1;
constexpr int kNoUserChange = 2;
}  // namespace

bool HoldsAsUnprivilegedUser(const std::function<bool()>& check) {
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(kNoUserChange);
    ::_exit(check() ? kHeld : kFailed);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == kHeld;
}

}  // namespace tarvik::testing
