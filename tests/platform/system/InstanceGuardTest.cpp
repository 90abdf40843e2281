// SPDX-License-Identifier: GPL-3.0-or-later
// The named mutex: held by one process at a time, gone when the holder ends.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/system/InstanceGuard.h"
#include "support/TestHome.h"

namespace {

using platform::sys::AcquireNamedMutex;
using platform::sys::MutexResult;
using platform::sys::NamedMutex;

// Result of trying the mutex from another process.
MutexResult TryFromChild(const char* name) {
  pid_t child = ::fork();
  if (child == 0) {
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvik::testing::MakeFreshHome();
    c.spoil();
    NamedMutex held;
    ASSERT_EQ(AcquireNamedMutex("hPrevInstance", held), MutexResult::Acquired) << held.failure;
    EXPECT_EQ(TryFromChild("hPrevInstance"), MutexResult::HeldElsewhere);
    EXPECT_TRUE(fs::exists(Home() / "tarvik-hPrevInstance.lock"));
    EXPECT_FALSE(fs::exists(victim));
    platform::sys::ReleaseNamedMutex(held);
  }
}

TEST(InstanceGuardTest, WithNoLockAnywhereItFailsAndSaysWhy) {
  fs::create_directory(RuntimeLock());
  fs::permissions(Home(), fs::perms::all);  // a settings folder anyone may write to is not used
  NamedMutex mutex;
  EXPECT_EQ(AcquireNamedMutex("hPrevInstance", mutex), MutexResult::Failed);
  EXPECT_NE(mutex.failure.find(RuntimeLock().string()), std::string::npos) << mutex.failure;
  EXPECT_FALSE(fs::exists(Home() / "tarvik-hPrevInstance.lock"));
}

}  // namespace
