// SPDX-License-Identifier: GPL-3.0-or-later
// The disc information dialog driven as a user would, on a changer of simulated drives: the
// track list and counters, storing titles under the disc key with the overwrite question, the
// play-list view, and what the dialog does when the device cannot tell the track count or
// the disc's length.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "resources/dialogs/DialogIds.h"
#include "support/TestHome.h"
#include "titles/DiscTitleDialog.h"

namespace {

using platform::ui::HeadlessDialog;
using platform::ui::HeadlessHost;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using tarvik::State;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace ids = tarvik::resources::discinfo;
namespace mcitest = platform::mci::testing;

// Twelve tracks that come to 45:03 in all, in two different ways.
std::vector<double> TwelveTracksOf4503(double each) {
  std::vector<double> lengths(11, each);
  lengths.push_back(45 * 60 + 3 - 11 * each);
  return lengths;
}

class DiscTitleDialogTest : public ::testing::Test {
 protected:
  DiscTitleDialogTest() {
    platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
    platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
    mcitest::DefineDrives({{'D', mcitest::TocFromLengths(TwelveTracksOf4503(225))},
                           {'E', mcitest::TocFromLengths(TwelveTracksOf4503(200))},
                           {'F', std::nullopt}});
    LoadDisc(0);
  }
  ~DiscTitleDialogTest() override { mcitest::Reset(); }

  // As the first tick and DISC CHANGE do: the inventory, then that disc made current.
  void LoadDisc(int slot) {
    player.changer().TakeInventory();
    player.changer().SelectDisc(slot);
  }
  int Run(platform::ui::DialogScript script) {
    host.QueueDialogScript(std::move(script));
    return tarvik::RunDiscTitleDialog(changer);
  }
  static std::string StoredTitle(const std::string& key) {
    return platform::profile::GetPrivateProfileString(key, "title", "", "TARVIK.INI");
  }
  static void Store(const std::string& key, const std::string& title) {
    platform::profile::WritePrivateProfileString(key, "title", title, "TARVIK.INI");
  }

  HeadlessHost host;
  tarvik::Changer changer;
  tarvik::PlayerWindow player{changer};  // the changer's view, as in the running player
};

TEST_F(DiscTitleDialogTest, ListsTheTracksAndTotalTimeAndShowsNoTitle) {
  Run([&](HeadlessDialog& d) {
    EXPECT_EQ(d.Template().caption, "Disc Info & Title");
    std::vector<std::string> rows = d.Rows(ids::kTrackList);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], " 1 01  03:45 ");
    EXPECT_EQ(rows[10], " 1 11  03:45 ");
    EXPECT_EQ(rows[11], " 1 12  03:48 ");
    EXPECT_EQ(d.Text(ids::kDiscNumber), "1");
    EXPECT_EQ(d.Text(ids::kTrackCount), "12");
    EXPECT_EQ(d.Text(ids::kDiscLength), "45:03 ");
    EXPECT_EQ(d.Text(ids::kTitle), "no title");
    EXPECT_EQ(d.EntryLimit(ids::kTitle), 40);
    EXPECT_FALSE(player.changer().Busy());
  });
  EXPECT_EQ(player.changer().DiscLength().minutes, 45);
  EXPECT_EQ(player.changer().DiscLength().seconds, 3);
}

TEST_F(DiscTitleDialogTest, ADiscThatBeginsAtTrackTwoListsItsOwnTrackNumbers) {
  mcitest::DefineDrives({{'D', mcitest::TocFromLengths({100, 200, 300}, 2)}});
  LoadDisc(0);
  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList),
              (std::vector<std::string>{" 1 02  01:40 ", " 1 03  03:20 ", " 1 04  05:00 "}));
  });
}

TEST_F(DiscTitleDialogTest, ATitleIsStoredUnderTheDiscKeyAndShownAgain) {
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              d.Type(ids::kTitle, "Kind of Blue");
              d.PressEnter();
            }),
            IDOK);
  EXPECT_NE(ReadFile(Home() / "TARVIK.INI").find("[12:45:03]\ntitle=Kind of Blue\n"), std::string::npos);
  EXPECT_TRUE(host.Messages().empty());
  Run([](HeadlessDialog& d) { EXPECT_EQ(d.Text(ids::kTitle), "Kind of Blue"); });
}

TEST_F(DiscTitleDialogTest, NoTitleIsStoredAsThoseWordsAndEverySaveUnderAUsedKeyAsks) {
  Run([](HeadlessDialog& d) { d.Click(IDOK); });
  EXPECT_EQ(StoredTitle("12:45:03"), "no title");
  EXPECT_TRUE(host.Messages().empty());

  // The same text again: still asked; OK writes it.
  Run([](HeadlessDialog& d) { d.Click(IDOK); });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Found a same time. Over write ? ");
  EXPECT_EQ(host.Messages()[0].buttons, platform::ui::MessageBoxButtons::OkCancel);

  // Declined: the dialog closes and the old title stays.
  host.AnswerNextMessageBox(IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              d.Type(ids::kTitle, "Blue Train");
              d.PressEnter();
            }),
            IDOK);
  EXPECT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(StoredTitle("12:45:03"), "no title");
}

