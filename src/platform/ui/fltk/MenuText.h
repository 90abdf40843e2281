// SPDX-License-Identifier: GPL-3.0-or-later
// A row's text as a toolkit menu item shows it unchanged.

#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// The item's label for the text: the toolkit reads '&' as the mark of a shortcut letter and a
// leading '@' as a symbol, so both are doubled to stand for themselves.
std::string MenuItemLabel(std::string_view text);

}  // namespace platform::ui
