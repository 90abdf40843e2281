// SPDX-License-Identifier: GPL-3.0-or-later
// The player starts on files and command lines no one should have to give it: binary
// garbage, NUL bytes, a line of a megabyte, a hundred thousand sections, invalid UTF-8, CUE
// sheets of garbage, command lines of a megabyte. It starts, shows what it can, and changes
// nothing it did not mean to: of the user's files only its own settings lines may differ.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/IniDocument.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using namespace std::string_literals;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace mcit = platform::mci::testing;

constexpr size_t kMegabyte = 1 << 20;

std::string Garbage(size_t bytes, unsigned seed) {
  std::mt19937 random(seed);
  std::string text(bytes, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

std::string ManySections(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "[Disc" + std::to_string(i) + "]\ntitle=" + std::to_string(i) + "\n";
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Every line of before is in after, in the same order, except the lines the player owns:
// the keys of [Config] and [Message], which it writes back.
void ExpectOnlyOwnLinesChanged(const std::string& before, const std::string& after) {
  std::vector<std::string> old = Lines(before), now = Lines(after);
  size_t at = 0;
  bool owned = false;
  for (const std::string& line : old) {
    std::string header = line.substr(0, line.find(']') + 1);
    if (!line.empty() && line[0] == '[')
      owned = strcasecmp(header.c_str(), "[Config]") == 0 || strcasecmp(header.c_str(), "[Message]") == 0;
    if (owned && line.find('=') != std::string::npos) continue;
    while (at < now.size() && now[at] != line && now[at] + "\r" != line) ++at;
    ASSERT_LT(at, now.size()) << "a line of the user's was lost: " << line.substr(0, 80);
    ++at;
  }
}

struct BadFile {
  const char* name;
  std::string settings;  // TARVIK.INI
  std::string system;    // SYSTEM.INI
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

class BadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, ThePlayerStartsAndKeepsTheUsersLines) {
  const BadFile& bad = GetParam();
  WriteFile(Home() / "TARVIK.INI", bad.settings);
  WriteFile(Home() / "SYSTEM.INI", bad.system);
  {
    platform::ui::HeadlessHost host;
    mcit::DefineDrives({{'D', mcit::TocFromLengths({30, 40, 50})}});
    tarvik::Changer changer;
    tarvik::PlayerWindow player{changer};
    platform::ui::HeadlessWindow& window = host.Open(player);
    host.Tick(5);
    player.PlayPause();
    host.Tick(10);
    EXPECT_FALSE(window.Ended());
    EXPECT_EQ(player.changer().Transport(), tarvik::TransportState::Playing) << "the disc plays";
    for (const auto& text : tarvik::State().messageTexts)
      EXPECT_LT(::strnlen(text.data(), text.size()), text.size());
    EXPECT_GT(window.TimerPeriod(tarvik::kTickTimerId), 0u);
    host.SysCommand(platform::ui::SC_CLOSE);
    host.Destroy();
    mcit::Reset();
  }
  ExpectOnlyOwnLinesChanged(bad.settings, ReadFile(Home() / "TARVIK.INI"));
  ExpectOnlyOwnLinesChanged(bad.system, ReadFile(Home() / "SYSTEM.INI"));
}

const std::string kInvalidUtf8 = "\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x28\x8c\xbc\xf8\xa1\xa1\xa1\xa1\xfe\xff";

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadFile{"BinaryGarbage", Garbage(64 * 1024, 1), Garbage(64 * 1024, 2)},
                      BadFile{"NulBytes",
                              "[Config]\nTimer=2\0"
                              "00\nSkipTime=\0\n\0\0\0[Message]\nmsg5=Check\0the disc\n"s,
                              "[mci]\ncdaudio=mcicda\0.drv\n\0[Drives]\0\n"s},
                      BadFile{"MegabyteLine",
                              "[Config]\nTimer=200\n[Message]\nmsg5=" + std::string(kMegabyte, 'x') + "\n",
                              "[mci]\ncdaudio=" + std::string(kMegabyte, 'y') + "\n"},
                      BadFile{"HundredThousandSections", ManySections(100000), ManySections(100000)},
                      BadFile{"InvalidUtf8",
                              "[Config]\nTimer=" + kInvalidUtf8 + "\n[Message]\nmsg5=" + kInvalidUtf8 +
                                  kInvalidUtf8 + kInvalidUtf8 + kInvalidUtf8 + "\n[" + kInvalidUtf8 + "]\n" +
                                  kInvalidUtf8 + "=1\n",
                              "[mci]\ncdaudio=" + kInvalidUtf8 + "\n"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// A CUE sheet of garbage in a drive: that drive has no playable disc, the one beside it plays.
TEST(BadCueSheetTest, AGarbageSheetLeavesItsDriveWithoutADisc) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    WriteFile(Home() / "garbage.cue", Garbage(4096 * seed, seed));
    WriteFile(Home() / "SYSTEM.INI", "[Drives]\nD=" + (Home() / "garbage.cue").string() + "\n");
    platform::mci::MCI_OPEN_PARMS open;
    open.lpstrDeviceType = "cdaudio0";
    ASSERT_EQ(platform::mci::mciSendCommand(0, platform::mci::MCI_OPEN, platform::mci::MCI_OPEN_TYPE, &open),
              0u);
    platform::mci::MCI_STATUS_PARMS status;
    status.dwItem = platform::mci::MCI_STATUS_MEDIA_PRESENT;
    platform::mci::mciSendCommand(open.wDeviceID, platform::mci::MCI_STATUS, platform::mci::MCI_STATUS_ITEM,
                                  &status);
    EXPECT_EQ(status.dwReturn, 0u) << "seed " << seed;
    platform::mci::MCI_GENERIC_PARMS close;
    platform::mci::mciSendCommand(open.wDeviceID, platform::mci::MCI_CLOSE, 0, &close);
  }
}

// Command lines of a megabyte: the option and the caption word are cut inside their buffers,
// and the player starts.
TEST(LongCommandLineTest, AMegabyteCommandLineIsCutAndThePlayerStarts) {
  mcit::DefineDrives({{'D', mcit::TocFromLengths({30})}});
  for (const std::string& line :
       {std::string(kMegabyte, 'a'), "/intro " + std::string(kMegabyte, '\xe9'),
        "/play " + std::string(kMegabyte, 'D') + ":\\", std::string(kMegabyte, ' ') + "/super",
        "/debug " + Garbage(kMegabyte, 3)}) {
    platform::ui::HeadlessHost host;
    int runs = 0;
    host.SetModalScript([&](platform::ui::HeadlessHost& h, platform::ui::HeadlessWindow&) {
      ++runs;
      h.SysCommand(platform::ui::SC_CLOSE);
    });
    tarvik::ResetPlayerState();
    tarvik::PlayerApp app;
    EXPECT_TRUE(app.InitInstance(line));
    app.ExitInstance();
    EXPECT_EQ(runs, 1);
    const auto& caption = tarvik::State().captionText;
    EXPECT_LT(::strnlen(caption.data(), caption.size()), caption.size());
    EXPECT_EQ(tarvik::State().startupDiscRequest, 0u);
  }
  mcit::Reset();
}

}  // namespace
