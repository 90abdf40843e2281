// SPDX-License-Identifier: GPL-3.0-or-later
// [Config] and [Message] of the profile file: read at construction, written back at once,
// "AuxMode" written at the exit.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "config/MessageTexts.h"
#include "support/TestHome.h"

namespace {

using tarvik::PlayerWindow;
using tarvik::State;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

std::string ProfileText() { return ReadFile(Home() / "TARVIK.INI"); }

TEST(SettingsTest, AFirstRunWritesEveryKeyWithItsDefaultInOrder) {
  {
    tarvik::Changer windowChanger;
    PlayerWindow window{windowChanger};
    window.ExitPlayer();
  }
  EXPECT_EQ(ProfileText(),
            "[Config]\n"
            "Timer=200\n"
            "TotalDspTime=10000\n"
            "SkipTime=10\n"
            "SkipWaitTime=16384\n"
            "AuxMode=CDIN\n"
            "\n"
            "[Message]\n"
            "msg0=Error !, setting Timer was failed...\n"
            "msg1=Added Cdaudio1-5 to SYSTEM.INI.\n"
            "msg2=Detected same title,please change...\n"
            "msg3=Programs are more than 100,please delete some programs... \n"
            "msg4=Program is not set... \n"
            "msg5=Error !,please check a disc..\n"
            "msg6=There is no disc or no MCI driver...\n"
            "msg7=Not enough LOW memory... \n"
            "msg8=Please set save programe name ...\n"
            "msg9=Found a same time. Over write ? \n"
            "msg10=Tracks programed are more than 100track. Saved 100track.\n"
            "msg11=Tracks programed is nothing...\\n\n");
}

TEST(SettingsTest, TheTextsInMemoryAreTheDefaultsExactly) {
  tarvik::Changer windowChanger;
  PlayerWindow window{windowChanger};
  for (int n = 0; n < tarvik::kMessageCount; ++n)
    EXPECT_EQ(window.MessageText(n), tarvik::DefaultMessageText(n)) << "msg" << n;
  EXPECT_EQ(window.MessageText(tarvik::MsgNoTracks), "Tracks programed is nothing...\n");
}

TEST(SettingsTest, EditedValuesSurviveAndTakeEffect) {
  WriteFile(Home() / "TARVIK.INI",
            "[Config]\nTimer=100\nSkipTime=30\nSkipWaitTime=-7\nAuxMode=AUXIN\n"
            "[Message]\nmsg5=Look at the disc!\nmsg7=Not enought LOW memory... \nmsg9=\n");
  tarvik::Changer windowChanger;
  PlayerWindow window{windowChanger};
  EXPECT_EQ(window.settings.timerInterval, 100);
  EXPECT_EQ(window.settings.totalDspTime, 10000);
  EXPECT_EQ(window.settings.skipTime, 30);
  EXPECT_EQ(window.settings.skipWaitTime, -7);
  EXPECT_TRUE(window.settings.auxInSelected);
  EXPECT_EQ(window.MessageText(tarvik::MsgCheckDisc), "Look at the disc!");
  EXPECT_EQ(window.MessageText(tarvik::MsgOverwriteTitle), "Found a same time. Over write ? ");
  std::string text = ProfileText();
  EXPECT_NE(text.find("Timer=100\n"), std::string::npos);
  EXPECT_NE(text.find("msg5=Look at the disc!\n"), std::string::npos);
  // A file written by an older version keeps its text as it stands.
  EXPECT_NE(text.find("msg7=Not enought LOW memory..."), std::string::npos);
  EXPECT_NE(text.find("msg9=Found a same time. Over write ? \n"), std::string::npos);
}

// A hand-edited number: no number gives the default, a number beyond the limits the nearer
// limit; the file is given the value in force.
TEST(SettingsTest, NumbersAreHeldToWhatThePlayerCanUse) {
  using tarvik::Settings;
  const struct {
    const char* line;
    int Settings::*field;
    int inForce;
  } cases[] = {
      {"Timer=", &Settings::timerInterval, 200},
      {"Timer=abc", &Settings::timerInterval, 200},
      {"Timer=-", &Settings::timerInterval, 200},
      {"Timer=-1", &Settings::timerInterval, 50},
      {"Timer=0", &Settings::timerInterval, 50},
      {"Timer=10", &Settings::timerInterval, 50},
      {"Timer=150ms", &Settings::timerInterval, 150},
      {"Timer=+300", &Settings::timerInterval, 300},
      {"Timer=5000", &Settings::timerInterval, 2000},
      {"SkipTime=", &Settings::skipTime, 10},
      {"SkipTime=0", &Settings::skipTime, 1},
      {"SkipTime=2147483648", &Settings::skipTime, 600},
      {"SkipTime=-2147483648", &Settings::skipTime, 1},
      {"SkipTime=99999999999999999999999", &Settings::skipTime, 600},
      {"SkipTime=600", &Settings::skipTime, 600},
      {"TotalDspTime=", &Settings::totalDspTime, 10000},
      {"TotalDspTime=0", &Settings::totalDspTime, 0},
      {"SkipWaitTime=x", &Settings::skipWaitTime, 16384},
      {"SkipWaitTime=-2147483649", &Settings::skipWaitTime, INT_MIN},
  };
  for (const auto& c : cases) {
    WriteFile(Home() / "TARVIK.INI", std::string("[Config]\n") + c.line + "\n");
    tarvik::Changer windowChanger;
    PlayerWindow window{windowChanger};
    EXPECT_EQ(window.settings.*c.field, c.inForce) << c.line;
    std::string key(c.line, std::string_view(c.line).find('=') + 1);
    EXPECT_NE(ProfileText().find(key + std::to_string(c.inForce) + "\n"), std::string::npos) << c.line;
  }
}

TEST(SettingsTest, AuxModeIsComparedWholeAndWithCase) {
  struct Case {
    const char* stored;
    bool selected;
    const char* written;
  } cases[] = {{"AUXIN", true, "AUXIN"},
               {"CDIN", false, "CDIN"},
               {"auxin", false, "CDIN"},
               {"AUXIN2", false, "CDIN"},
               {"", false, "CDIN"}};
  for (const Case& c : cases) {
    WriteFile(Home() / "TARVIK.INI", std::string("[Config]\nAuxMode=") + c.stored + "\n");
    tarvik::Changer windowChanger;
    PlayerWindow window{windowChanger};
    EXPECT_EQ(window.settings.auxInSelected, c.selected) << c.stored;
    window.ExitPlayer();
    EXPECT_NE(ProfileText().find(std::string("AuxMode=") + c.written + "\n"), std::string::npos) << c.stored;
  }
}

TEST(SettingsTest, ALongMessageIsCutSafelyInMemoryAndKeptWholeInTheFile) {
  // 70 bytes of two-byte characters: the 63-byte buffer takes 31 of them, never half of one.
  std::string longText;
  for (int i = 0; i < 35; ++i) longText += "\xC3\xA9";  // é
  WriteFile(Home() / "TARVIK.INI", "[Message]\nmsg5=" + longText + "\n");
  tarvik::Changer windowChanger;
  PlayerWindow window{windowChanger};
  EXPECT_EQ(window.MessageText(tarvik::MsgCheckDisc), longText.substr(0, 62));
  EXPECT_NE(ProfileText().find("msg5=" + longText + "\n"), std::string::npos);
}

}  // namespace
