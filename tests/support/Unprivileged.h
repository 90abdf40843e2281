// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that need a user without root's rights: root reads and writes anything, so where
// the tests run as root the check runs in a child process as nobody.

#include <sys/types.h>

#include <functional>

namespace tarvik::testing {

inline constexpr uid_t kNobody = 65534;  // the unprivileged user, and its group, of Debian

// Runs the check in a child process, as nobody when the tests run as root; true when the
// child could become nobody and the check held.
bool HoldsAsUnprivilegedUser(const std::function<bool()>& check);

}  // namespace tarvik::testing
