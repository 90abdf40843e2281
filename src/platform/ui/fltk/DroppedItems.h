// SPDX-License-Identifier: GPL-3.0-or-later
// What a drop brought, read from the text the toolkit delivers for it: one item a line, a
// file manager's file:// addresses turned into local paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// Blank lines and the comment lines of a URI list are left out; a file:// address (with an
// empty host or "localhost") becomes its path with its %XX escapes decoded; any other line
// is kept as it is.
std::vector<std::string> DroppedItems(std::string_view text);

}  // namespace platform::ui
