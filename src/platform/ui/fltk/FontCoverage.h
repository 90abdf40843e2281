// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which installed font can show a text: fontconfig's pick for a generic family among the fonts
// that hold a glyph for each of a few sample characters.

#include <string>
#include <string_view>

namespace platform::ui::fltk {

// The family of the font fontconfig ranks first for the generic family (as "sans-serif") among
// those that hold every one of these characters, a proportional one before one of fixed width;
// empty when no installed font holds them all.
std::string FamilyCovering(std::string_view generic, std::u32string_view characters);

}  // namespace platform::ui::fltk
