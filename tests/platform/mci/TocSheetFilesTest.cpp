// SPDX-License-Identifier: GPL-3.0-or-later
// The copy of a TOC sheet that libcdio reads: every relative file name made absolute, nothing
// else changed, and a sheet of any size read in one pass.

#include <gtest/gtest.h>

#include <string>

#include "platform/mci/TocSheetFiles.h"

namespace tarvik::testing {
namespace {

using platform::mci::SheetWithFilesIn;

struct SheetCase {
  const char* name;
  std::string sheet;
  std::string copy;
};

class TocSheetFilesTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(TocSheetFilesTest, RelativeNamesGainTheSheetsFolder) {
  EXPECT_EQ(SheetWithFilesIn(GetParam().sheet, "/rips/"), GetParam().copy);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, TocSheetFilesTest,
    ::testing::Values(
        SheetCase{"Relative", "TRACK AUDIO\nFILE \"a.bin\" 0 00:02:00\n",
                  "TRACK AUDIO\nFILE \"/rips/a.bin\" 0 00:02:00\n"},
        SheetCase{"AtTheStart", "FILE \"a.bin\" 0", "FILE \"/rips/a.bin\" 0"},
        SheetCase{"AbsoluteKept", "FILE \"/music/a.bin\" 0\n", "FILE \"/music/a.bin\" 0\n"},
        SheetCase{"EveryKeyword", "AUDIOFILE \"a.wav\" 0\n DATAFILE\t\"d.bin\"\nFILE  \"b c.bin\" 0\n",
                  "AUDIOFILE \"/rips/a.wav\" 0\n DATAFILE\t\"/rips/d.bin\"\nFILE  \"/rips/b c.bin\" 0\n"},
        SheetCase{"PartOfAWord", "MYFILE \"a.bin\"\nFILES \"b.bin\"\n",
                  "MYFILE \"a.bin\"\nFILES \"b.bin\"\n"},
        SheetCase{"NoBlankBeforeTheQuote", "FILE\"a.bin\"", "FILE\"a.bin\""},
        SheetCase{"EmptyName", "FILE \"\" 0", "FILE \"\" 0"},
        SheetCase{"NoClosingQuote", "FILE \"a.bin\" 0\nFILE \"b.bin 0\n",
                  "FILE \"/rips/a.bin\" 0\nFILE \"b.bin 0\n"},
        SheetCase{"LowerCaseIsNotAKeyword", "file \"a.bin\"", "file \"a.bin\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TocSheetFilesLongTest, AHugeNameIsCopiedWhole) {
  const std::string longName(60000, 'x');
  EXPECT_EQ(SheetWithFilesIn("FILE \"" + longName + "\" 0\n", "/r/"), "FILE \"/r/" + longName + "\" 0\n");
}

}  // namespace
}  // namespace tarvik::testing
