// SPDX-License-Identifier: GPL-3.0-or-later
// The player window's shell on the headless host: initialisation, frame, timer, the ways
// to exit, and the keys that must not close it.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using platform::ui::HeadlessHost;
using platform::ui::HeadlessWindow;
using tarvik::PlayerWindow;
using tarvik::State;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

class ShellTest : public ::testing::Test {
 protected:
  HeadlessHost host;
};

// Closes the window at the end of a test, before the player it reports to goes away.
struct ClosesWindow {
  HeadlessHost& host;
  ~ClosesWindow() { host.Destroy(); }
};

TEST_F(ShellTest, InitialisationFramesTheWindowAndStartsTheTick) {
  tarvik::Changer changer;
  PlayerWindow player{changer};
  ClosesWindow closes{host};
  HeadlessWindow& window = host.Open(player);
  EXPECT_TRUE(window.TimerRunning(tarvik::kTickTimerId));
  EXPECT_EQ(window.TimerPeriod(tarvik::kTickTimerId), 200u);
  EXPECT_TRUE(player.shell.startupPending);
  EXPECT_EQ(player.shell.iconState, tarvik::IconState::Framed);
  EXPECT_FALSE(window.IsMinimized());
  EXPECT_EQ(window.ClientWidth(), 325);
  EXPECT_EQ(window.ClientHeight(), 146);
  EXPECT_EQ(window.WindowRect().Width(), 325 + 2 * window.BorderWidth());
  EXPECT_EQ(window.WindowRect().Height(), 146 + window.CaptionHeight());
  EXPECT_EQ(window.Icon(), tarvik::resources::kAppIconId);
  // Disc-dependent buttons wait for a disc; power, inputs and eject work at once.
  EXPECT_FALSE(player.buttons.playEnabled);
  EXPECT_TRUE(player.buttons.powerEnabled);
  EXPECT_TRUE(player.buttons.ejectEnabled);
}

TEST_F(ShellTest, TheTimerPeriodComesFromTheSettings) {
  const struct {
    const char* profile;
    unsigned period;
  } cases[] = {{"[Config]\nTimer=350\n", 350}, {"[Config]\nTimer=\n", 200}, {"[Config]\nTimer=-1\n", 50}};
  for (const auto& c : cases) {
    WriteFile(Home() / "TARVIK.INI", c.profile);
    tarvik::Changer changer;
    PlayerWindow player{changer};
    ClosesWindow closes{host};
    HeadlessWindow& window = host.Open(player);
    EXPECT_EQ(window.TimerPeriod(tarvik::kTickTimerId), c.period) << c.profile;
  }
}

// The close box, Alt+F4 and the window menu's Close all come as SC_CLOSE.
TEST_F(ShellTest, CloseEndsThePlayerOnceRestoringAndSaving) {
  WriteFile(Home() / "SYSTEM.INI", "[mci]\ncdaudio=mcicda.drv\n");
  tarvik::Changer changer;
  PlayerWindow player{changer};
  ClosesWindow closes{host};
  HeadlessWindow& window = host.Open(player);
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), "[mci]\n;cdaudio=mcicda.drv\ncdaudio0=mcicda.drv 0\n");
  host.SysCommand(platform::ui::SC_CLOSE);
  EXPECT_TRUE(window.Ended());
  EXPECT_EQ(window.Result(), platform::ui::IDOK);
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), "[mci]\ncdaudio=mcicda.drv\n");
  EXPECT_NE(ReadFile(Home() / "TARVIK.INI").find("AuxMode=CDIN\n"), std::string::npos);
  host.Destroy();
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), "[mci]\ncdaudio=mcicda.drv\n");
}

TEST_F(ShellTest, EnterEscapeAndTypingLeaveTheWindowOpen) {
  tarvik::Changer changer;
  PlayerWindow player{changer};
  ClosesWindow closes{host};
  HeadlessWindow& window = host.Open(player);
  host.Command(platform::ui::IDOK);
  host.Command(platform::ui::IDCANCEL);
  for (char c : std::string("hello\r\x1b")) host.TypeChar(static_cast<unsigned char>(c));
  host.AltKey('x');
  EXPECT_FALSE(window.Ended());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ShellTest, DestroyStopsTheTimer) {
  tarvik::Changer changer;
  PlayerWindow player{changer};
  ClosesWindow closes{host};
  HeadlessWindow& window = host.Open(player);
  host.SysCommand(platform::ui::SC_CLOSE);
  ASSERT_TRUE(window.TimerRunning(tarvik::kTickTimerId));
  player.OnDestroy();  // what the host delivers as the window goes
  EXPECT_FALSE(window.TimerRunning(tarvik::kTickTimerId));
  EXPECT_EQ(player.window(), nullptr);
}

TEST_F(ShellTest, ThePlayRequestStartsMinimisedAndFramesAtTheFirstRestore) {
  State().startupDiscRequest = 0x80000002u;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  ClosesWindow closes{host};
  HeadlessWindow& window = host.Open(player);
  EXPECT_TRUE(window.IsMinimized());
  EXPECT_EQ(player.shell.iconState, tarvik::IconState::MinimizedByPlayer);
  int framesBefore = window.FrameCount();
  host.Restore();
  // Asked to open, the window is painted, and that paint applies the frame again.
  EXPECT_FALSE(window.IsMinimized());
  EXPECT_EQ(player.shell.iconState, tarvik::IconState::Framed);
  EXPECT_GT(window.FrameCount(), framesBefore);
  EXPECT_EQ(window.ClientWidth(), 325);
  EXPECT_EQ(window.WindowRect().Width(), 325 + 2 * window.BorderWidth());
  EXPECT_EQ(window.WindowRect().Height(), 146 + window.CaptionHeight());
}

TEST_F(ShellTest, ATimerThatCannotStartShowsMsg0) {
  tarvik::Changer changer;
  PlayerWindow player{changer};  // never given a window: the timer cannot start
  EXPECT_EQ(player.StartTimer(), -1);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Error !, setting Timer was failed...");
}

}  // namespace
