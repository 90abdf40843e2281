#pragma once
// A real CD drive, read through libcdio: its table of contents, its tray, and its audio read
// with libcdio-paranoia's error correction. A scratched disc must never stall playback for
// more than a moment, so retries are bounded and a badly damaged stretch is skipped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/mci/Mci.h"
#include "platform/mci/MediaSource.h"

namespace platform::mci {

// The CD drives on the machine, as device paths (/dev/sr0), in the order libcdio finds them.
std::vector<std::string> FindCdDevices();

// The table of contents from the logical sector numbers libcdio gives (sector 0 is the disc
// address 00:02:00): the tracks' first sectors in order and the lead-out's.
DiscToc TocFromSectors(uint8_t firstTrack, const std::vector<int32_t>& trackSectors, int32_t leadOutSector);

// How hard a damaged disc is read. Paranoia tries a sector a few times; when several sectors
// in a row still fail, the next second is played as silence without reading, so the pump
// soon gets past the damage instead of retrying every sector of it.
class ScratchGuard {
 public:
  static constexpr int kRetriesPerSector = 3;
  static constexpr int kFailuresBeforeSkip = 3;
  static constexpr uint32_t kSkipFrames = 75;

  bool ShouldRead(uint32_t frame) const { return frame >= skipUntil_; }
  void Record(uint32_t frame, bool readWell);

 private:
  int failuresInRow_ = 0;
  uint32_t skipUntil_ = 0;
};

class CdioDrive final : public MediaSource {
 public:
  struct Opened {
    std::unique_ptr<CdioDrive> drive;  // none: no readable disc
    MCIERROR error = 0;                // 0 with no drive: the drive is empty
    std::string problem;
  };
  static Opened Open(const std::string& device);
  // Opens or closes the tray; false when the drive would not.
  static bool MoveTray(const std::string& device, bool open);

  ~CdioDrive() override;
  const DiscToc& Toc() const override { return toc_; }
  bool ReadSamples(uint64_t first, size_t count, int16_t* out) override;

 private:
  struct Handles;
  explicit CdioDrive(std::unique_ptr<Handles> handles);
  bool ReadFrame(uint32_t frame);

  std::unique_ptr<Handles> handles_;
  DiscToc toc_;
  std::vector<bool> audioTracks_;
  ScratchGuard guard_;
  std::vector<int16_t> frame_;  // the last frame read, as stereo samples
  int64_t frameNumber_ = -1;    // which frame that is
  bool frameGood_ = false;
  int64_t nextSector_ = -1;     // where paranoia stands
};

}  // namespace platform::mci
