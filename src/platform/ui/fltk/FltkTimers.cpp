// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkTimers.h"

#include <FL/Fl.H>

#include <algorithm>

#include "platform/ui/Window.h"

namespace platform::ui {
namespace {
constexpr double kSecondsPerMs = 0.001;
}

void FltkTimers::Set(unsigned timerId, unsigned periodMs) {
  Kill(timerId);
  auto slot =
      std::make_unique<Slot>(Slot{this, timerId, std::max(periodMs, kMinimumTimerPeriodMs) * kSecondsPerMs});
  Fl::add_timeout(slot->seconds, Fire, slot.get());
  slots_[timerId] = std::move(slot);
}

void FltkTimers::Kill(unsigned timerId) {
  auto it = slots_.find(timerId);
  if (it == slots_.end()) return;
  Fl::remove_timeout(Fire, it->second.get());
  slots_.erase(it);
}

void FltkTimers::KillAll() {
  for (auto& [id, slot] : slots_) Fl::remove_timeout(Fire, slot.get());
  slots_.clear();
}

void FltkTimers::Fire(void* data) {
  Slot* slot = static_cast<Slot*>(data);
  // Armed again first, so the cadence holds; a handler that kills or restarts the timer
  // removes this arming, and the slot is not touched after the handler.
  Fl::repeat_timeout(slot->seconds, Fire, slot);
  slot->owner->onTimer_(slot->id);
}

}  // namespace platform::ui
