// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor driven as a user would, on a changer of simulated drives: building a
// program from several discs, the 100-row limit, saving, loading and deleting programs, and
// what OK hands to the engine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "programs/ProgramDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "support/TestHome.h"

namespace {

using platform::ui::HeadlessDialog;
using platform::ui::HeadlessHost;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using tarvik::State;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace ids = tarvik::resources::program;
namespace mcitest = platform::mci::testing;

// Lengths in seconds: disc 1 has 12 tracks, disc 2 has 19, drive F is empty.
std::vector<double> Lengths(int count, double first) {
  std::vector<double> lengths;
  for (int i = 0; i < count; ++i) lengths.push_back(first + 7 * i);
  return lengths;
}

class ProgramDialogTest : public ::testing::Test {
 protected:
  ProgramDialogTest() {
    platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
    platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
    mcitest::DefineDrives({{'D', mcitest::TocFromLengths(Lengths(12, 180))},
                           {'E', mcitest::TocFromLengths(Lengths(19, 125))},
                           {'F', std::nullopt}});
    // As the first tick does: the inventory, then the first disc made current.
    player.changer().TakeInventory();
    player.changer().SelectDisc(0);
  }
  ~ProgramDialogTest() override { mcitest::Reset(); }

  tarvik::Changer changer;
  tarvik::PlayerWindow player{changer};  // the changer's view, as in the running player

  int Run(platform::ui::DialogScript script) {
    host.QueueDialogScript(std::move(script));
    return tarvik::RunProgramDialog(changer);
  }

  static std::string Ini() { return ReadFile(Home() / "TARVIK.INI"); }
  static std::string Read(const std::string& section, const std::string& key) {
    return platform::profile::GetPrivateProfileString(section, key, "", "TARVIK.INI");
  }
  static void Store(const std::string& slots, const std::string& sections) {
    WriteFile(Home() / "TARVIK.INI", "[ProgramTrack]\n" + slots + sections);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : host.Messages()) texts.push_back(m.text);
    return texts;
  }
  static std::string Msg(int n) { return tarvik::MessageInForce(static_cast<tarvik::MessageId>(n)); }

  HeadlessHost host;
};

void Repeat(HeadlessDialog& d, int id, int times) {
  for (int i = 0; i < times; ++i) d.Click(id);
}

TEST_F(ProgramDialogTest, OpensWithTheTracksOfTheCurrentDiscAndTheStoredNames) {
  Store("pTitle0=Rock\npTitle3=Jazz\npTitle5=Rock\n", "");
  Run([](HeadlessDialog& d) {
    std::vector<std::string> rows = d.Rows(ids::kTrackList);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], " 1 01  03:00 ");
    EXPECT_EQ(rows[11], " 1 12  04:17 ");
    EXPECT_EQ(d.Text(ids::kDiscNumber), "1");
    EXPECT_EQ(d.Text(ids::kTrackCount), "12");
    EXPECT_EQ(d.Text(ids::kDiscLength), "43:42 ");
    EXPECT_EQ(d.Text(ids::kLimits), "Max:100 track \nMax:100 program");
    EXPECT_TRUE(d.IsChecked(ids::kFirstDiscButton));
    EXPECT_EQ(d.EntryLimit(ids::kProgramName), 40);
    EXPECT_EQ(d.Rows(ids::kProgramName), (std::vector<std::string>{"Rock", "Jazz"}));
    EXPECT_TRUE(d.Rows(ids::kProgramList).empty());
  });
  EXPECT_FALSE(player.changer().Busy());
}

TEST_F(ProgramDialogTest, ADiscThatBeginsAtTrackTwoListsItsOwnTrackNumbers) {
  mcitest::DefineDrives({{'D', mcitest::TocFromLengths({100, 200, 300}, 2)}});
  player.changer().TakeInventory();
  player.changer().SelectDisc(0);
  Run([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList),
              (std::vector<std::string>{" 1 02  01:40 ", " 1 03  03:20 ", " 1 04  05:00 "}));
    EXPECT_EQ(d.Text(ids::kTrackCount), "3");
  });
}

