// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Host.h"

#include <cstdio>
#include <cstdlib>

namespace platform::ui {
namespace {
// Keeps a borrowed pointer to the host in force; asking for it before one is installed aborts the
// process.
Host* installed = nullptr;
}

Host& CurrentHost() {
  if (!installed) {
    std::fputs("tarvik: no window host installed\n", stderr);
    std::abort();
  }
  return *installed;
}

void InstallHost(Host* host) { installed = host; }

}  // namespace platform::ui
