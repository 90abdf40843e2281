// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start: the instance guard, and the one modal run of the player window.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/PlayerApp.h"
#include "engine/PlayerState.h"
#include "platform/system/InstanceGuard.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using platform::ui::HeadlessHost;
using platform::ui::HeadlessWindow;

// Starts the application object on a headless host whose modal script stands in for the user: it
// counts the runs and, where the window should open, closes it with SC_CLOSE. InitInstance returns
// true when the run was allowed, and false when another process holds the "hPrevInstance" guard or
// no lock can be had. In both refused cases the count must stay 0.
TEST(PlayerAppTest, RunsTheWindowModallyUntilItExits) {
  HeadlessHost host;
  int runs = 0;
  host.SetModalScript([&](HeadlessHost& h, HeadlessWindow& w) {
    ++runs;
    EXPECT_EQ(w.Caption(), "TARVIK");
    h.SysCommand(platform::ui::SC_CLOSE);
  });
  tarvik::PlayerApp app;
  EXPECT_TRUE(app.InitInstance("/intro"));
  EXPECT_EQ(app.ExitInstance(), 0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(tarvik::State().modeLetter[0], 'i');
  EXPECT_EQ(host.ApplicationTitle(), "Tarvik Windows Application");
}

TEST(PlayerAppTest, ASecondCopyAsksTheRunningOneToComeForwardAndEndsShowingNothing) {
  // The guard must be held by another process, so a forked child takes it and sleeps until killed.
  // The child retries because the parent's probe below may hold the guard for a moment.
  pid_t first = ::fork();
  if (first == 0) {
    platform::sys::NamedMutex m;
    while (platform::sys::AcquireNamedMutex("hPrevInstance", m) != platform::sys::MutexResult::Acquired)
      ::usleep(100);
    ::pause();
    ::_exit(0);
  }
  // Wait for the first copy to hold the guard.
  for (;;) {
    platform::sys::NamedMutex probe;
    // HeldElsewhere shows that the child has the guard. If the probe gets it instead, it must
    // release it again, or the child could never take it.
    if (platform::sys::AcquireNamedMutex("hPrevInstance", probe) == platform::sys::MutexResult::HeldElsewhere)
      break;
    platform::sys::ReleaseNamedMutex(probe);
    ::usleep(1000);
  }
  HeadlessHost host;
  int runs = 0;
  host.SetModalScript([&](HeadlessHost&, HeadlessWindow&) { ++runs; });
  tarvik::PlayerApp second;
  EXPECT_FALSE(second.InitInstance(""));
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(host.RaiseRequests(), std::vector<std::string>{"tarvik"});
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);

  // Once the first has ended, a new start is accepted.
  host.SetModalScript([&](HeadlessHost& h, HeadlessWindow&) {
    ++runs;
    h.SysCommand(platform::ui::SC_CLOSE);
  });
  // The child has been killed and reaped by now, so its hold on the guard has ended with it.
  tarvik::PlayerApp third;
  EXPECT_TRUE(third.InitInstance(""));
  third.ExitInstance();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(host.RaiseRequests().size(), 1u);  // the copy that ran raised nobody
}

TEST(PlayerAppTest, WithoutAnyLockItSaysSoAndDoesNotRun) {
  // A directory stands where the lock file belongs, so it cannot be opened as a file for locking.
  std::filesystem::create_directory(tarvik::testing::RuntimeDir() / "tarvik-hPrevInstance.lock");
  std::filesystem::permissions(tarvik::testing::Home(), std::filesystem::perms::all);
  HeadlessHost host;
  int runs = 0;
  host.SetModalScript([&](HeadlessHost&, HeadlessWindow&) { ++runs; });
  tarvik::PlayerApp app;
  EXPECT_FALSE(app.InitInstance(""));
  EXPECT_EQ(runs, 0);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_NE(host.Messages()[0].text.find("only one copy"), std::string::npos) << host.Messages()[0].text;
  EXPECT_EQ(host.Messages()[0].caption, "Tarvik Windows Application");
}

}  // namespace
