// The named mutex: held by one process at a time, gone when the holder ends.

#include "platform/system/InstanceGuard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace
