// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saying why a path a disc image names is no file to read: it is missing, or it is a folder,
// a named pipe, a device or a socket.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mci {

// Nothing for a regular file (or a link to one); else the words that follow its name:
// "does not exist", or "is a folder, not <expected>" and the like.
std::optional<std::string> NotAFile(const std::filesystem::path& path, std::string_view expected);

}  // namespace platform::mci
