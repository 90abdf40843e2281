// SPDX-License-Identifier: GPL-3.0-or-later
// Names, keywords and endings that match in either case.

#include <gtest/gtest.h>

#include "platform/system/LetterCase.h"

namespace platform::sys {
namespace {

TEST(LetterCaseTest, LettersChangeCaseAndOtherBytesStay) {
  EXPECT_EQ(ToUpper("Kind of Blue.cue"), "KIND OF BLUE.CUE");
  EXPECT_EQ(ToLower("DISC 1.WAV"), "disc 1.wav");
  EXPECT_EQ(ToUpper("caf\xC3\xA9"), "CAF\xC3\xA9");  // UTF-8 bytes are not letters of their own
}

TEST(LetterCaseTest, MatchesInEitherCaseOnlyWhatIsTheSame) {
  struct Case {
    const char* text;
    const char* other;
    bool equal;
    bool endsWith;
  };
  const Case cases[] = {
      {"System.ini", "SYSTEM.INI", true, true},
      {"disc.WAV", ".wav", false, true},
      {"wav", ".wav", false, false},
      {"disc.wave", ".wav", false, false},
      {"", "", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EqualNoCase(c.text, c.other), c.equal) << c.text << " / " << c.other;
    EXPECT_EQ(EndsWithNoCase(c.text, c.other), c.endsWith) << c.text << " / " << c.other;
  }
}

}  // namespace
}  // namespace platform::sys
