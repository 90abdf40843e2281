// SPDX-License-Identifier: GPL-3.0-or-later
// Menu item labels that the toolkit shows as the row's text.

#include <gtest/gtest.h>

#include "platform/ui/fltk/MenuText.h"

namespace platform::ui {
namespace {

TEST(MenuItemLabelTest, MarksAreDoubledAndEverythingElseStays) {
  struct Case {
    const char* text;
    const char* label;
  };
  const Case cases[] = {
      {"Rock & Roll", "Rock && Roll"},    {"A/B sides", "A/B sides"},     {"@home", "@@home"},
      {"me@home & co", "me@@home && co"}, {"Caf\xC3\xA9", "Caf\xC3\xA9"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuItemLabel(c.text), c.label) << c.text;
}

}  // namespace
}  // namespace platform::ui
