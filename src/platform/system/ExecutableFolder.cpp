// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/ExecutableFolder.h"

#include <system_error>

namespace platform::sys {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace platform::sys