TEST_F(ProgramDialogTest, AddAllTwiceOnATwelveTrackDiscAppendsTheTracksTwiceInOrder) {
  Run([](HeadlessDialog& d) {
    Repeat(d, ids::kAddAll, 2);
    std::vector<std::string> tracks = d.Rows(ids::kTrackList);
    std::vector<std::string> expected = tracks;
    expected.insert(expected.end(), tracks.begin(), tracks.end());
    EXPECT_EQ(d.Rows(ids::kProgramList), expected);
  });
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ProgramDialogTest, AddingTenSelectedTracksToNinetyFiveRowsTakesTheFirstFiveThenSaysMsg10) {
  Run([](HeadlessDialog& d) {
    d.Click(ids::kFirstDiscButton + 1);  // disc 2, 19 tracks
    Repeat(d, ids::kAddAll, 5);
    ASSERT_EQ(d.RowCount(ids::kProgramList), 95);
    for (int row : {2, 4, 6, 8, 10, 11, 12, 13, 14, 15}) d.ClickRow(ids::kTrackList, row);
    d.Click(ids::kAddSelected);
    std::vector<std::string> program = d.Rows(ids::kProgramList);
    ASSERT_EQ(program.size(), 100u);
    const int expected[] = {2, 4, 6, 8, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(program[95 + i], d.RowText(ids::kTrackList, expected[i]));
    EXPECT_TRUE(d.SelectedRows(ids::kTrackList).empty());
  });
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Msg(10)}));
}

TEST_F(ProgramDialogTest, AProgramMixesDiscsAndOkHandsItToTheEngine) {
  int result = Run([](HeadlessDialog& d) {
    d.ClickRow(ids::kTrackList, 4);
    d.Click(ids::kAddSelected);
    d.Click(ids::kFirstDiscButton + 1);
    EXPECT_FALSE(d.IsChecked(ids::kFirstDiscButton));
    EXPECT_TRUE(d.IsChecked(ids::kFirstDiscButton + 1));
    EXPECT_EQ(d.Text(ids::kDiscNumber), "2");
    EXPECT_EQ(d.RowCount(ids::kTrackList), 19);
    d.ClickRow(ids::kTrackList, 0);
    d.ClickRow(ids::kTrackList, 18);
    d.Click(ids::kAddSelected);
    EXPECT_EQ(d.Rows(ids::kProgramList),
              (std::vector<std::string>{" 1 05  03:28 ", " 2 01  02:05 ", " 2 19  04:11 "}));
    d.PressEnter();
  });
  EXPECT_EQ(result, IDOK);
  const tarvik::PlayerState& s = State();
  EXPECT_EQ(s.playCount, 3);
  EXPECT_EQ((std::vector<tarvik::PlayEntry>{s.playList[0], s.playList[1], s.playList[2]}),
            (std::vector<tarvik::PlayEntry>{{0, 5}, {1, 1}, {1, 19}}));
  EXPECT_EQ(s.modes.Program(), tarvik::ProgramMode::Idle);
  EXPECT_EQ(s.playIndex, -1);
  EXPECT_EQ(changer.CurrentDisc(), 1);  // choosing a disc made it current for the whole player
}

TEST_F(ProgramDialogTest, SavingExactlyAHundredRowsAsksMsg10AndOnlyOkStoresThem) {
  host.AnswerNextMessageBox(IDOK);      // msg10 while adding the sixth time
  host.AnswerNextMessageBox(IDCANCEL);  // first save: declined
  host.AnswerNextMessageBox(IDOK);      // second save: confirmed
  Run([](HeadlessDialog& d) {
    d.Click(ids::kFirstDiscButton + 1);
    Repeat(d, ids::kAddAll, 6);
    ASSERT_EQ(d.RowCount(ids::kProgramList), 100);
    d.Type(ids::kProgramName, "Hundred");
    d.Click(ids::kSave);
    EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "");
    d.Click(ids::kSave);
  });
  ASSERT_EQ(host.Messages().size(), 3u);
  EXPECT_EQ(host.Messages()[1].text, Msg(10));
  EXPECT_EQ(host.Messages()[1].buttons, platform::ui::MessageBoxButtons::OkCancel);
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "Hundred");
  tarvik::MessageBoxes messages;
  tarvik::ProgramStore store(messages);
  tarvik::ProgramRecord record;
  record.name = "Hundred";
  EXPECT_EQ(store.ParseProgram(record), 100);
  EXPECT_EQ(record.disc[99], 2);
  EXPECT_EQ(record.track[99], 5);  // 5 x 19 rows, then tracks 1 to 5
}

