// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thread of one drive read through libcdio. A real drive takes seconds to spin up, to
// read a table of contents or to retry a scratched sector, and the window must never wait
// for it: this thread makes every call into the drive, keeps what it learned for the
// CD-audio device to answer from, moves the tray when asked, looks for a disc put in or
// taken out with the drive's own button, and reads the audio a few seconds ahead of what
// is heard.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/mci/DriveBackEnd.h"
#include "platform/mci/ScratchGuard.h"

namespace platform::mci {

// What the thread last learned about the drive.
struct DriveView {
  uint64_t generation = 0;  // grows with every change of what is known
  bool busy = true;         // still reading the disc or moving the tray
  bool trayOpen = false;
  std::shared_ptr<const DiscReading> disc;  // none while busy
};

class DriveWorker {
 public:
  // Drives are looked at for a disc put in or taken out at most this often.
  static constexpr auto kPollPeriod = std::chrono::seconds(1);
  // The audio read ahead of what is heard, to ride out a slow or retried read.
  static constexpr size_t kReadAheadFrames = 3 * kFramesPerSecond;

  // Starts the thread, whose first task is to read the disc.
  explicit DriveWorker(std::unique_ptr<DriveBackEnd> drive);
  ~DriveWorker();
  DriveWorker(const DriveWorker&) = delete;
  DriveWorker& operator=(const DriveWorker&) = delete;

  DriveView View() const;
  // Queues a tray move; the view says at once that the tray is on its way.
  void MoveTray(bool open);
  // Copies up to `count` samples from the absolute sample `first` on, of the disc known
  // since `generation`, as far as they are read already, and has the thread read on from
  // there (a count of 0 only says where). Returns how many were copied, 0 when the drive has
  // not got there yet.
  size_t TakeAudio(uint64_t generation, uint64_t first, size_t count, int16_t* out);

  // For tests: the next look for a changed disc is due at once; and a wait until the
  // thread has nothing left to do (false when that took longer than the timeout).
  void PollNow();
  bool WaitIdle(std::chrono::milliseconds timeout);

 private:
  using Frame = std::vector<int16_t>;
  void Run();
  // Makes a reading what is known, unless it is what was known already.
  void Publish(DiscReading reading);
  bool ReadAheadWanted() const;
  Frame ReadFrame(uint32_t frame, const DiscReading& disc);
  bool Idle() const;

  std::unique_ptr<DriveBackEnd> drive_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  DriveView view_;
  std::optional<bool> trayRequest_;
  bool readRequest_ = true;
  bool pollRequested_ = false;
  bool working_ = false;
  bool stopping_ = false;
  std::chrono::steady_clock::time_point nextPoll_;
  uint64_t discGeneration_ = 0;  // the generation the audio below belongs to
  uint32_t bufferFrame_ = 0;     // the absolute frame of the first frame read ahead
  std::deque<Frame> buffer_;
  bool reading_ = false;     // whether audio is wanted at all
  ScratchGuard guard_;       // the thread's own; it starts afresh when told below
  bool freshGuard_ = false;  // reading moved elsewhere: earlier damage says nothing there
  std::thread thread_;       // last: starts when everything above is ready
};

}  // namespace platform::mci
