// SPDX-License-Identifier: GPL-3.0-or-later
// A disc image in drive D looked up on a server on 127.0.0.1, on the headless player: the
// merged titles in the disc information dialog and the program editor, also when the answer
// comes while they are open, the choice of another release, and the order of typed, sheet and
// looked-up titles.

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "app/PlayerWindow.h"
#include "platform/lookup/LocalHttpServer.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "programs/ProgramDialog.h"
#include "resources/dialogs/DialogIds.h"
#include "support/TestHome.h"
#include "titles/DiscTitleDialog.h"
#include "titles/DiscTitles.h"

namespace tarvik::testing {
namespace {

using platform::lookup::testing::LocalHttpServer;
using platform::lookup::testing::Reply;
using platform::lookup::testing::Request;
using platform::profile::WritePrivateProfileString;
using platform::ui::HeadlessDialog;
namespace ids = resources::discinfo;

constexpr size_t kBytesPerSecond = 44100 * 4;

// Two releases carry the disc: the second lists its disc id, the first only has as many tracks.
std::string AnswerFor(const std::string& id) {
  auto release = [&](const char* mbid, const char* album, const char* disc, const char* first) {
    return std::string(R"({"id":")") + mbid + R"(","title":")" + album +
           R"(","date":"1968-04-03","artist-credit":[{"name":"Simon","joinphrase":" & "},{"name":"Garfunkel"}],
              "media":[{"position":1,"track-count":3,"discs":[{"id":")" +
           disc + R"("}],"tracks":[{"position":1,"title":")" + first +
           R"("},{"position":3,"title":"Overs","artist-credit":[{"name":"Paul Simon"}]}]}]})";
  };
  return R"({"id":")" + id + R"(","releases":[)" +
         release("15ef42ca-068d-445a-9c45-34444aca7abe", "Bookends (Remaster)",
                 "s.rDS2HeC3IO8vAOIeEsZ6YmpHE-", "Save the Life (Remaster)") +
         "," +
         release("47d6c59e-171a-43d2-b62c-4211cddf33d2", "Bookends", id.c_str(),
                 "Save the Life of My Child") +
         "]}";
}

std::string IdOf(const Request& request) {
  std::string id = request.path.substr(std::string("/ws/2/discid/").size());
  return id.substr(0, id.find('?'));
}

class LookedUpTitlesTest : public ::testing::Test {
 protected:
  LookedUpTitlesTest()
      : server([this](const Request& r) {
          while (!answerNow) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          return Reply{200, AnswerFor(IdOf(r)), "", false};
        }) {
    platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
    WritePrivateProfileString("Audio", "Output", "null", "system.ini");
    WritePrivateProfileString("Lookup", "Server", server.Url(), "TARVIK.INI");
    WritePrivateProfileString("Lookup", "CoverArt", "", "TARVIK.INI");
  }
  ~LookedUpTitlesTest() override {
    answerNow = true;
    host.Destroy();
    platform::mci::testing::Reset();
    platform::sys::testing::OverrideMachineCdDevices(std::nullopt);
  }