TEST_F(ProgramDialogTest, AfterASaveTheNameEndsTheComboListAndOtherProgramsStayListed) {
  Store("pTitle0=Rock Classics\npTitle1=Jazz\n",
        "[Rock Classics]\ndiscNo=1 \ntrackNo=1 \n[Jazz]\ndiscNo=1 \ntrackNo=2 \n");
  Run([](HeadlessDialog& d) {
    d.Click(ids::kAddAll);
    d.Type(ids::kProgramName, "Rock");
    d.Click(ids::kSave);
    EXPECT_EQ(d.Rows(ids::kProgramName), (std::vector<std::string>{"Rock Classics", "Jazz", "Rock"}));
    // Saving it again is refused and leaves the list alone.
    d.Click(ids::kSave);
    EXPECT_EQ(d.Rows(ids::kProgramName), (std::vector<std::string>{"Rock Classics", "Jazz", "Rock"}));
  });
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Msg(2)}));
  EXPECT_EQ(Read("ProgramTrack", "pTitle2"), "Rock");
  EXPECT_EQ(Read("Rock", "trackNo"), "1 2 3 4 5 6 7 8 9 10 11 12");
}

TEST_F(ProgramDialogTest, LoadingShowsTheStoredEntriesAndUnknownCounters) {
  Store("pTitle0=Party\n", "[Party]\ndiscNo=1 1 2 \ntrackNo=5 7 1 \n");
  Run([](HeadlessDialog& d) {
    d.ClickRow(ids::kProgramName, 0);
    d.Click(ids::kLoad);
    EXPECT_EQ(d.Rows(ids::kProgramList),
              (std::vector<std::string>{"01 05 Unknown ", "01 07 Unknown ", "02 01 Unknown "}));
    for (int field : {ids::kDiscNumber, ids::kTrackCount, ids::kDiscLength})
      EXPECT_EQ(d.Text(field), "unknown");
    EXPECT_EQ(d.RowCount(ids::kTrackList), 12);  // the disc's tracks stay
    d.PressEnter();
  });
  // A stored disc number 2 is slot 1 of the play list.
  EXPECT_EQ(State().playCount, 3);
  EXPECT_EQ(State().playList[2].disc, 1);
  EXPECT_EQ(State().playList[2].track, 1);
}

TEST_F(ProgramDialogTest, LoadingANameWithoutListsSaysMsg4AndKeepsTheProgram) {
  Run([](HeadlessDialog& d) {
    d.Click(ids::kAddAll);
    d.Click(ids::kLoad);  // empty name: a beep
    d.Type(ids::kProgramName, "Nothing");
    d.Click(ids::kLoad);
    EXPECT_EQ(d.RowCount(ids::kProgramList), 12);
    EXPECT_EQ(d.Text(ids::kDiscNumber), "1");
  });
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Msg(4)}));
  EXPECT_EQ(host.Beeps(), 1);  // the empty name
}

TEST_F(ProgramDialogTest, DeleteRemovesTheProgramAndOnlyAPickedEntryLeavesTheList) {
  Store("pTitle0=A\npTitle1=B\n", "[A]\ndiscNo=1 \ntrackNo=1 \n[B]\ndiscNo=1 \ntrackNo=2 \n");
  Run([](HeadlessDialog& d) {
    d.Type(ids::kProgramName, "A");  // typed, nothing picked from the list
    d.Click(ids::kDelete);
    EXPECT_EQ(d.Rows(ids::kProgramName), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d.Text(ids::kProgramName), "A");
    d.ClickRow(ids::kProgramName, 1);
    d.Click(ids::kDelete);
    EXPECT_EQ(d.Rows(ids::kProgramName), (std::vector<std::string>{"A"}));
  });
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "");
  EXPECT_EQ(Read("ProgramTrack", "pTitle1"), "");
  EXPECT_EQ(Read("A", "discNo"), "");
  EXPECT_EQ(Read("B", "trackNo"), "");
}

TEST_F(ProgramDialogTest, SaveRefusesAnEmptyProgramOrNameAndCutsALongName) {
  Run([](HeadlessDialog& d) {
    d.Type(ids::kProgramName, "Name");
    d.Click(ids::kSave);  // no rows: msg11
    d.Click(ids::kAddAll);
    d.Type(ids::kProgramName, "");
    d.Click(ids::kSave);  // no name: msg8
    d.Type(ids::kProgramName, std::string(45, 'n'));
    EXPECT_EQ(d.Text(ids::kProgramName), std::string(40, 'n'));
    d.Click(ids::kSave);
  });
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Msg(11), Msg(8)}));
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), std::string(39, 'n'));
}

