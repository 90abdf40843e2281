// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/FetchProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

extern char** environ;

namespace platform::lookup {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How often a wait for the helper looks whether the one who asked still waits.
constexpr auto kStopCheck = 50ms;
// Over the total timeout the helper is given: its start, libcurl's and TLS's, and curl's own
// timer, which may run a little late. A helper past that is hung and is killed.
constexpr auto kHelperMargin = 2s;

// One end of a pipe, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The running helper: killed, if it still runs, and waited for when it goes, so that it is
// never left behind as a zombie.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  ~Child() {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

 private:
  pid_t pid_;
};

// What the spawned helper starts with: standard input on /dev/null, its output into the
// pipe, the player's standard error (where a helper that cannot load its libraries says
// so), nothing else of the player's open, and the signals as a fresh process has them.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  explicit SpawnSetup(int output) {
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    ::posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    ::sigemptyset(&none);
    ::sigemptyset(&defaults);
    ::sigaddset(&defaults, SIGPIPE);  // the player ignores it; a helper whose reader left ends
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

HttpReply Ended(HttpReply::Kind kind) {
  HttpReply reply;
  reply.kind = kind;
  return reply;
}

}  // namespace

HttpReply RunFetchHelper(const std::string& helper, const FetchRequest& request,
                         const std::atomic<bool>& stop) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return Ended(HttpReply::Kind::NoAnswer);
  Descriptor fromHelper(ends[0]);
  Descriptor toPlayer(ends[1]);

  std::vector<std::string> arguments = FetchArguments(request);
  arguments.insert(arguments.begin(), helper);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  {
    SpawnSetup setup(toPlayer.get());
    if (::posix_spawn(&pid, helper.c_str(), &setup.actions, &setup.attributes, argv.data(), environ) != 0)
      return Ended(HttpReply::Kind::NoAnswer);  // no helper (or it cannot run): as good as no network
  }
  Child child(pid);
  toPlayer.Close();  // so that the helper's end of its output is seen

  const auto deadline = Clock::now() + request.limits.totalTimeout + kHelperMargin;
  const size_t most = kFrameHeaderMost + request.limits.bodyCap;
  std::string output;
  char buffer[16384];
  for (;;) {
    if (stop) return Ended(HttpReply::Kind::Stopped);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= 0ms) return Ended(HttpReply::Kind::NoAnswer);
    pollfd readable{fromHelper.get(), POLLIN, 0};
    int ready =
        ::poll(&readable, 1, static_cast<int>(std::min<std::chrono::milliseconds>(left, kStopCheck).count()));
    if (ready < 0 && errno != EINTR) return Ended(HttpReply::Kind::Cut);
    if (ready <= 0) continue;
    ssize_t got = ::read(fromHelper.get(), buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) break;  // the helper has said all it will
    if (output.size() + static_cast<size_t>(got) > most) return Ended(HttpReply::Kind::TooLarge);
    output.append(buffer, static_cast<size_t>(got));
  }
  return ReadFrame(output);
}

}  // namespace platform::lookup
