// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drive for the drive's thread to talk to whose every call takes as long as the test
// wants: while the test holds it, every call waits until it lets go, as a real drive spins
// up, reads a new disc or retries a scratch. Its disc plays a tone, and its tray can be
// moved with its own button.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/mci/DriveBackEnd.h"
#include "platform/mci/TestAudio.h"

namespace tarvik::testing {

class SlowDriveControl {
 public:
  // Longer than any test holds a drive: a call still waiting then was waited on by the window.
  static constexpr auto kHoldLimit = std::chrono::seconds(30);

  void Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  // Whether the drive's thread is inside a call, waiting for the test (it may take a moment
  // to get there).
  bool CallWaiting() {
    std::unique_lock lock(mutex_);
    return called_.wait_for(lock, kHoldLimit, [this] { return waiting_ > 0; });
  }
  bool HoldOutlasted() {
    std::lock_guard lock(mutex_);
    return outlasted_;
  }
  // The drive's own button.
  void SetTrayOpen(bool open) {
    std::lock_guard lock(mutex_);
    trayOpen_ = open;
  }
  bool TrayOpen() {
    std::lock_guard lock(mutex_);
    return trayOpen_;
  }

  void Call() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    called_.notify_all();
    outlasted_ |= !released_.wait_for(lock, kHoldLimit, [this] { return !held_; });
    --waiting_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  std::condition_variable called_;
  bool held_ = false;
  bool outlasted_ = false;
  bool trayOpen_ = false;
  int waiting_ = 0;
};

class SlowDrive final : public platform::mci::DriveBackEnd {
 public:
  SlowDrive(std::shared_ptr<SlowDriveControl> control, platform::mci::DiscToc toc)
      : control_(std::move(control)),
        toc_(std::move(toc)),
        audio_(Tone((toc_.leadOut - toc_.DiscStart()) * kFrame, 3)) {}

  // The disc's audio from its first track on.
  const std::vector<int16_t>& Audio() const { return audio_; }

  platform::mci::DiscReading ReadDisc() override {
    control_->Call();
    platform::mci::DiscReading reading;
    trayOpen_ = reading.trayOpen = control_->TrayOpen();
    if (reading.trayOpen) return reading;
    reading.present = true;
    reading.toc = toc_;
    reading.audioTracks.assign(toc_.trackStarts.size(), true);
    return reading;
  }
  bool DiscChanged() override {
    control_->Call();
    return control_->TrayOpen() != trayOpen_;
  }
  bool MoveTray(bool open) override {
    control_->Call();
    control_->SetTrayOpen(open);
    return true;
  }
  bool ReadAudioSector(int32_t sector, int16_t* out) override {
    control_->Call();
    size_t at = static_cast<size_t>(sector + platform::mci::kLeadInFrames - toc_.DiscStart()) * kFrame * 2;
    std::copy(audio_.begin() + static_cast<long>(at), audio_.begin() + static_cast<long>(at + kFrame * 2),
              out);
    return true;
  }

 private:
  std::shared_ptr<SlowDriveControl> control_;
  platform::mci::DiscToc toc_;
  std::vector<int16_t> audio_;
  bool trayOpen_ = false;
};

}  // namespace tarvik::testing
