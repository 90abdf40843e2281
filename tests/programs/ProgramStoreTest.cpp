// SPDX-License-Identifier: GPL-3.0-or-later
// Programs in the profile file: what a store writes and a load reads back, the list syntax,
// the limits, the names that are one program, the names the file cannot hold, and failed
// writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "programs/ProgramStore.h"
#include "support/TestHome.h"

namespace {

using platform::profile::GetPrivateProfileString;
using tarvik::DefaultMessageText;
using tarvik::ProgramRecord;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

struct Entry {
  int disc;
  int track;
};

class ProgramStoreTest : public ::testing::Test {
 protected:
  platform::ui::HeadlessHost host;
  tarvik::MessageBoxes messages;
  tarvik::ProgramStore store{messages};

  static std::string Ini() { return ReadFile(Home() / "TARVIK.INI"); }
  static void SetIni(const std::string& text) { WriteFile(Home() / "TARVIK.INI", text); }
  static std::string Read(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, "", "TARVIK.INI");
  }

  ProgramRecord Store(const std::string& name, const std::vector<Entry>& entries) {
    ProgramRecord record;
    record.name = name;
    for (size_t i = 0; i < entries.size(); ++i) {
      record.disc[i] = static_cast<uint8_t>(entries[i].disc);
      record.track[i] = static_cast<uint8_t>(entries[i].track);
    }
    store.StoreProgram(record, static_cast<int>(entries.size()));
    return record;
  }

  std::vector<Entry> Load(const std::string& name) {
    ProgramRecord record;
    record.name = name;
    int n = store.ParseProgram(record);
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i) entries.push_back({record.disc[i], record.track[i]});
    return entries;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : host.Messages()) texts.push_back(m.text);
    return texts;
  }
};

bool operator==(const Entry& a, const Entry& b) { return a.disc == b.disc && a.track == b.track; }

TEST_F(ProgramStoreTest, PartyIsStoredAsThreeKeysAndLoadsBackTheSameEntries) {
  ProgramRecord record = Store("Party", {{1, 5}, {1, 7}, {2, 1}});
  EXPECT_EQ(record.outcome, "Party");
  EXPECT_EQ(Ini(), "[Party]\ndiscNo=1 1 2 \ntrackNo=5 7 1 \n\n[ProgramTrack]\npTitle0=Party\n");
  EXPECT_EQ(Load("Party"), (std::vector<Entry>{{1, 5}, {1, 7}, {2, 1}}));
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ProgramStoreTest, ADeletedSlotIsTakenByTheNextStore) {
  Store("A", {{1, 1}});
  Store("B", {{1, 2}});
  Store("C", {{1, 3}});
  EXPECT_TRUE(store.DeleteProgram("B", tarvik::kProgramSlotCount));
  EXPECT_EQ(Read("ProgramTrack", "pTitle1"), "");
  EXPECT_EQ(Read("B", "discNo"), "");
  EXPECT_EQ(Read("B", "trackNo"), "");
  Store("D", {{2, 4}});
  EXPECT_EQ(Read("ProgramTrack", "pTitle1"), "D");
  EXPECT_EQ(Read("ProgramTrack", "pTitle3"), "");
}

TEST_F(ProgramStoreTest, DeletingANameStoredTwiceClearsBothSlotsAndAnUnknownNameChangesNothing) {
  SetIni("[ProgramTrack]\npTitle0=A\npTitle4=A\npTitle7=Keep\n[A]\ndiscNo=1 \ntrackNo=2 \n");
  EXPECT_TRUE(store.DeleteProgram("A", tarvik::kProgramSlotCount));
  EXPECT_EQ(Ini(), "[ProgramTrack]\npTitle7=Keep\n[A]\n");
  EXPECT_TRUE(store.DeleteProgram("Missing", tarvik::kProgramSlotCount));
  EXPECT_EQ(Ini(), "[ProgramTrack]\npTitle7=Keep\n[A]\n");
  EXPECT_TRUE(host.Messages().empty());
}

struct ParseCase {
  const char* what;
  std::string discs;
  std::string tracks;
  std::vector<Entry> expected;
};

std::string Numbers(int count, int value) {
  std::string list;
  for (int i = 0; i < count; ++i) list += std::to_string(value) + ' ';
  return list;
}

