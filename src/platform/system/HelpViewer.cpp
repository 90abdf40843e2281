// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the manual and handing it to the desktop's viewer.

#include "platform/system/HelpViewer.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform::sys {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDefaultViewer = "xdg-open";

std::vector<fs::path> folderOverride;
std::string viewerOverride;

fs::path ExecutableFolder() {
  std::error_code error;
  fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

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

// Starts program with one argument, detached: an intermediate child starts it and exits at
// once, so the viewer is never left behind as a zombie of ours and we never wait for it. A
// close-on-exec pipe tells whether the exec itself succeeded: it reaches end of file at the
// exec, and carries the error number otherwise.
bool StartDetached(std::string program, std::string argument) {
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  char* argv[] = {program.data(), argument.data(), nullptr};
  int openMax = OpenMax();

  pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    ::close(pipeFds[0]);
    pid_t viewer = ::fork();
    if (viewer > 0) ::_exit(0);
    if (viewer == 0) {
      ::setsid();  // the viewer is not part of our session: closing the player leaves it open
      CloseOnExecAbove2(openMax);
      ::execv(argv[0], argv);
    }
    int error = errno;  // the fork or the exec failed
    [[maybe_unused]] ssize_t written = ::write(pipeFds[1], &error, sizeof error);
    ::_exit(127);
  }

  ::close(pipeFds[1]);
  int error = 0;
  ssize_t got = RetryOnInterrupt([&] { return static_cast<int>(::read(pipeFds[0], &error, sizeof error)); });
  ::close(pipeFds[0]);
  int status = 0;
  RetryOnInterrupt([&] { return static_cast<int>(::waitpid(child, &status, 0)); });
  return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

bool ShowHelpContents(std::string_view helpFile) {
  std::optional<fs::path> file = FindHelpFile(helpFile);
  if (!file) return false;
  std::optional<std::string> viewer =
      ResolveProgram(viewerOverride.empty() ? std::string(kDefaultViewer) : viewerOverride);
  return viewer && StartDetached(*viewer, file->string());
}

namespace testing {
void SetHelpFolders(std::vector<fs::path> folders) { folderOverride = std::move(folders); }
void SetHelpViewer(std::string program) { viewerOverride = std::move(program); }
}  // namespace testing

}  // namespace platform::sys
