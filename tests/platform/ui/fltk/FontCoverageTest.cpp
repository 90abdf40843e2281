// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include "platform/ui/fltk/FontCoverage.h"

namespace platform::ui::fltk {
namespace {

TEST(FontCoverageTest, NamesAFontOnlyWhenOneHoldsEveryCharacter) {
  // The player's packages install a sans-serif face with the Latin letters.
  EXPECT_FALSE(FamilyCovering("sans-serif", U"Aa").empty());
  // No font has glyphs for a private-use code point of the last plane: the caller keeps its
  // own face rather than one that would show empty boxes.
  EXPECT_EQ(FamilyCovering("sans-serif", U"A\U0010FFFD"), "");
  // fontconfig keeps the configuration it loaded for the life of the process; given back
  // here, the leak checker sees only what the look-ups themselves left.
  FcFini();
}

}  // namespace
}  // namespace platform::ui::fltk
