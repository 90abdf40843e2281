// SPDX-License-Identifier: GPL-3.0-or-later
// SYSTEM.INI [mci]: the CD-audio driver entry is swapped for the run and put back at the exit.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "config/MciEntries.h"
#include "support/TestHome.h"

namespace {

using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

std::string SystemIni() { return ReadFile(Home() / "SYSTEM.INI"); }

TEST(MciEntriesTest, TheEntryIsHiddenDuringTheRunAndBackAfterIt) {
  const std::string before = "[boot]\nshell=x\n[mci]\nwaveaudio=mciwave.drv\ncdaudio=mcicda.drv\n";
  WriteFile(Home() / "SYSTEM.INI", before);
  tarvik::Changer windowChanger;
  tarvik::PlayerWindow window{windowChanger};
  EXPECT_EQ(SystemIni(),
            "[boot]\nshell=x\n[mci]\nwaveaudio=mciwave.drv\n;cdaudio=mcicda.drv\ncdaudio0=mcicda.drv 0\n");
  window.ExitPlayer();
  EXPECT_EQ(SystemIni(), "[boot]\nshell=x\n[mci]\nwaveaudio=mciwave.drv\ncdaudio=mcicda.drv\n");
}

TEST(MciEntriesTest, TwoStartsWithoutAnExitKeepTheFirstEntry) {
  WriteFile(Home() / "SYSTEM.INI", "[mci]\ncdaudio=mcicda.drv\n");
  {
    tarvik::Changer crashedChanger;
    tarvik::PlayerWindow crashed{crashedChanger};
  }  // ends without ExitPlayer
  tarvik::Changer secondChanger;
  tarvik::PlayerWindow second{secondChanger};
  EXPECT_EQ(SystemIni(), "[mci]\n;cdaudio=mcicda.drv\ncdaudio0=mcicda.drv 0\n");
  second.ExitPlayer();
  EXPECT_EQ(SystemIni(), "[mci]\ncdaudio=mcicda.drv\n");
}

TEST(MciEntriesTest, NothingIsWrittenWithoutAnEntry) {
  tarvik::PrepareMciEntries();
  tarvik::RestoreMciEntries();
  EXPECT_FALSE(std::filesystem::exists(Home() / "SYSTEM.INI"));
  WriteFile(Home() / "SYSTEM.INI", "[mci]\ncdaudio=\n");
  tarvik::PrepareMciEntries();
  EXPECT_EQ(SystemIni(), "[mci]\ncdaudio=\n");
}

TEST(MciEntriesTest, ALongEntryIsPutBackUnchanged) {
  const std::string value(120, 'v');
  WriteFile(Home() / "SYSTEM.INI", "[mci]\ncdaudio=" + value + "\n");
  tarvik::PrepareMciEntries();
  tarvik::RestoreMciEntries();
  EXPECT_EQ(SystemIni(), "[mci]\ncdaudio=" + value + "\n");
}

}  // namespace