  // Three tracks of four seconds over one silent BIN file; extra lines go after the first track.
  void StartWithImage(const std::string& firstTrackLines = "") {
    std::ofstream(Home() / "disc.bin", std::ios::binary) << std::string(3 * 4 * kBytesPerSecond, '\0');
    WriteFile(Home() / "disc.cue", "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n" + firstTrackLines +
                                       "    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 00:04:00\n"
                                       "  TRACK 03 AUDIO\n    INDEX 01 00:08:00\n");
    WritePrivateProfileString("Drives", "D", (Home() / "disc.cue").string(), "system.ini");
    host.Open(player);
    host.Tick(2);
    ASSERT_EQ(changer.TrackCount(), 3u);
  }
  // The answer comes on the lookup's thread, in real time; the ticks take it.
  bool TickUntilLookedUp() {
    for (int i = 0; i < 500; ++i) {
      host.Tick();
      if (TitlesOfCurrentDisc(changer).lookup.starts_with("Looked up")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The question is on its way (and held, while answerNow is false).
  bool TickUntilAsked() {
    for (int i = 0; i < 500 && server.Requests().empty(); ++i) {
      host.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !server.Requests().empty();
  }
  void InDiscInfo(platform::ui::DialogScript script) {
    host.QueueDialogScript(std::move(script));
    RunDiscTitleDialog(changer);
  }

  std::atomic<bool> answerNow{true};  // the server answers; false holds its answer back
  LocalHttpServer server;
  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
};

TEST_F(LookedUpTitlesTest, TheDialogsListTheReleaseThatListsTheDiscAndAnotherCanBeChosen) {
  StartWithImage();
  ASSERT_TRUE(TickUntilLookedUp());
  InDiscInfo([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(ids::kTrackList), (std::vector<std::string>{" 1 01  00:04 Save the Life of My Child",
                                                                 " 1 02  00:04 ", " 1 03  00:04 Overs"}));
    EXPECT_EQ(d.Text(ids::kLookup), "Looked up: 2 releases");
    EXPECT_EQ(d.Rows(ids::kReleaseList),
              (std::vector<std::string>{"Simon & Garfunkel - Bookends (1968)",
                                        "Simon & Garfunkel - Bookends (Remaster) (1968)"}));
    EXPECT_EQ(d.Text(ids::kTitle), "Simon & Garfunkel - Bookends");
    d.ClickRow(ids::kReleaseList, 1);
    d.Click(ids::kUseRelease);
    EXPECT_EQ(d.Rows(ids::kTrackList).front(), " 1 01  00:04 Save the Life (Remaster)");
    EXPECT_EQ(d.Rows(ids::kReleaseList).front(), "Simon & Garfunkel - Bookends (Remaster) (1968)");
    d.PressEscape();
  });
  EXPECT_EQ(TitlesOfCurrentDisc(changer).titles.tracks.at(3).artist, "Paul Simon");
  const std::string ini = ReadFile(Home() / "TARVIK.INI");
  EXPECT_NE(ini.find("lookupAlbum=Bookends (Remaster)\n"), std::string::npos);  // the choice is kept
  EXPECT_EQ(ini.find("\ntitle="), std::string::npos);

  host.QueueDialogScript([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(resources::program::kTrackList).front(), " 1 01  00:04 Save the Life (Remaster)");
    d.PressEscape();
  });
  RunProgramDialog(changer);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(LookedUpTitlesTest, TheTypedTitleAndTheSheetsTitlesComeBeforeTheLookups) {
  WritePrivateProfileString("03:00:12", "title", "My copy", "TARVIK.INI");
  StartWithImage("    TITLE \"From the sheet\"\n");
  ASSERT_TRUE(TickUntilLookedUp());
  const DiscTitleText& titles = TitlesOfCurrentDisc(changer).titles;
  EXPECT_EQ(titles.album, "My copy");
  EXPECT_EQ(titles.artist, "Simon & Garfunkel");
  EXPECT_EQ(titles.tracks.at(1).title, "From the sheet");
  EXPECT_EQ(titles.tracks.at(3).title, "Overs");
  InDiscInfo([](HeadlessDialog& d) {
    EXPECT_EQ(d.Text(ids::kTitle), "My copy");
    EXPECT_EQ(d.Rows(ids::kTrackList).front(), " 1 01  00:04 From the sheet");
  });
}

TEST_F(LookedUpTitlesTest, AnAnswerThatComesWhileTheDialogIsOpenShowsThereAndWhatWasTypedStays) {
  answerNow = false;
  StartWithImage();
  ASSERT_TRUE(TickUntilAsked());
  InDiscInfo([&](HeadlessDialog& d) {
    EXPECT_EQ(d.Text(ids::kLookup), "Looking up...");
    EXPECT_EQ(d.Rows(ids::kTrackList),
              (std::vector<std::string>{" 1 01  00:04 ", " 1 02  00:04 ", " 1 03  00:04 "}));
    d.ClickRow(ids::kTrackList, 2);
    d.Type(ids::kTrackTitle, "Overs, my take");  // typing, when the answer comes
    answerNow = true;
    ASSERT_TRUE(TickUntilLookedUp());
    EXPECT_EQ(d.Text(ids::kLookup), "Looked up: 2 releases");
    EXPECT_EQ(d.Rows(ids::kTrackList),
              (std::vector<std::string>{" 1 01  00:04 Save the Life of My Child", " 1 02  00:04 ",
                                        " 1 03  00:04 Overs, my take"}));
    EXPECT_EQ(d.CurrentSelection(ids::kTrackList), 2);
    EXPECT_EQ(d.Text(ids::kTrackTitle), "Overs, my take");
    EXPECT_EQ(d.Rows(ids::kReleaseList).size(), 2u);
    EXPECT_EQ(d.CurrentSelection(ids::kReleaseList), 0);
    // The title field, untouched, offers the answer's album; another track shows its title.
    EXPECT_EQ(d.Text(ids::kTitle), "Simon & Garfunkel - Bookends");
    d.ClickRow(ids::kTrackList, 0);
    EXPECT_EQ(d.Text(ids::kTrackTitle), "Save the Life of My Child");
    d.Type(ids::kTrackTitle, "Save the Life");
    // Another release: its titles show; what was typed stays over them.
    d.ClickRow(ids::kReleaseList, 1);
    d.Click(ids::kUseRelease);
    EXPECT_EQ(d.Text(ids::kTitle), "Simon & Garfunkel - Bookends (Remaster)");
    EXPECT_EQ(d.Rows(ids::kTrackList)[0], " 1 01  00:04 Save the Life");
    EXPECT_EQ(d.CurrentSelection(ids::kReleaseList), 0);  // the one in use, first
    d.PressEnter();
  });
  // Only the tracks were typed: the disc keeps the title the answer gives it.
  const DiscTitleText& titles = TitlesOfCurrentDisc(changer).titles;
  EXPECT_EQ(titles.album, "Bookends (Remaster)");
  EXPECT_EQ(titles.tracks.at(1).title, "Save the Life");
  EXPECT_EQ(titles.tracks.at(3).title, "Overs, my take");
  EXPECT_EQ(titles.tracks.at(3).artist, "Paul Simon");  // the answer's credit stays
  const std::string ini = ReadFile(Home() / "TARVIK.INI");
  EXPECT_NE(ini.find("trackTitle3=Overs, my take\n"), std::string::npos);
  EXPECT_NE(ini.find("lookupTrack3=Overs\n"), std::string::npos);
  EXPECT_EQ(ini.find("\ntitle="), std::string::npos);

  host.QueueDialogScript([](HeadlessDialog& d) {
    EXPECT_EQ(d.Rows(resources::program::kTrackList).back(), " 1 03  00:04 Overs, my take");
    d.PressEscape();
  });
  RunProgramDialog(changer);
}

TEST_F(LookedUpTitlesTest, TheProgramEditorShowsTitlesThatComeWhileItIsOpenAndThoseOfALoadedProgram) {
  namespace program = resources::program;
  WritePrivateProfileString("ProgramTrack", "pTitle0", "Party", "TARVIK.INI");
  WritePrivateProfileString("Party", "discNo", "1 1 1 2 ", "TARVIK.INI");
  WritePrivateProfileString("Party", "trackNo", "3 2 1 1 ", "TARVIK.INI");
  answerNow = false;
  StartWithImage();
  ASSERT_TRUE(TickUntilAsked());
  const std::vector<std::string> loaded = {"01 03 Unknown ", "01 02 Unknown ", "01 01 Unknown ",
                                           "02 01 Unknown "};
  host.QueueDialogScript([&](HeadlessDialog& d) {
    d.Type(program::kProgramName, "Party");
    d.Click(program::kLoad);
    EXPECT_EQ(d.Rows(program::kProgramList), loaded);
    d.Click(program::kAddAll);
    d.ClickRow(program::kTrackList, 1);
    d.ClickRow(program::kProgramList, 5);
    answerNow = true;
    ASSERT_TRUE(TickUntilLookedUp());
    EXPECT_EQ(d.Rows(program::kTrackList), (std::vector<std::string>{" 1 01  00:04 Save the Life of My Child",
                                                                     " 1 02  00:04 ", " 1 03  00:04 Overs"}));
    // Rows copied from the track list and loaded ones of this disc take the titles; another
    // disc's entry and an untitled track stay as loaded.
    EXPECT_EQ(d.Rows(program::kProgramList),
              (std::vector<std::string>{" 1 03  00:04 Overs", "01 02 Unknown ",
                                        " 1 01  00:04 Save the Life of My Child", "02 01 Unknown ",
                                        " 1 01  00:04 Save the Life of My Child", " 1 02  00:04 ",
                                        " 1 03  00:04 Overs"}));
    EXPECT_EQ(d.SelectedRows(program::kTrackList), (std::vector<int>{1}));
    EXPECT_EQ(d.SelectedRows(program::kProgramList), (std::vector<int>{5}));
    d.PressEscape();
  });
  RunProgramDialog(changer);

  // Loaded once the titles are known.
  host.QueueDialogScript([&](HeadlessDialog& d) {
    d.Type(program::kProgramName, "Party");
    d.Click(program::kLoad);
    EXPECT_EQ(d.Rows(program::kProgramList),
              (std::vector<std::string>{" 1 03  00:04 Overs", "01 02 Unknown ",
                                        " 1 01  00:04 Save the Life of My Child", "02 01 Unknown "}));
    d.PressEscape();
  });
  RunProgramDialog(changer);
}

}  // namespace
}  // namespace tarvik::testing
