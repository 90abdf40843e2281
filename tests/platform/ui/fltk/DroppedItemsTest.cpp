// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a drop read into its items, as file managers send it.

#include <gtest/gtest.h>

#include "platform/ui/fltk/DroppedItems.h"

namespace platform::ui {
namespace {

struct DropCase {
  const char* text;
  std::vector<std::string> items;
};

TEST(DroppedItemsTest, FileAddressesBecomePathsAndEverythingElseStaysAsItCame) {
  const DropCase cases[] = {
      {"file:///home/ann/rips/Kind%20of%20Blue.cue\r\n", {"/home/ann/rips/Kind of Blue.cue"}},
      {"file://localhost/tmp/a.cue", {"/tmp/a.cue"}},
      {"file:///tmp/%C3%A9t%C3%A9.cue\n", {"/tmp/\xC3\xA9t\xC3\xA9.cue"}},
      {"file:///tmp/100%.cue", {"/tmp/100%.cue"}},  // a lone % is no escape
      {"# from the file manager\r\nfile:///a.cue\r\nfile:///b.toc\r\n\r\n", {"/a.cue", "/b.toc"}},
      {"/tmp/plain path%20.cue\n", {"/tmp/plain path%20.cue"}},  // already a path: left alone
      {"file://otherhost/tmp/a.cue", {"file://otherhost/tmp/a.cue"}},
      {"https://example.org/a.cue", {"https://example.org/a.cue"}},
      {"some dragged text", {"some dragged text"}},
      {"", {}},
      {"\n\r\n", {}},
  };
  for (const DropCase& c : cases) EXPECT_EQ(DroppedItems(c.text), c.items) << c.text;
}

}  // namespace
}  // namespace platform::ui