TEST_F(ProgramStoreTest, HandWrittenListsParse) {
  const std::vector<ParseCase> cases = {
      {"commas", "1,2,3", "4, 5 ,6", {{1, 4}, {2, 5}, {3, 6}}},
      {"tabs and runs of separators", "1\t\t2 ,, 3", "7 8 9", {{1, 7}, {2, 8}, {3, 9}}},
      {"pieces that are not numbers", "x y", "a b", {{0, 0}, {0, 0}}},
      {"digits up to the first other character", "2nd 3", "12abc +4", {{2, 12}, {3, 4}}},
      {"minus one", "-1", "-1", {{255, 255}}},
      {"low eight bits", "257", "300", {{1, 44}}},
      {"12 tracks against 10 discs", Numbers(10, 1), Numbers(12, 2), std::vector<Entry>(10, {1, 2})},
      {"150 numbers", Numbers(150, 3), Numbers(150, 4), std::vector<Entry>(100, {3, 4})},
      {"separators only", " , ", "1 2", {}},
  };
  for (const ParseCase& c : cases) {
    SetIni("[P]\ndiscNo=" + c.discs + "\ntrackNo=" + c.tracks + "\n");
    EXPECT_EQ(Load("P"), c.expected) << c.what;
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ProgramStoreTest, LoadingWithoutADiscListSaysSoButWithoutATrackListSaysNothing) {
  EXPECT_TRUE(Load("Nowhere").empty());
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(DefaultMessageText(4))}));
  host.ClearMessages();
  SetIni("[P]\ndiscNo=1 2\n");
  EXPECT_TRUE(Load("P").empty());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ProgramStoreTest, MessagesUseTheWordingInForce) {
  tarvik::State().messageTexts[tarvik::MsgProgramNotSet] = {'N', 'o', 'n', 'e'};
  Load("Nowhere");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"None"}));
}

TEST_F(ProgramStoreTest, AHundredEntriesAreStoredAndNoMore) {
  ProgramRecord record;
  record.name = "Long";
  for (int i = 0; i < tarvik::kProgramEntryCapacity; ++i) {
    record.disc[i] = static_cast<uint8_t>(1 + i % 6);
    record.track[i] = static_cast<uint8_t>(1 + i);
  }
  store.StoreProgram(record, 150);
  ProgramRecord loaded;
  loaded.name = "Long";
  ASSERT_EQ(store.ParseProgram(loaded), 100);
  EXPECT_EQ(loaded.disc, record.disc);
  EXPECT_EQ(loaded.track, record.track);
}

TEST_F(ProgramStoreTest, BytesAbove127AreWrittenAsTheirSignedValue) {
  Store("Odd", {{255, 200}});
  EXPECT_EQ(Read("Odd", "discNo"), "-1");
  EXPECT_EQ(Read("Odd", "trackNo"), "-56");
  EXPECT_EQ(Load("Odd"), (std::vector<Entry>{{255, 200}}));
}

TEST_F(ProgramStoreTest, TheHundredAndFirstProgramIsRefusedWithMsg3) {
  std::string ini = "[ProgramTrack]\n";
  for (int slot = 0; slot < 100; ++slot)
    ini += "pTitle" + std::to_string(slot) + "=P" + std::to_string(slot) + "\n";
  SetIni(ini);
  ProgramRecord record = Store("One more", {{1, 1}});
  EXPECT_EQ(record.outcome, std::nullopt);
  EXPECT_EQ(Ini(), ini);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(DefaultMessageText(3))}));
}

TEST_F(ProgramStoreTest, AStoredNameIsRefusedWithMsg2AndItsListsKept) {
  Store("Rock", {{1, 1}});
  std::string before = Ini();
  ProgramRecord record = Store("Rock", {{2, 2}});
  EXPECT_EQ(record.outcome, std::nullopt);
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(DefaultMessageText(2))}));
}

// A name that stands after a free slot is the same program all the same: storing it again
// must not take the free slot and replace its lists.
TEST_F(ProgramStoreTest, ANameStoredAfterAHoleIsStillFound) {
  SetIni("[ProgramTrack]\npTitle0=A\npTitle2=B\n[B]\ndiscNo=3 \ntrackNo=9 \n");
  std::string before = Ini();
  ProgramRecord record = Store("B", {{1, 1}});
  EXPECT_EQ(record.outcome, std::nullopt);
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(DefaultMessageText(2))}));
}