TEST_F(DiscTitleDialogTest, CancelAndEscapeWriteNoTitle) {
  const std::string before = ReadFile(Home() / "TARVIK.INI");
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              d.Type(ids::kTitle, "Typed, then thought better of it");
              d.Click(IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEscape(); }), IDCANCEL);
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), before);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DiscTitleDialogTest, DiscsWithEqualCountAndLengthShareATitle) {
  Store("12:45:03", "Sampler");
  LoadDisc(1);  // other track lengths, same count and total
  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Text(ids::kDiscNumber), "2");
    EXPECT_EQ(d.Rows(ids::kTrackList)[0], " 2 01  03:20 ");
    EXPECT_EQ(d.Text(ids::kTitle), "Sampler");
  });
}

TEST_F(DiscTitleDialogTest, FortyCharactersBecomeThirtyNine) {
  const std::string forty = "0123456789012345678901234567890123456789";
  Run([&](HeadlessDialog& d) {
    d.Type(ids::kTitle, forty + "and more the field refuses");
    EXPECT_EQ(d.Text(ids::kTitle), forty);
    d.PressEnter();
  });
  EXPECT_EQ(StoredTitle("12:45:03"), forty.substr(0, 39));
}

TEST_F(DiscTitleDialogTest, TitlesThatCannotBeStoredAsTheyStandAreRefusedAndTheDialogStays) {
  const std::string before = ReadFile(Home() / "TARVIK.INI");
  for (const std::string& title : {std::string(""), std::string(" padded "), std::string("two\nlines")}) {
    host.ClearMessages();
    Run([&](HeadlessDialog& d) {
      d.Type(ids::kTitle, title);
      d.PressEnter();
      EXPECT_FALSE(d.Ended()) << title;
    });
    ASSERT_EQ(host.Messages().size(), 1u) << title;
    if (title.empty())
      EXPECT_EQ(host.Messages()[0].text, "Please set save programe name ...");
    else
      EXPECT_NE(host.Messages()[0].text.find("disc title may not"), std::string::npos);
  }
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), before);
}

TEST_F(DiscTitleDialogTest, TrackTitlesAreTypedOverEachChosenRowAndStoredWithSaveAndQuit) {
  State().currentTrack = 2;
  Run([](HeadlessDialog& d) {
    // The track that plays is chosen as the dialog opens.
    EXPECT_EQ(d.CurrentSelection(ids::kTrackList), 1);
    EXPECT_EQ(d.Text(ids::kTrackTitleLabel), "Track 2 title");
    EXPECT_EQ(d.Text(ids::kTrackTitle), "");
    EXPECT_EQ(d.EntryLimit(ids::kTrackTitle), 127);
    d.ClickRow(ids::kTrackList, 2);
    EXPECT_EQ(d.Text(ids::kTrackTitleLabel), "Track 3 title");
    d.Type(ids::kTrackTitle, "So What");
    d.ClickRow(ids::kTrackList, 0);  // the list shows what was typed as soon as another row is chosen
    EXPECT_EQ(d.Rows(ids::kTrackList)[2], " 1 03  03:45 So What");
    d.Type(ids::kTrackTitle, "Freddie Freeloader");
    d.ClickRow(ids::kTrackList, 2);
    EXPECT_EQ(d.Text(ids::kTrackTitle), "So What");
    d.PressEnter();  // Enter in the field is Save && Quit
    EXPECT_TRUE(d.Ended());
  });
  const std::string ini = ReadFile(Home() / "TARVIK.INI");
  EXPECT_NE(ini.find("trackTitle1=Freddie Freeloader\n"), std::string::npos);
  EXPECT_NE(ini.find("trackTitle3=So What\n"), std::string::npos);
  // The disc's title was not touched: it is not stored for the user, and nothing is asked.
  EXPECT_EQ(StoredTitle("12:45:03"), "");
  EXPECT_TRUE(host.Messages().empty());

  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList)[0], " 1 01  03:45 Freddie Freeloader");
    d.ClickRow(ids::kTrackList, 2);
    EXPECT_EQ(d.Text(ids::kTrackTitle), "So What");
    d.Type(ids::kTrackTitle, "");  // an emptied field takes the typed title back
    d.Type(ids::kTitle, "Kind of Blue");
    d.PressEnter();
  });
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI").find("trackTitle3"), std::string::npos);
  EXPECT_EQ(StoredTitle("12:45:03"), "Kind of Blue");
}

