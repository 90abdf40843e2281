// SPDX-License-Identifier: GPL-3.0-or-later
// The named mutex: held by one process at a time, gone when the holder ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/system/InstanceGuard.h"
#include "platform/system/RuntimeFolder.h"
#include "support/TestHome.h"
#include "support/Unprivileged.h"

namespace {

using platform::sys::AcquireNamedMutex;
using platform::sys::MutexResult;
using platform::sys::NamedMutex;

// Result of trying the mutex from another process, with a runtime folder of its own when
// one is given.
MutexResult TryFromChild(const char* name, const char* runtimeFolder = nullptr) {
  pid_t child = ::fork();
  if (child == 0) {
    if (runtimeFolder) ::setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    NamedMutex m;
    ::_exit(static_cast<int>(AcquireNamedMutex(name, m)));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<MutexResult>(WEXITSTATUS(status));
}

TEST(InstanceGuardTest, OneHolderAtATimeAndFreeAfterRelease) {
  NamedMutex held;
  ASSERT_EQ(AcquireNamedMutex("hPrevInstance", held), MutexResult::Acquired);
  EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::HeldElsewhere);
  EXPECT_EQ(TryFromChild("another"), MutexResult::Acquired);
  platform::sys::ReleaseNamedMutex(held);
  EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::Acquired);
}

TEST(InstanceGuardTest, TheMutexDiesWithItsProcess) {
  pid_t holder = ::fork();
  if (holder == 0) {
    NamedMutex m;
    while (AcquireNamedMutex("hPrevInstance", m) != MutexResult::Acquired) ::usleep(100);
    ::pause();
    ::_exit(0);
  }
  // Wait until the child holds it.
  for (int i = 0; i < 1000 && TryFromChild("hPrevInstance") == MutexResult::Acquired; ++i) ::usleep(1000);
  EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::HeldElsewhere);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::Acquired);
}

namespace fs = std::filesystem;
using tarvik::testing::Home;
using tarvik::testing::RuntimeDir;

fs::path RuntimeLock() { return RuntimeDir() / "tarvik-hPrevInstance.lock"; }

TEST(InstanceGuardTest, AnUnusableRuntimeFolderFallsBackToTheSettingsFolder) {
  fs::path victim = Home().parent_path() / "victim";
  struct Case {
    const char* name;
    std::function<void()> spoil;
  } cases[] = {
      {"the lock is a folder", [] { fs::create_directory(RuntimeLock()); }},
      {"the lock is a link", [victim] { fs::create_symlink(victim, RuntimeLock()); }},
      {"the runtime folder is a file",
       [] {
         fs::remove_all(RuntimeDir());
         tarvik::testing::WriteFile(RuntimeDir(), "");
       }},
      {"other users can write to the runtime folder", [] { fs::permissions(RuntimeDir(), fs::perms::all); }},
      {"the runtime folder belongs to another user",
       [] {
         ASSERT_EQ(::chown(RuntimeDir().c_str(), tarvik::testing::kNobody, tarvik::testing::kNobody), 0);
       }},
      {"the runtime folder is another user's link",
       [] {
         fs::path real = RuntimeDir().string() + ".real";
         fs::rename(RuntimeDir(), real);
         fs::create_directory_symlink(real, RuntimeDir());
         ASSERT_EQ(::lchown(RuntimeDir().c_str(), tarvik::testing::kNobody, tarvik::testing::kNobody), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name).find("another user") != std::string::npos && ::geteuid() != 0) continue;
    tarvik::testing::MakeFreshHome();
    c.spoil();
    NamedMutex held;
    ASSERT_EQ(AcquireNamedMutex("hPrevInstance", held), MutexResult::Acquired) << held.failure;
    EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::HeldElsewhere);
    EXPECT_TRUE(fs::exists(Home() / "tarvik-hPrevInstance.lock"));
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(RuntimeLock()))) << "a lock in a folder not ours";
    EXPECT_FALSE(fs::exists(victim));
    platform::sys::ReleaseNamedMutex(held);
  }
}

// Another user's lock in a runtime folder we share with them (where XDG_RUNTIME_DIR names a
// folder like /tmp) must not keep us from starting: here root is the other user, holding a
// lock file it left open to all, and nobody starts.
TEST(InstanceGuardTest, AnotherUsersLockInASharedRuntimeFolderIsNotOurs) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  fs::path shared = Home().parent_path() / "shared-run";
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  ::setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
  fs::path theirLock = shared / "tarvik-hPrevInstance.lock";
  int held = ::open(theirLock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  fs::permissions(theirLock, fs::perms::all);

  fs::path mine = Home().parent_path() / "nobody-settings";
  fs::create_directories(mine);
  ASSERT_EQ(::chown(mine.c_str(), tarvik::testing::kNobody, tarvik::testing::kNobody), 0);
  ::setenv("TARVIK_HOME", mine.c_str(), 1);
  EXPECT_TRUE(tarvik::testing::HoldsAsUnprivilegedUser([] {
    NamedMutex ours;
    return AcquireNamedMutex("hPrevInstance", ours) == MutexResult::Acquired;
  }));
  ::close(held);
}

// Two copies whose runtime folders differ (two sessions of one user, a sandbox) still share
// the settings folder: the second does not start.
TEST(InstanceGuardTest, TwoCopiesNeverShareOneSettingsFolder) {
  fs::path otherRuntime = Home().parent_path() / "other-run";
  fs::create_directories(otherRuntime);
  fs::permissions(otherRuntime, fs::perms::owner_all);
  NamedMutex held;
  ASSERT_EQ(AcquireNamedMutex("hPrevInstance", held), MutexResult::Acquired) << held.failure;
  EXPECT_EQ(TryFromChild("hPrevInstance", otherRuntime.c_str()), MutexResult::HeldElsewhere);
  platform::sys::ReleaseNamedMutex(held);
  EXPECT_EQ(TryFromChild("hPrevInstance", otherRuntime.c_str()), MutexResult::Acquired);
}

TEST(InstanceGuardTest, WithNoLockAnywhereItFailsAndSaysWhy) {
  fs::create_directory(RuntimeLock());
  fs::permissions(Home(), fs::perms::all);  // a settings folder anyone may write to is not used
  NamedMutex mutex;
  EXPECT_EQ(AcquireNamedMutex("hPrevInstance", mutex), MutexResult::Failed);
  EXPECT_NE(mutex.failure.find(RuntimeLock().string()), std::string::npos) << mutex.failure;
  EXPECT_FALSE(fs::exists(Home() / "tarvik-hPrevInstance.lock"));
}

// Without an address of its own the session bus is the socket in the runtime folder: one
// in a folder others can write to could be another user's bus, which could tell us to quit.
TEST(InstanceGuardTest, TheSessionBusIsUsedOnlyThroughARuntimeFolderOfOurs) {
  struct Case {
    const char* name;
    const char* address;
    fs::perms runtime;
    bool ours;
  } cases[] = {
      {"our runtime folder", nullptr, fs::perms::owner_all, true},
      {"a runtime folder others can write to", nullptr, fs::perms::all, false},
      {"an address of its own", "unix:path=/nowhere", fs::perms::all, true},
  };
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  std::string savedAddress = saved ? saved : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.address)
      ::setenv("DBUS_SESSION_BUS_ADDRESS", c.address, 1);
    else
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    fs::permissions(RuntimeDir(), c.runtime);
    EXPECT_EQ(platform::sys::SessionBusIsOurs(), c.ours);
  }
  if (saved)
    ::setenv("DBUS_SESSION_BUS_ADDRESS", savedAddress.c_str(), 1);
  else
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
