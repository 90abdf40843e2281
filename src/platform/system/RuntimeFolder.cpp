// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/RuntimeFolder.h"

#include <cstdlib>

#include "platform/system/PrivateFolder.h"

namespace platform::sys {

std::filesystem::path PrivateRuntimeFolder(std::string& problem) {
  problem.clear();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  problem = PrivateFolderProblem(runtime);
  return problem.empty() ? std::filesystem::path(runtime) : std::filesystem::path();
}

bool SessionBusIsOurs() {
  // An address the session gave us is the session's own bus.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  std::string problem;
  return !PrivateRuntimeFolder(problem).empty();
}

}  // namespace platform::sys