TEST_F(DiscTitleDialogTest, DecliningToReplaceTheDiscsTitleKeepsTheTrackTitlesTyped) {
  Store("12:45:03", "Kind of Blue");
  host.AnswerNextMessageBox(IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              d.Type(ids::kTrackTitle, "So What");
              d.Type(ids::kTitle, "Blue Train");
              d.PressEnter();
            }),
            IDOK);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Found a same time. Over write ? ");
  EXPECT_EQ(StoredTitle("12:45:03"), "Kind of Blue");
  EXPECT_EQ(platform::profile::GetPrivateProfileString("12:45:03", "trackTitle1", "", "TARVIK.INI"),
            "So What");
}

TEST_F(DiscTitleDialogTest, ATrackTitleThatCannotBeStoredKeepsTheDialogOpenOnItsTrack) {
  const std::string before = ReadFile(Home() / "TARVIK.INI");
  Run([&](HeadlessDialog& d) {
    d.ClickRow(ids::kTrackList, 4);
    d.Type(ids::kTrackTitle, "two\nlines");
    d.ClickRow(ids::kTrackList, 0);
    d.Type(ids::kTrackTitle, "Fine");
    d.PressEnter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.CurrentSelection(ids::kTrackList), 4);
    EXPECT_EQ(d.Text(ids::kTrackTitle), "two\nlines");
    // A write that fails keeps the dialog open with all that was typed.
    d.Type(ids::kTrackTitle, "Mended");
    platform::profile::testing::SetWriteFault([](platform::profile::testing::WriteStep step) {
      return step == platform::profile::testing::WriteStep::WriteData;
    });
    d.PressEnter();
    EXPECT_FALSE(d.Ended());
    platform::profile::testing::SetWriteFault(nullptr);
    d.PressEnter();
    EXPECT_TRUE(d.Ended());
  });
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0].text.rfind("The title of track 5 may not hold a line break", 0), 0u);
  EXPECT_EQ(host.Messages()[1].text.rfind("The track titles were not saved.", 0), 0u);
  EXPECT_NE(before, ReadFile(Home() / "TARVIK.INI"));
  EXPECT_EQ(platform::profile::GetPrivateProfileString("12:45:03", "trackTitle5", "", "TARVIK.INI"),
            "Mended");
  EXPECT_EQ(platform::profile::GetPrivateProfileString("12:45:03", "trackTitle1", "", "TARVIK.INI"), "Fine");
}

TEST_F(DiscTitleDialogTest, ARightClickShowsThePlayListAndASaveStillUsesTheDiscKey) {
  for (int i = 0; i < 12; ++i) {
    State().playList[i].disc = 0;
    State().playList[i].track = static_cast<int8_t>(i + 1);
  }
  State().playCount = 12;
  Run([](HeadlessDialog& d) {
    d.RightClick({2, 140});  // the dialog's surface, left of the labels
    std::vector<std::string> rows = d.Rows(ids::kTrackList);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), "[01] 01 01 ");
    EXPECT_EQ(rows.back(), "[12] 01 12 ");
    EXPECT_EQ(d.Text(ids::kTrackCount), "p12");
    EXPECT_EQ(d.Text(ids::kDiscLength), "45:03 ");
    d.Type(ids::kTitle, "Seen from the list");
    d.PressEnter();
  });
  EXPECT_EQ(StoredTitle("12:45:03"), "Seen from the list");

  State().playCount = 0;
  Run([](HeadlessDialog& d) {
    d.RightClick({2, 140});
    EXPECT_TRUE(d.Rows(ids::kTrackList).empty());
    EXPECT_EQ(d.Text(ids::kTrackCount), "p0");
  });
}

