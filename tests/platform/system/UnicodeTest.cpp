// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 read and written one code point at a time, as the profile and CUE sheet decoders
// share it.

#include <gtest/gtest.h>

#include <string>

#include "platform/system/Unicode.h"

namespace platform::sys {
namespace {

TEST(UnicodeTest, WellFormedUtf8IsToldFromEveryBrokenForm) {
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"plain ASCII", "Kind of Blue", true},
      {"two, three and four bytes", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E", true},
      {"the last code point", "\xF4\x8F\xBF\xBF", true},
      {"a stray continuation byte", "\x80", false},
      {"an overlong slash", "\xC0\xAF", false},
      {"an overlong three-byte form", "\xE0\x80\xAF", false},
      {"an overlong four-byte form", "\xF0\x80\x80\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a lead byte that UTF-8 never uses", "\xF5\x80\x80\x80", false},
      {"a sequence cut short", "Caf\xC3", false},
      {"Windows-1252", "Caf\xE9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.name;
    // Mended for a reader that takes UTF-8 only: what was valid stays as it was.
    const std::string mended = ValidUtf8(c.bytes);
    EXPECT_TRUE(IsValidUtf8(mended)) << c.name;
    EXPECT_EQ(mended == c.bytes, c.valid) << c.name;
  }
  EXPECT_EQ(ValidUtf8("Caf\xE9 \xC3 ok"), "Caf\uFFFD \uFFFD ok");
}

TEST(UnicodeTest, CodePointsWrittenReadBackAcrossEveryLength) {
  for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001D11E', U'\U0010FFFF'}) {
    std::string utf8;
    AppendUtf8(utf8, c);
    size_t at = 0;
    EXPECT_EQ(NextUtf8CodePoint(utf8, at), c);
    EXPECT_EQ(at, utf8.size());
  }
}

TEST(UnicodeTest, SurrogatePairsMakeTheSupplementaryCodePoint) {
  EXPECT_EQ(FromSurrogates(0xD834, 0xDD1E), U'\U0001D11E');  // the G clef
  EXPECT_EQ(FromSurrogates(0xDBFF, 0xDFFF), U'\U0010FFFF');
  EXPECT_TRUE(IsHighSurrogate(0xD800) && !IsHighSurrogate(0xDC00));
  EXPECT_TRUE(IsLowSurrogate(0xDFFF) && !IsLowSurrogate(0xE000));
}

}  // namespace
}  // namespace platform::sys
