// SPDX-License-Identifier: GPL-3.0-or-later
// The signals and the display loss that end the program, turned into a flag that the modal
// loops look at. A signal handler may only set the flag and write to a pipe; the pipe wakes
// the toolkit's wait, which would otherwise sleep until the next timer.

#include "platform/ui/fltk/FltkShutdown.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui::shutdown {
namespace {

// The signals a desktop's logout, a terminal and kill send, and the rest whose default would
// end the player without its files put back (a stray SIGUSR1 or alarm from a script).
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t displayLost = 0;
int wakePipe[2] = {-1, -1};

void OnSignal(int) {
  int saved = errno;
  requested = 1;
  char byte = 0;
  [[maybe_unused]] ssize_t written = ::write(wakePipe[1], &byte, 1);
  errno = saved;
}

void DrainWakePipe(int fd, void*) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

void OnDisplayLost() {
  displayLost = 1;
  requested = 1;
}

}  // namespace

void Install() {
  if (wakePipe[0] >= 0) return;
  if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  Fl::add_fd(wakePipe[0], FL_READ, DrainWakePipe);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndingSignals) ::sigaction(signal, &action, nullptr);
  // A reader that went away (a closed terminal, a viewer that ended) makes a write fail with
  // EPIPE, which the writer handles; it is no reason to end. Caught rather than ignored, so that
  // the programs the player starts get the default back at their exec.
  struct sigaction pipeAction {};
  pipeAction.sa_handler = [](int) {};
  sigemptyset(&pipeAction.sa_mask);
  pipeAction.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &pipeAction, nullptr);
  x11::WatchDisplayLoss(OnDisplayLost);
}

bool Requested() { return requested != 0; }
bool DisplayLost() { return displayLost != 0; }

}  // namespace platform::ui::shutdown
