// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the fetching helper for one request: the GET happens in a short-lived process of its
// own, so the player never loads the HTTP and TLS libraries, and a fault in them ends only
// that process.

#include <atomic>
#include <string>

#include "platform/lookup/FetchProtocol.h"

namespace platform::lookup {

// Starts the helper at the given path (no shell: each value is an argument of its own) and
// reads its reply. The transfer ends early, the helper killed, when stop turns true
// (Stopped), when its output passes the body cap (TooLarge), or when it runs past the total
// timeout and a margin (NoAnswer). A helper that cannot be started answers NoAnswer. The
// helper is always waited for, and nothing of it stays open.
HttpReply RunFetchHelper(const std::string& helper, const FetchRequest& request,
                         const std::atomic<bool>& stop);

}  // namespace platform::lookup
