// SPDX-License-Identifier: GPL-3.0-or-later
// A message box's line breaks and its place on the screen.

#include <gtest/gtest.h>

#include "platform/ui/fltk/MessageBoxLayout.h"

namespace platform::ui {
namespace {

// Every character, whatever its bytes, 10 pixels wide.
int TenPerCharacter(std::string_view text) {
  int characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return characters * 10;
}

TEST(WrapTextTest, LinesFitTheWidth) {
  struct Case {
    const char* text;
    int width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"short", 100, "short"},
      {"two words here", 90, "two words\nhere"},
      {"/a/very/long/file.cue", 60, "/a/ver\ny/long\n/file.\ncue"},  // no blank: cut in the word
      {"see /a/very/long/file", 60, "see\n/a/ver\ny/long\n/file"},   // the word goes to a line of its own
      {"first\nsecond line", 60, "first\nsecond\nline"},             // its own breaks stay
      {"\xC3\xA9t\xC3\xA9\xC3\xA9t\xC3\xA9", 30, "\xC3\xA9t\xC3\xA9\n\xC3\xA9t\xC3\xA9"},  // é never split
      {"x", 5, "x"},  // a line holds one character at least
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width, TenPerCharacter), c.wrapped) << c.text;
}

TEST(WrapTextTest, AThousandCharacterNameStaysWithinTheWidth) {
  std::string text = "The disc image \"/" + std::string(1000, 'n') + ".cue\" does not exist.";
  std::string wrapped = WrapText(text, 380, TenPerCharacter);
  size_t start = 0;
  while (start <= wrapped.size()) {
    size_t end = wrapped.find('\n', start);
    if (end == std::string::npos) end = wrapped.size();
    EXPECT_LE(TenPerCharacter(std::string_view(wrapped).substr(start, end - start)), 380);
    start = end + 1;
  }
  // Nothing is lost: only the blanks where a line broke gave way to the breaks.
  auto letters = [](std::string t) {
    std::erase_if(t, [](char c) { return c == ' ' || c == '\n'; });
    return t;
  };
  EXPECT_EQ(letters(wrapped), letters(text));
}

TEST(WrapTextInLinesTest, ATextOfTooManyLinesLosesTheMiddleOfItsLongestWordOrElseOfItsWhole) {
  struct Case {
    const char* text;
    int width, maxLines;
    const char* shown;
  };
  const Case cases[] = {
      {"two words here", 90, 2, "two words\nhere"},  // fits: wrapped as it stands
      {"see /aaaaaaaaaabbbbbbbbbb now", 60, 3, "see\n/aaa\u2026b\nbb now"},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 50, 2,
       "\u00e9\u00e9\u00e9\u00e9\u00e9\n\u2026\u00e9\u00e9\u00e9\u00e9"},  // é never split
      {"a\nb\nc\nd\ne", 60, 3, "a\nb\u2026d\ne"},  // no long word: the middle of the text
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapTextInLines(c.text, c.width, c.maxLines, TenPerCharacter), c.shown) << c.text;
}

TEST(WrapTextInLinesTest, AFileNameOfAMegabyteShowsItsEndsInTheLinesThereAre) {
  const std::string start = "The disc image \"/start", end = "end.cue\" does not exist.";
  for (size_t length : {5000u, 1u << 20}) {
    const std::string text = start + std::string(length, 'n') + end;
    const std::string shown = WrapTextInLines(text, 380, 12, TenPerCharacter);
    size_t lines = 0;
    for (size_t from = 0; from <= shown.size(); ++lines) {
      size_t to = std::min(shown.find('\n', from), shown.size());
      EXPECT_LE(TenPerCharacter(std::string_view(shown).substr(from, to - from)), 380);
      from = to + 1;
    }
    EXPECT_LE(lines, 12u) << length;
    EXPECT_EQ(shown.rfind("The disc image", 0), 0u) << length;
    EXPECT_NE(shown.find("\u2026"), std::string::npos) << length;
    EXPECT_EQ(shown.substr(shown.size() - 10), "not exist.") << length;
    // The name's own ends show too.
    EXPECT_NE(shown.find("/start"), std::string::npos) << length;
    EXPECT_NE(shown.find("end.cue"), std::string::npos) << length;
    EXPECT_GT(shown.size(), 12 * 30u) << length;  // the lines are used, not left empty
  }
}

TEST(PlaceOverTest, CentredOverTheOwnerAndKeptOnTheScreen) {
  const Rect screen{0, 0, 1024, 768};
  struct Case {
    Rect owner;
    int width, height;
    Point place;
  };
  const Case cases[] = {
      {{100, 100, 427, 265}, 200, 100, {163, 132}},
      {{0, 0, 327, 165}, 400, 300, {0, 0}},           // would stick out at the top left
      {{900, 700, 1227, 865}, 200, 100, {824, 668}},  // the owner is half off the screen
      {{100, 100, 427, 265}, 2000, 100, {0, 132}},    // wider than the screen: its left edge shows
  };
  for (const Case& c : cases) {
    Point p = PlaceOver(c.owner, c.width, c.height, screen);
    EXPECT_EQ(p.x, c.place.x) << c.owner.left;
    EXPECT_EQ(p.y, c.place.y) << c.owner.left;
  }
}

}  // namespace
}  // namespace platform::ui