// All-disc or program play moves on while the dialog is open: the title still belongs to the
// disc the dialog showed, and the disc now playing keeps its own.
TEST_F(DiscTitleDialogTest, ATitleTypedWhilePlayMovesToAnotherDiscIsStoredForTheDiscShown) {
  mcitest::DefineDrives({{'D', mcitest::TocFromLengths(TwelveTracksOf4503(225))},
                         {'E', mcitest::TocFromLengths({100, 200, 300})}});
  LoadDisc(0);
  Store("03:10:00", "Third disc");
  Run([&](HeadlessDialog& d) {
    LoadDisc(1);
    d.Type(ids::kTitle, "First disc");
    d.PressEnter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(StoredTitle("12:45:03"), "First disc");
  EXPECT_EQ(StoredTitle("03:10:00"), "Third disc");
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(DiscTitleDialogTest, ATitleForADiscThatLeftItsDriveIsStoredForItAndSaysSo) {
  Run([](HeadlessDialog& d) {
    mcitest::SetDisc('D', std::nullopt);
    d.Type(ids::kTitle, "Kind of Blue");
    d.PressEnter();
    EXPECT_TRUE(d.Ended());
  });
  EXPECT_EQ(StoredTitle("12:45:03"), "Kind of Blue");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text.rfind("Disc 1 can no longer be read.", 0), 0u);
  EXPECT_NE(host.Messages()[0].text.find("(12:45:03)"), std::string::npos);
}

TEST_F(DiscTitleDialogTest, AnUnreadableTrackCountBeepsAndShowsErrorWithEmptyFields) {
  mcitest::FailCommand(0, platform::mci::MCI_STATUS, platform::mci::MCIERR_HARDWARE);
  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList), (std::vector<std::string>{"Error !"}));
    EXPECT_EQ(d.Text(ids::kDiscNumber), "");
    EXPECT_EQ(d.Text(ids::kTrackCount), "");
    EXPECT_EQ(d.Text(ids::kDiscLength), "");
    EXPECT_EQ(d.Text(ids::kTitle), "");
    d.Type(ids::kTitle, "Typed anyway");
    d.PressEnter();
  });
  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_FALSE(player.changer().Busy());
  // The key of the disc that was opened last, and the user is told so.
  EXPECT_EQ(StoredTitle("12:45:03"), "Typed anyway");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_NE(host.Messages()[0].text.find("saved for the disc this window was opened on (12:45:03)"),
            std::string::npos);
}

TEST_F(DiscTitleDialogTest, AnUnreadableLengthShowsNoTitleAndStoresNone) {
  Store("12:45:03", "Kind of Blue");
  // Every length query fails; the track count still reads.
  mcitest::FailCommand(0, platform::mci::MCI_SET, platform::mci::MCIERR_HARDWARE);
  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList).size(), 12u);
    EXPECT_EQ(d.Text(ids::kTrackCount), "12");
    EXPECT_EQ(d.Text(ids::kDiscLength), "");
    EXPECT_EQ(d.Text(ids::kTitle), "");
    d.Type(ids::kTitle, "Under which key?");
    d.PressEnter();
    EXPECT_FALSE(d.Ended());
  });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_NE(host.Messages()[0].text.find("length of this disc could not be read"), std::string::npos);
  EXPECT_EQ(player.changer().DiscLength().minutes, 45);  // not overwritten by the error's bytes
  EXPECT_EQ(player.changer().DiscLength().seconds, 3);
  EXPECT_EQ(StoredTitle("12:45:03"), "Kind of Blue");
  EXPECT_EQ(StoredTitle("12:255:255"), "");
}

TEST_F(DiscTitleDialogTest, AFailedWriteSaysWhyAndKeepsTheDialogAndTheTypedTitle) {
  Run([&](HeadlessDialog& d) {
    platform::profile::testing::SetWriteFault([](platform::profile::testing::WriteStep step) {
      return step == platform::profile::testing::WriteStep::FlushData;
    });
    d.Type(ids::kTitle, "Kind of Blue");
    d.PressEnter();
    EXPECT_FALSE(d.Ended());
    EXPECT_EQ(d.Text(ids::kTitle), "Kind of Blue");
    platform::profile::testing::SetWriteFault(nullptr);
    d.PressEnter();
    EXPECT_TRUE(d.Ended());
  });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text.rfind("The title was not saved.", 0), 0u);
  EXPECT_EQ(StoredTitle("12:45:03"), "Kind of Blue");
}

// A disc image whose sheet names the disc: its title is offered until one is stored.
TEST(DiscTitleDialogImageTest, TheSheetsTitleAndPerformerAreShownWhenNoTitleIsStored) {
  HeadlessHost host;
  platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
  platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
  constexpr size_t kBytesPerSecond = 44100 * 4;
  std::ofstream(Home() / "disc.bin", std::ios::binary) << std::string(10 * kBytesPerSecond, '\0');
  WriteFile(Home() / "disc.cue",
            "PERFORMER \"Miles Davis\"\nTITLE \"Kind of Blue\"\nFILE \"disc.bin\" BINARY\n"
            "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:04:00\n");
  platform::profile::WritePrivateProfileString("Drives", "D", (Home() / "disc.cue").string(), "system.ini");
  tarvik::Changer changer;
  tarvik::PlayerWindow player{changer};
  player.changer().TakeInventory();
  player.changer().SelectDisc(0);
  host.QueueDialogScript([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList), (std::vector<std::string>{" 1 01  00:04 ", " 1 02  00:06 "}));
    EXPECT_EQ(d.Text(ids::kTitle), "Miles Davis - Kind of Blue");
    d.PressEnter();
  });
  tarvik::RunDiscTitleDialog(changer);
  EXPECT_EQ(platform::profile::GetPrivateProfileString("02:00:10", "title", "", "TARVIK.INI"),
            "Miles Davis - Kind of Blue");
  mcitest::Reset();
}

}  // namespace
