// SPDX-License-Identifier: GPL-3.0-or-later
// A disc of data tracks only, in every kind of medium a drive holds: the drive holds no audio
// disc, and says that the disc holds no music.

#include <gtest/gtest.h>

#include "platform/mci/CueImageFixture.h"
#include "platform/mci/ErrorTexts.h"
#include "platform/mci/MciTesting.h"
#include "platform/mci/TocImage.h"

namespace tarvik::testing {
namespace {

class DataOnlyDiscTest : public CueImageTest {
 protected:
  void ExpectNoMusic() {
    MCIDEVICEID id = Open(0);
    ASSERT_TRUE(platform::mci::testing::WaitForDrives());
    EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT).first, MCIERR_NO_AUDIO_TRACKS);
    EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
    EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).first, MCIERR_NO_AUDIO_TRACKS);
  }
};

TEST_F(DataOnlyDiscTest, ACueSheetOfDataTracks) {
  WriteRaw(Home() / "game.bin", Tone(300 * kFrame, 1), false);
  UseSheet("game.cue",
           "FILE \"game.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
           "  TRACK 02 MODE2/2352\n    INDEX 01 00:02:00\n");
  ExpectNoMusic();
}

TEST_F(DataOnlyDiscTest, ATocImageOfADataTrack) {
  WriteTocImage(Home(), "disc", TocDisc{{{300, false}}, "", ""}, 1);
  platform::profile::WritePrivateProfileString("Drives", "D", (Home() / "disc.toc").string(), "system.ini");
  ExpectNoMusic();
}

TEST_F(DataOnlyDiscTest, ADiscWithOneSongAmongDataTracksPlays) {
  WriteTocImage(Home(), "disc", TocDisc{{{150, false}, {150, true}}, "", ""}, 1);
  platform::profile::WritePrivateProfileString("Drives", "D", (Home() / "disc.toc").string(), "system.ini");
  MCIDEVICEID id = Open(0);
  ASSERT_TRUE(platform::mci::testing::WaitForDrives());
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT), std::make_pair(0u, 1u));
}

}  // namespace
}  // namespace tarvik::testing