TEST_F(ProgramDialogTest, EveryStoredNameIsListedAfterItsSave) {
  const std::vector<std::string> names = {"CANCEL", "Rock & Roll", "A/B sides", "@home"};
  Run([&](HeadlessDialog& d) {
    d.Click(ids::kAddAll);
    for (const std::string& name : names) {
      d.Type(ids::kProgramName, name);
      d.Click(ids::kSave);
    }
    EXPECT_EQ(d.Rows(ids::kProgramName), names);
  });
  EXPECT_TRUE(host.Messages().empty());
  for (size_t slot = 0; slot < names.size(); ++slot)
    EXPECT_EQ(Read("ProgramTrack", "pTitle" + std::to_string(slot)), names[slot]);
}

TEST_F(ProgramDialogTest, ALongNameCutBetweenTwoWordsIsSavedWithoutTheBlank) {
  std::string typed;
  while (typed.size() < 250) typed += "ab ";  // the 39th character is a blank
  Run([&](HeadlessDialog& d) {
    d.Click(ids::kAddAll);
    d.Type(ids::kProgramName, typed);
    d.Click(ids::kSave);
    d.Click(ids::kRemoveAll);
    d.Click(ids::kLoad);
    EXPECT_EQ(d.RowCount(ids::kProgramList), 12);
  });
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), typed.substr(0, 38));
}

TEST_F(ProgramDialogTest, RemoveSelectedAndRemoveAll) {
  Run([](HeadlessDialog& d) {
    d.Click(ids::kAddAll);
    for (int row : {0, 5, 11}) d.ClickRow(ids::kProgramList, row);
    d.Click(ids::kRemoveSelected);
    std::vector<std::string> rows = d.Rows(ids::kProgramList);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front(), d.RowText(ids::kTrackList, 1));
    EXPECT_EQ(rows.back(), d.RowText(ids::kTrackList, 10));
    EXPECT_TRUE(d.SelectedRows(ids::kProgramList).empty());
    d.Click(ids::kRemoveAll);
    EXPECT_EQ(d.RowCount(ids::kProgramList), 0);
  });
}

TEST_F(ProgramDialogTest, AnEmptySlotsDiscButtonBeepsAndLeavesNoButtonChecked) {
  Run([](HeadlessDialog& d) {
    d.Click(ids::kFirstDiscButton + 2);  // drive F, no disc
    for (int slot = 0; slot < 6; ++slot) EXPECT_FALSE(d.IsChecked(ids::kFirstDiscButton + slot)) << slot;
    EXPECT_EQ(d.RowCount(ids::kTrackList), 0);
    EXPECT_EQ(d.Text(ids::kTrackCount), "12");
  });
  EXPECT_GE(host.Beeps(), 1);
}

TEST_F(ProgramDialogTest, AnEmptySlotsDiscButtonLeavesThePlayerOnItsDiscAndOkKeepsTheProgram) {
  int result = Run([](HeadlessDialog& d) {
    d.ClickRow(ids::kTrackList, 2);
    d.Click(ids::kAddSelected);
    d.Click(ids::kFirstDiscButton + 2);  // drive F, no disc
    d.PressEnter();
  });
  EXPECT_EQ(result, IDOK);
  const tarvik::PlayerState& s = State();
  EXPECT_EQ(changer.CurrentDisc(), 0);
  EXPECT_EQ(changer.Transport(), tarvik::TransportState::Stopped);
  EXPECT_EQ(changer.TrackCount(), 12u);
  EXPECT_TRUE(host.Messages().empty());
  ASSERT_EQ(s.playCount, 1);
  EXPECT_EQ(s.playList[0].disc, 0);
  EXPECT_EQ(s.playList[0].track, 3);
  EXPECT_EQ(s.modes.Program(), tarvik::ProgramMode::Idle);
}

TEST_F(ProgramDialogTest, OkWithAnEmptyProgramBeepsAndCancelLeavesThePlayListAlone) {
  State().playCount = 7;
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEscape(); }), IDCANCEL);
  EXPECT_EQ(State().playCount, 7);
  EXPECT_EQ(State().modes.Program(), tarvik::ProgramMode::Off);
  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.Click(IDOK); }), IDOK);
  EXPECT_EQ(State().playCount, 0);  // the caller gives the old count back
  EXPECT_EQ(State().modes.Program(), tarvik::ProgramMode::Off);
  EXPECT_EQ(host.Beeps(), 2);
}

}  // namespace
