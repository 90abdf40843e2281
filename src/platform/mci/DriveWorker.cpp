// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's thread: tray moves first, then a look for a changed disc when one is due,
// then the audio ahead of what is heard; in between it sleeps until asked or until the next
// look is due.

#include "platform/mci/DriveWorker.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

namespace platform::mci {
namespace {

// Runs the slow drive calls on one thread while other threads see only its last results. MoveTray,
// PollNow and TakeAudio note under mutex_ what they want and wake Run, which releases the lock
// around each drive call. Publish puts a new reading into view_, and Run appends read frames to
// buffer_, from which TakeAudio copies. Each new reading or tray request raises the generation, so
// audio asked for with an older one is refused.
bool SameReading(const DiscReading& a, const DiscReading& b) {
  return a.trayOpen == b.trayOpen && a.present == b.present && a.error == b.error && a.problem == b.problem &&
         a.texts == b.texts && a.audioTracks == b.audioTracks && a.toc.firstTrack == b.toc.firstTrack &&
         a.toc.trackStarts == b.toc.trackStarts && a.toc.leadOut == b.toc.leadOut;
}

// Nothing a drive throws may leave its thread, which would end the player: a drive that threw
// while it was read holds a disc that cannot be read, and one that threw otherwise did not do
// what it was asked.
DiscReading ReadDiscOf(DriveBackEnd& drive) {
  try {
    return drive.ReadDisc();
  } catch (const std::exception& error) {
    DiscReading reading;
    reading.error = MCIERR_BAD_MEDIUM;
    reading.problem = error.what();
    return reading;
  } catch (...) {
    DiscReading reading;
    reading.error = MCIERR_BAD_MEDIUM;
    return reading;
  }
}

template <typename Call>
bool Succeeds(Call call) {
  try {
    return call();
  } catch (...) {
    return false;
  }
}

}  // namespace

// Failures must come in a row, as one good read resets the count. At the limit, skipUntil_ is set
// kSkipFrames past the next frame and counting starts afresh.
void ScratchGuard::Record(uint32_t frame, bool readWell) {
  failuresInRow_ = readWell ? 0 : failuresInRow_ + 1;
  if (failuresInRow_ >= kFailuresBeforeSkip) {
    skipUntil_ = frame + 1 + kSkipFrames;
    failuresInRow_ = 0;
  }
}

DriveWorker::DriveWorker(std::unique_ptr<DriveBackEnd> drive)
    : drive_(std::move(drive)), nextPoll_(std::chrono::steady_clock::now() + kPollPeriod) {
  // Started in the body, once the members Run uses have been initialised.
  thread_ = std::thread([this] { Run(); });
}

DriveWorker::~DriveWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // The lock is already released here: Run needs it to see stopping_, and join then waits out any
  // drive call under way.
  wake_.notify_all();
  thread_.join();
}

DriveView DriveWorker::View() const {
  std::lock_guard lock(mutex_);
  return view_;
}

// Changes the view before the drive has moved, so callers lose the old disc and its audio at once.
// A second request made before Run takes the first replaces it.
void DriveWorker::MoveTray(bool open) {
  std::lock_guard lock(mutex_);
  trayRequest_ = open;
  view_.generation++;
  view_.busy = true;
  view_.trayOpen = open;
  view_.disc.reset();
  discGeneration_ = view_.generation;
  buffer_.clear();
  wake_.notify_all();
}

// Copies what is buffered and returns how many stereo samples that was, perhaps fewer than count.
// With a count of 0 it leaves out untouched and just points the read-ahead at first.
size_t DriveWorker::TakeAudio(uint64_t generation, uint64_t first, size_t count, int16_t* out) {
  std::lock_guard lock(mutex_);
  if (generation != discGeneration_ || !view_.disc || !view_.disc->present) return 0;
  reading_ = true;
  wake_.notify_all();
  uint32_t frame = static_cast<uint32_t>(first / kSamplesPerFrame);
  // A frame just past the buffer's end is no seek: the buffer empties and reading carries on from
  // there.
  if (frame < bufferFrame_ || frame > bufferFrame_ + buffer_.size()) {
    // Somewhere else on the disc: a seek, or a play from another track.
    buffer_.clear();
    bufferFrame_ = frame;
    freshGuard_ = true;
    return 0;
  }
  // Drops whole frames before the one asked for; that one stays, as the next call may start inside
  // it.
  for (; bufferFrame_ < frame; ++bufferFrame_) buffer_.pop_front();
  size_t copied = 0;
  for (size_t i = 0; i < buffer_.size() && copied < count; ++i) {
    // For first = 1000 the frame is 1 and the offset 412, so this frame gives at most 176 samples
    // and later ones up to 588.
    size_t offset = i == 0 ? static_cast<size_t>(first % kSamplesPerFrame) : 0;
    size_t take = std::min(count - copied, kSamplesPerFrame - offset);
    std::memcpy(out + copied * kChannels, buffer_[i].data() + offset * kChannels, take * kBytesPerSample);
    copied += take;
  }
  return copied;
}

