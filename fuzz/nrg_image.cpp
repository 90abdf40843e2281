// SPDX-License-Identifier: GPL-3.0-or-later
// Any file named as a Nero image, read as a drive reads it: the layout check lets through
// only what libcdio reads without harm, and what is read is a disc or a disc that cannot be
// read.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "platform/mci/CdioDrive.h"
#include "platform/mci/DiscToc.h"

using namespace platform::mci;

namespace {

// Not in the run's folder, which lies under /dev/shm: a file under /dev/ is taken for a drive.
struct ImageFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("tarvik-fuzz-" + std::to_string(::getpid()) + ".nrg");
  ~ImageFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ImageFile image;
  tarvik::fuzz::WriteFile(image.path, std::string(reinterpret_cast<const char*>(data), size));
  CdioDrive drive(image.path.string());
  DiscReading reading = drive.ReadDisc();
  tarvik::fuzz::Check(!reading.present || !TocProblem(reading.toc),
                      "a disc read has a sound table of contents");
  tarvik::fuzz::Check(reading.present || reading.error == 0 || reading.error == MCIERR_BAD_MEDIUM,
                      "an image that cannot be read says so");
  if (reading.present) {
    int16_t sector[kAudioSectorBytes / sizeof(int16_t)];
    for (uint32_t start : reading.toc.trackStarts)
      drive.ReadAudioSector(static_cast<int32_t>(start - kLeadInFrames), sector);
  }
  return 0;
}
