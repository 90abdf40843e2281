// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the manual and handing it to the desktop's viewer.

#include "platform/system/HelpViewer.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/system/ExecutableFolder.h"

namespace platform::sys {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultViewer = "xdg-open";
// xdg-open's exit status when no program to show the file with was found.
constexpr int kNoMethodStatus = 3;

std::vector<fs::path> folderOverride;
std::string viewerOverride;

// The program's full path: as given when it holds a slash, else the first executable of that
// name in PATH. Resolved before the fork, so the child only has to exec.
std::optional<std::string> ResolveProgram(const std::string& program) {
  if (program.find('/') != std::string::npos)
    return ::access(program.c_str(), X_OK) == 0 ? std::optional(program) : std::nullopt;
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    size_t colon = folders.find(':');
    std::string_view folder = folders.substr(0, colon);
    std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

// Everything the player holds open (the image being played, the WAV file being written, the
// libraries' own descriptors, some of which are not close-on-exec) stays out of the viewer:
// every descriptor above the standard three closes at the exec. Only async-signal-safe calls,
// for the child of a fork; openMax is looked up before the fork.
void CloseOnExecAbove2(int openMax) {
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd < openMax; ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);  // kernels before 5.11
}

int OpenMax() {
  rlimit limit{};
  return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
             ? static_cast<int>(limit.rlim_cur)
             : 65536;
}

int RetryOnInterrupt(auto call) {
  int result;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

// How the viewer fared, as its watcher reports it through the pipe.
struct Report {
  enum Kind : int { ExecFailed, Exited, Signalled, StillRunning } kind;
  int value;  // the error number, exit status or signal
};

// xdg-open fails within a few tenths of a second when it finds nothing to show the file with
// (exit status 3); a viewer still running after this has shown it (xdg-open waits for some
// browsers until they close). The About box waits no longer than this for the verdict.
constexpr int kVerdictWaitMs = 1000;
constexpr int kVerdictPollMs = 10;

long long MonotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

void Send(int fd, Report report) { [[maybe_unused]] ssize_t written = ::write(fd, &report, sizeof report); }

// In the watcher, a child of a fork: only async-signal-safe calls. Waits up to the limit for
// the viewer to end and reports how it ended, or that it still runs.
[[noreturn]] void Watch(pid_t viewer, int reportFd) {
  const long long deadline = MonotonicMs() + kVerdictWaitMs;
  int status = 0;
  for (;;) {
    pid_t ended = ::waitpid(viewer, &status, WNOHANG);
    if (ended == viewer) break;
    // No verdict to be had (the viewer cannot be waited for) or none yet: take it as shown.
    if ((ended < 0 && errno != EINTR) || MonotonicMs() >= deadline) {
      Send(reportFd, {Report::StillRunning, 0});
      ::_exit(0);  // the viewer lives on, a child of init from now on
    }
    ::poll(nullptr, 0, kVerdictPollMs);
  }
  if (WIFEXITED(status))
    Send(reportFd, {Report::Exited, WEXITSTATUS(status)});
  else
    Send(reportFd, {Report::Signalled, WTERMSIG(status)});
  ::_exit(0);
}

std::string Describe(const std::string& program, Report report) {
  std::string name = fs::path(program).filename().string();
  switch (report.kind) {
    case Report::ExecFailed: return name + " could not be started (" + std::strerror(report.value) + ")";
    case Report::Signalled: return name + " was ended by signal " + std::to_string(report.value);
    case Report::Exited:
      return name + " ended with status " + std::to_string(report.value) +
             (report.value == kNoMethodStatus ? " (it found no program to show the file with)" : "");
    case Report::StillRunning: break;
  }
  return {};
}

// Starts program with one argument in a session of its own, through a watcher that waits a
// moment for the viewer's verdict and then ends, so that the viewer is never left behind as a
// zombie of ours. Empty when the viewer ended content or still runs, else what went wrong. A
// close-on-exec pipe carries the reports: the viewer's own when its exec fails, then the
// watcher's.
std::string StartViewer(std::string program, std::string argument) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    return "no pipe to watch the viewer through (" + std::string(std::strerror(errno)) + ")";
  char* argv[] = {program.data(), argument.data(), nullptr};
  int openMax = OpenMax();

  pid_t watcher = ::fork();
  if (watcher < 0) {
    int error = errno;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return Describe(program, {Report::ExecFailed, error});
  }
  if (watcher == 0) {
    // Only async-signal-safe calls from here on.
    ::close(pipeFds[0]);
    pid_t viewer = ::fork();
    if (viewer == 0) {
      ::setsid();  // the viewer is not part of our session: closing the player leaves it open
      CloseOnExecAbove2(openMax);
      ::execv(argv[0], argv);
      Send(pipeFds[1], {Report::ExecFailed, errno});
      ::_exit(127);
    }
    if (viewer < 0) {
      Send(pipeFds[1], {Report::ExecFailed, errno});
      ::_exit(0);
    }
    Watch(viewer, pipeFds[1]);
  }

  ::close(pipeFds[1]);
  // The first report tells: an exec failure comes before the watcher's word on the exit.
  Report first{Report::Exited, 0};
  bool heard = false;
  Report report{};
  while (RetryOnInterrupt([&] { return static_cast<int>(::read(pipeFds[0], &report, sizeof report)); }) ==
         static_cast<int>(sizeof report)) {
    if (!heard) first = report;
    heard = true;
  }
  ::close(pipeFds[0]);
  RetryOnInterrupt([&] { return static_cast<int>(::waitpid(watcher, nullptr, 0)); });
  if (!heard) return {};  // the watcher was ended before its word: no failure to tell of
  if (first.kind == Report::StillRunning || (first.kind == Report::Exited && first.value == 0)) return {};
  return Describe(program, first);
}

}  // namespace

std::vector<fs::path> HelpFolders() {
  if (!folderOverride.empty()) return folderOverride;
  fs::path exeFolder = ExecutableFolder();
  if (exeFolder.empty()) return {};
  return {exeFolder, (exeFolder / ".." / "share" / "doc" / "tarvik").lexically_normal()};
}

std::optional<fs::path> FindHelpFile(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  for (const fs::path& folder : HelpFolders()) {
    std::error_code error;
    fs::path candidate = folder / name;
    if (fs::is_regular_file(candidate, error)) return fs::absolute(candidate, error);
  }
  return std::nullopt;
}

HelpResult ShowHelpContents(std::string_view helpFile) {
  std::optional<fs::path> file = FindHelpFile(helpFile);
  if (!file) {
    std::string folders;
    for (const fs::path& folder : HelpFolders()) folders += (folders.empty() ? "" : " or ") + folder.string();
    return {false, std::string(helpFile),
            "it is not in " + (folders.empty() ? "the program's folder" : folders)};
  }
  std::string program = viewerOverride.empty() ? std::string(kDefaultViewer) : viewerOverride;
  std::optional<std::string> viewer = ResolveProgram(program);
  if (!viewer) return {false, file->string(), program + ", which shows it, is not installed"};
  std::string failure = StartViewer(*viewer, file->string());
  return {failure.empty(), file->string(), failure};
}

namespace testing {
void SetHelpFolders(std::vector<fs::path> folders) { folderOverride = std::move(folders); }
void SetHelpViewer(std::string program) { viewerOverride = std::move(program); }
}  // namespace testing

}  // namespace platform::sys