// The file matches section names without regard to case, so "rock" would replace the lists of
// "Rock": they are one name.
TEST_F(ProgramStoreTest, NamesDifferingOnlyInCaseAreOneProgram) {
  Store("Rock", {{1, 1}});
  std::string before = Ini();
  ProgramRecord record = Store("rOCK", {{2, 2}});
  EXPECT_EQ(record.outcome, std::nullopt);
  EXPECT_EQ(Ini(), before);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{std::string(DefaultMessageText(2))}));
  // And deleting either spelling deletes the one program.
  EXPECT_TRUE(store.DeleteProgram("ROCK", tarvik::kProgramSlotCount));
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "");
  EXPECT_EQ(Read("Rock", "discNo"), "");
}

TEST_F(ProgramStoreTest, NamesTheFileCannotHoldAreRefusedAndNothingIsWritten) {
  SetIni("[Config]\nTimer=200\n");
  const std::string before = Ini();
  for (std::string name :
       {"a]b", "a=b", "two\nlines", "cr\rin", ";comment", "[section", " leading", "trailing ", "tab\there"}) {
    ProgramRecord record = Store(name, {{1, 1}});
    EXPECT_EQ(record.outcome, std::nullopt) << name;
    EXPECT_EQ(Ini(), before) << name;
    ASSERT_EQ(host.Messages().size(), 1u) << name;
    EXPECT_NE(host.Messages()[0].text.find("Please change the name"), std::string::npos) << name;
    host.ClearMessages();
  }
  // Such characters inside an ordinary name are fine.
  EXPECT_EQ(Store("Rock; B-sides [live", {{1, 1}}).outcome, "Rock; B-sides [live");
}

TEST_F(ProgramStoreTest, AFailedWriteIsReportedAndNothingCountsAsStored) {
  using platform::profile::testing::SetWriteFault;
  using platform::profile::testing::WriteStep;
  // Fail the first write, then each later one in turn (the index key is the third).
  for (int failing = 1; failing <= 3; ++failing) {
    int writes = 0;
    SetWriteFault([&](WriteStep step) { return step == WriteStep::CreateTemporary && ++writes == failing; });
    ProgramRecord record = Store("Party", {{1, 5}});
    SetWriteFault(nullptr);
    EXPECT_EQ(record.outcome, std::nullopt) << failing;
    // What was written before the failure is taken out again (an empty header may stay).
    EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "") << failing;
    EXPECT_EQ(Read("Party", "discNo"), "") << failing;
    EXPECT_EQ(Read("Party", "trackNo"), "") << failing;
    ASSERT_EQ(host.Messages().size(), 1u) << failing;
    EXPECT_EQ(host.Messages()[0].text.rfind("The program \"Party\" was not saved: ", 0), 0u) << failing;
    host.ClearMessages();
  }
}

TEST_F(ProgramStoreTest, ADeleteThatCannotBeWrittenSaysSoAndKeepsTheProgram) {
  Store("Party", {{1, 5}});
  platform::profile::testing::SetWriteFault([](auto) { return true; });
  EXPECT_FALSE(store.DeleteProgram("Party", tarvik::kProgramSlotCount));
  platform::profile::testing::SetWriteFault(nullptr);
  EXPECT_EQ(Read("ProgramTrack", "pTitle0"), "Party");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text.rfind("The program \"Party\" was not deleted: ", 0), 0u);
}

TEST_F(ProgramStoreTest, ReadProgramSlotGivesTheNameOrMinusOne) {
  SetIni("[ProgramTrack]\npTitle0=\npTitle1=Jazz\npTitle2=" + std::string(45, 'x') + "\npTitle100=Outside\n");
  std::string name;
  EXPECT_EQ(store.ReadProgramSlot(0, name), -1);
  EXPECT_EQ(store.ReadProgramSlot(1, name), 0);
  EXPECT_EQ(name, "Jazz");
  EXPECT_EQ(store.ReadProgramSlot(2, name), 0);
  EXPECT_EQ(name, std::string(39, 'x'));
  EXPECT_EQ(store.ReadProgramSlot(100, name), -1);
}

}  // namespace