void DriveWorker::PollNow() {
  std::lock_guard lock(mutex_);
  pollRequested_ = true;
  wake_.notify_all();
}

bool DriveWorker::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return Idle(); });
}

bool DriveWorker::Idle() const {
  return !working_ && !trayRequest_ && !readRequest_ && !pollRequested_ && !ReadAheadWanted();
}

bool DriveWorker::ReadAheadWanted() const {
  if (!reading_ || view_.busy || !view_.disc || !view_.disc->present) return false;
  // Counts the buffered frames from bufferFrame_, so reading ahead stops at the lead-out.
  return buffer_.size() < kReadAheadFrames && bufferFrame_ + buffer_.size() < view_.disc->toc.leadOut;
}

void DriveWorker::Publish(DiscReading reading) {
  // An unchanged disc keeps its generation and buffer, so playback goes on. After a tray request
  // busy is set, and even an equal reading is published to clear it.
  if (!view_.busy && view_.disc && SameReading(*view_.disc, reading)) return;
  view_.generation++;
  view_.busy = false;
  view_.trayOpen = reading.trayOpen;
  view_.disc = std::make_shared<const DiscReading>(std::move(reading));
  discGeneration_ = view_.generation;
  buffer_.clear();
  reading_ = false;
  freshGuard_ = true;
}

DriveWorker::Frame DriveWorker::ReadFrame(uint32_t frame, const DiscReading& disc) {
  Frame data(kSamplesPerFrame * kChannels, 0);
  const DiscToc& toc = disc.toc;
  bool audio = frame >= toc.DiscStart() && frame < toc.leadOut &&
               disc.audioTracks[toc.TrackAt(frame) - toc.firstTrack];
  // Data tracks and a damaged stretch that is being skipped are heard as silence.
  if (!audio || !guard_.ShouldRead(frame)) return data;
  bool good = Succeeds(
      [&] { return drive_->ReadAudioSector(static_cast<int32_t>(frame - kLeadInFrames), data.data()); });
  guard_.Record(frame, good);
  return data;
}

void DriveWorker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    auto now = std::chrono::steady_clock::now();
    if (trayRequest_) {
      bool open = *trayRequest_;
      trayRequest_.reset();
      working_ = true;
      lock.unlock();
      bool moved = Succeeds([&] { return drive_->MoveTray(open); });
      DiscReading reading = ReadDiscOf(*drive_);
      // A drive that cannot tell its tray's state is taken to have done what it was asked.
      if (open && moved && !reading.present) reading.trayOpen = true;
      lock.lock();
      working_ = false;
      if (!trayRequest_) Publish(std::move(reading));
    } else if (readRequest_ || pollRequested_ || now >= nextPoll_) {
      bool mustRead = readRequest_;
      readRequest_ = pollRequested_ = false;
      nextPoll_ = now + kPollPeriod;
      working_ = true;
      lock.unlock();
      std::optional<DiscReading> reading;
      if (mustRead || Succeeds([&] { return drive_->DiscChanged(); })) reading = ReadDiscOf(*drive_);
      lock.lock();
      working_ = false;
      if (reading && !trayRequest_) Publish(std::move(*reading));
    } else if (ReadAheadWanted()) {
      uint32_t frame = bufferFrame_ + static_cast<uint32_t>(buffer_.size());
      uint64_t generation = discGeneration_;
      std::shared_ptr<const DiscReading> disc = view_.disc;
      if (std::exchange(freshGuard_, false)) guard_ = ScratchGuard{};
      working_ = true;
      lock.unlock();
      Frame data = ReadFrame(frame, *disc);
      lock.lock();
      working_ = false;
      // Kept only when nobody moved the reading elsewhere meanwhile.
      if (generation == discGeneration_ && frame == bufferFrame_ + buffer_.size())
        buffer_.push_back(std::move(data));
    } else {
      idle_.notify_all();
      wake_.wait_until(lock, nextPoll_);
    }
  }
}

}  // namespace platform::mci
