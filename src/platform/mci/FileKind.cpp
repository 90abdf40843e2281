// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of a path that is not a regular file, in words.

#include "platform/mci/FileKind.h"

namespace platform::mci {

// Looks up what a path leads to, following links, and words the reason when it is no regular file.
// The lookup reports failure through the error code instead of throwing, and a missing path is
// told by its type before that code is looked at.
std::optional<std::string> NotAFile(const std::filesystem::path& path, std::string_view expected) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::file_status status = fs::status(path, error);
  const char* kind = nullptr;
  switch (status.type()) {
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::not_found: return "does not exist";
    case fs::file_type::directory: kind = "a folder"; break;
    case fs::file_type::fifo: kind = "a named pipe (FIFO)"; break;
    case fs::file_type::character: kind = "a character device"; break;
    case fs::file_type::block: kind = "a block device"; break;
    case fs::file_type::socket: kind = "a socket"; break;
    default:
      // Reached when the lookup failed for another reason than a missing path, so the system's own
      // message is given.
      if (error) return "cannot be reached: " + error.message();
      return "is not a regular file";
  }
  return std::string("is ") + kind + ", not " + std::string(expected);
}

}  // namespace platform::mci
