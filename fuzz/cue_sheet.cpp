// SPDX-License-Identifier: GPL-3.0-or-later
// A CUE sheet of any text, beside audio files of any bytes: the image either opens with a
// sound table of contents whose every sample can be read, or is refused with a reason.
// The input is the sheet, a zero byte, then the bytes of the files it may name
// (track.bin, track.wav and track.flac all hold them; other names are missing files).

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/mci/CueImage.h"
#include "platform/mci/CueSheetScan.h"

namespace {

using tarvik::fuzz::Check;

using namespace platform::mci;

constexpr size_t kSamplesPerRead = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t split = input.find('\0');
  std::string sheet = input.substr(0, split);
  std::string audio = split == std::string::npos ? std::string() : input.substr(split + 1);

  const std::filesystem::path folder = tarvik::fuzz::Home();
  for (const char* name : {"track.bin", "track.wav", "track.flac"})
    tarvik::fuzz::WriteFile(folder / name, audio);
  tarvik::fuzz::WriteFile(folder / "disc.cue", sheet);

  ScanCueTracks(sheet);
  std::string problem;
  std::unique_ptr<MediaSource> image = OpenCueImage((folder / "disc.cue").string(), problem);
  if (!image) {
    Check(!problem.empty(), "a refused image says why");
    return 0;
  }
  const DiscToc& toc = image->Toc();
  Check(!TocProblem(toc), "an image that opens has a sound table of contents");
  // The start and the end of every track, and the last samples of the disc.
  std::vector<int16_t> samples(kSamplesPerRead * kChannels);
  for (uint32_t start : toc.trackStarts)
    image->ReadSamples(uint64_t{start} * kSamplesPerFrame, kSamplesPerRead, samples.data());
  image->ReadSamples(uint64_t{toc.leadOut} * kSamplesPerFrame - kSamplesPerRead, kSamplesPerRead,
                     samples.data());
  image->ReadSamples(uint64_t{toc.leadOut} * kSamplesPerFrame, kSamplesPerRead, samples.data());
  return 0;
}
