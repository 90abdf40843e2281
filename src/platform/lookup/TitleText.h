// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which texts from an answer are taken as titles: only whole, valid ones. A title that is not
// valid UTF-8, holds a control character or is longer than a title field is refused whole,
// never cut or mended, so that nothing half-right is shown or stored.

#include <optional>
#include <string>
#include <string_view>

namespace platform::lookup {

// The longest title taken, in bytes: longer than any real album or track name, short enough
// to fit the window's and the title store's fields.
inline constexpr size_t kLongestTitleBytes = 255;

// The title without the spaces around it, or nothing when it is empty or refused.
std::optional<std::string> ValidTitle(std::string_view text);

}  // namespace platform::lookup
