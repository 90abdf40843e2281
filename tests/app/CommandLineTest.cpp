// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the option word and the drive that "/play" names.

#include <gtest/gtest.h>

#include "app/PlayerApp.h"
#include "app/Usage.h"
#include "device/DriveLetters.h"
#include "engine/PlayerState.h"
#include "support/TestHome.h"

namespace {

using tarvik::PlayerApp;
using tarvik::State;

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A changer of three CD-ROM drives, D: to F:.
    tarvik::testing::WriteFile(tarvik::testing::Home() / "SYSTEM.INI", "[Drives]\nD=\nE=\nF=\n");
    State().modeLetter = {' ', '\0'};
  }
  static char Mode() { return State().modeLetter[0]; }
  PlayerApp app;
};

TEST_F(CommandLineTest, OptionWordsSetTheRunMode) {
  struct Case {
    const char* line;
    char mode;
  } cases[] = {
      {"/intro", 'i'}, {"/super", 's'}, {"/mouse", 'm'},        {"/debug", 'd'},        {"/audio", 'a'},
      {"/stop", ' '},  {"/mute", ' '},  {"/PLAY", ' '},         {"/INTRO", ' '},        {"intro", ' '},
      {"", ' '},       {"   ", ' '},    {"/intro /debug", 'i'}, {"/debug /intro", 'd'},
  };
  for (const Case& c : cases) {
    State().modeLetter = {' ', '\0'};
    app.ReadCommandLine(c.line);
    EXPECT_EQ(Mode(), c.mode) << "'" << c.line << "'";
    EXPECT_EQ(State().startupDiscRequest, 0u) << c.line;
  }
}

TEST_F(CommandLineTest, PlayNamesAChangerDriveByItsExactRoot) {
  struct Case {
    const char* line;
    uint32_t request;
  } cases[] = {
      {"/play E:\\", 0x80000001u},
      {"/play D:\\", 0x80000000u},
      {"/play F:\\", 0x80000002u},
      {"/play e:\\", 0},
      {"/play E:", 0},
      {"/play G:\\", 0},
      {"/play", 0},
      {"/PLAY E:\\", 0},
      {"/play  E:\\  3 4 5", 0x80000001u},
  };
  for (const Case& c : cases) {
    State().startupDiscRequest = 0;
    app.ReadCommandLine(c.line);
    EXPECT_EQ(State().startupDiscRequest, c.request) << c.line;
    EXPECT_EQ(Mode(), ' ') << c.line;
  }
  EXPECT_EQ(app.changer().DriveCount(), 3);
  EXPECT_EQ(app.changer().FirstDriveIndex(), 3);
}

// The slots are the CD-ROM letters in order: with gaps between them, each drive is still
// found by its own letter, and a letter between them names none.
TEST_F(CommandLineTest, PlayFindsTheSlotByTheDrivesOwnLetter) {
  tarvik::testing::WriteFile(tarvik::testing::Home() / "SYSTEM.INI", "[Drives]\nD=\nF=\nH=\n");
  struct Case {
    const char* line;
    uint32_t request;
  } cases[] = {
      {"/play D:\\", 0x80000000u}, {"/play F:\\", 0x80000001u}, {"/play H:\\", 0x80000002u},
      {"/play E:\\", 0},           {"/play G:\\", 0},
  };
  for (const Case& c : cases) {
    State().startupDiscRequest = 0;
    app.ReadCommandLine(c.line);
    EXPECT_EQ(State().startupDiscRequest, c.request) << c.line;
  }
  EXPECT_EQ(tarvik::device::DriveLetterOfSlot(1), 'F');
  EXPECT_EQ(tarvik::device::DriveLetterOfSlot(2), 'H');
  EXPECT_EQ(tarvik::device::DriveLetterOfSlot(3), '\0');
}

// The changer has six slots: a seventh CD-ROM letter is no changer drive.
TEST_F(CommandLineTest, PlayNamesOnlyTheSixChangerDrives) {
  tarvik::testing::WriteFile(tarvik::testing::Home() / "SYSTEM.INI",
                             "[Drives]\nD=\nE=\nF=\nG=\nH=\nI=\nJ=\n");
  State().startupDiscRequest = 0;
  app.ReadCommandLine("/play I:\\");
  EXPECT_EQ(State().startupDiscRequest, 0x80000005u);
  State().startupDiscRequest = 0;
  app.ReadCommandLine("/play J:\\");
  EXPECT_EQ(State().startupDiscRequest, 0u);
}

TEST_F(CommandLineTest, TheSecondWordGoesToTheCaptionBuffer) {
  app.ReadCommandLine("/mouse hello");
  EXPECT_STREQ(State().captionText.data(), "hello");
  EXPECT_EQ(Mode(), 'm');
}

TEST_F(CommandLineTest, WordsLongerThanTheirBuffersAreCutSafely) {
  // 100 three-byte characters: the 63-byte caption buffer takes 21 whole ones.
  std::string word;
  for (int i = 0; i < 100; ++i) word += "\xE2\x82\xAC";  // €
  app.ReadCommandLine("/play " + word);
  EXPECT_EQ(std::string(State().captionText.data()), word.substr(0, 63));
  EXPECT_EQ(State().captionText[63], '\0');
  EXPECT_EQ(State().startupDiscRequest, 0u);

  // A long option word is cut too, and being cut it is no option.
  app.ReadCommandLine("/intro" + std::string(200, 'x') + " " + std::string(100000, 'y'));
  EXPECT_EQ(Mode(), ' ');
  EXPECT_EQ(std::string(State().captionText.data()), std::string(63, 'y'));
}

}  // namespace

// What the first argument asks of the terminal: options only as the help writes them, and an
// image only when the file is there; anything else is refused.
TEST_F(CommandLineTest, TheFirstArgumentIsAnOptionAnExistingImageOrRefused) {
  using tarvik::TerminalRequest;
  std::filesystem::path image = tarvik::testing::Home() / "Album.CUE";
  tarvik::testing::WriteFile(image, "FILE \"a.wav\" WAVE\n");
  struct Case {
    std::string argument;
    TerminalRequest request;
  } cases[] = {
      {"/play", TerminalRequest::None},
      {"/stop", TerminalRequest::None},
      {"/mouse", TerminalRequest::None},
      {"", TerminalRequest::None},
      {image.string(), TerminalRequest::None},
      {"--help", TerminalRequest::Help},
      {"--version", TerminalRequest::Version},
      {"/PLAY", TerminalRequest::Refused},
      {"--bogus", TerminalRequest::Refused},
      {"intro", TerminalRequest::Refused},
      {(tarvik::testing::Home() / "gone.cue").string(), TerminalRequest::Refused},
      {(tarvik::testing::Home() / "SYSTEM.INI").string(), TerminalRequest::Refused},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tarvik::ReadTerminalRequest(c.argument), c.request) << c.argument;
  }
  EXPECT_EQ(tarvik::ImageArgument(image.string()), image.string());
  EXPECT_EQ(tarvik::ImageArgument("/play"), "");
}
