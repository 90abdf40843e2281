// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc in a drive that its own thread reads (a CD drive, a cdrdao or Nero image), as
// the CD-audio device plays it: the table of contents the thread read, and the audio it has
// read ahead. Nothing here waits for the drive.

#include <memory>

#include "platform/mci/DriveWorker.h"
#include "platform/mci/MediaSource.h"

namespace platform::mci {

class DriveDisc final : public MediaSource {
 public:
  DriveDisc(DriveWorker& worker, uint64_t generation, std::shared_ptr<const DiscReading> disc)
      : worker_(worker), generation_(generation), disc_(std::move(disc)) {}

  const DiscToc& Toc() const override { return disc_->toc; }
  bool ReadSamples(uint64_t first, size_t count, int16_t* out) override;
  size_t ReadAvailable(uint64_t first, size_t count, int16_t* out) override;
  void PrepareToRead(uint64_t first) override { worker_.TakeAudio(generation_, first, 0, nullptr); }
  MediumTexts Texts() const override { return disc_->texts; }

 private:
  DriveWorker& worker_;
  uint64_t generation_;
  std::shared_ptr<const DiscReading> disc_;
};

}  // namespace platform::mci
