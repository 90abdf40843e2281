// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's periodic timers on the toolkit's timeouts: each id fires on the user-interface
// thread, also inside the nested loops of message boxes and dialogs.

#include <functional>
#include <map>
#include <memory>

namespace platform::ui {

class FltkTimers {
 public:
  explicit FltkTimers(std::function<void(unsigned timerId)> onTimer) : onTimer_(std::move(onTimer)) {}
  ~FltkTimers() { KillAll(); }
  FltkTimers(const FltkTimers&) = delete;
  FltkTimers& operator=(const FltkTimers&) = delete;

  // Starts or restarts the timer; periods below the desktop's shortest are raised to it.
  void Set(unsigned timerId, unsigned periodMs);
  void Kill(unsigned timerId);
  void KillAll();

 private:
  struct Slot {
    FltkTimers* owner;
    unsigned id;
    double seconds;
  };
  static void Fire(void* slot);

  std::function<void(unsigned)> onTimer_;
  std::map<unsigned, std::unique_ptr<Slot>> slots_;
};

}  // namespace platform::ui
