#include "platform/mci/CueImage.h"

#include <libcue.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "platform/mci/AudioFile.h"
#include "platform/mci/CueSheetScan.h"

namespace platform::mci {
namespace {

constexpr uintmax_t kLongestSheet = 1 << 20;  // a CUE sheet is text of a few kilobytes

// A stretch of the disc: audio from a file, or silence where file is null.
struct Segment {
  uint64_t discSample = 0;
  uint64_t samples = 0;
  AudioFile* file = nullptr;
  uint64_t fileSample = 0;
};

class CueImage final : public MediaSource {
 public:
  const DiscToc& Toc() const override { return toc_; }
  bool ReadSamples(uint64_t first, size_t count, int16_t* out) override {
    std::fill(out, out + count * kChannels, int16_t{0});
    bool complete = true;
    uint64_t end = first + count;
    for (const Segment& segment : segments_) {
      uint64_t from = std::max(first, segment.discSample);
      uint64_t to = std::min(end, segment.discSample + segment.samples);
      if (from >= to || !segment.file) continue;
      complete &= segment.file->Read(segment.fileSample + (from - segment.discSample), static_cast<size_t>(to - from),
                                     out + (from - first) * kChannels);
    }
    return complete;
  }

  DiscToc toc_;
  std::vector<Segment> segments_;
  std::map<std::string, std::unique_ptr<AudioFile>> files_;
};

struct CdDeleter {
  void operator()(Cd* cd) const { cd_delete(cd); }
};

uint64_t FramesOf(uint64_t samples) { return (samples + kSamplesPerFrame - 1) / kSamplesPerFrame; }

bool ReadSheet(const std::filesystem::path& path, std::string& text, std::string& problem) {
  std::error_code error;
  const std::string name = "\"" + path.string() + "\"";
  if (!std::filesystem::is_regular_file(path, error)) {
    problem = "the disc image " + name + " does not exist";
    return false;
  }
  if (std::filesystem::file_size(path, error) > kLongestSheet) {
    problem = name + " is too large to be a CUE sheet";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in) {
    problem = "the CUE sheet " + name + " cannot be read";
    return false;
  }
  text = content.str();
  return true;
}

}  // namespace

std::unique_ptr<MediaSource> OpenCueImage(const std::string& sheetPath, std::string& problem) {
  const std::filesystem::path path(sheetPath);
  const std::string name = "\"" + sheetPath + "\"";
  std::string text;
  if (!ReadSheet(path, text, problem)) return nullptr;
  // Counted before libcue sees the sheet: its parser loses memory on a sheet of more tracks
  // than it holds.
  std::vector<CueTrackLine> lines = ScanCueTracks(text);
  if (lines.size() > kMaxTracks) {
    problem = "the CUE sheet " + name + " has more than 99 tracks";
    return nullptr;
  }
  std::unique_ptr<Cd, CdDeleter> cd(cue_parse_string(text.c_str()));
  int count = cd ? cd_get_ntrack(cd.get()) : 0;
  if (!cd || count != static_cast<int>(lines.size())) {
    problem = "the CUE sheet " + name + " is not well formed";
    return nullptr;
  }
  if (count == 0) {
    problem = "the CUE sheet " + name + " has no tracks";
    return nullptr;
  }
  for (int i = 0; i < count; ++i)
    if (lines[static_cast<size_t>(i)].number != lines[0].number + i) {
      problem = "the CUE sheet " + name + " does not number its tracks one after the other";
      return nullptr;
    }

  auto image = std::make_unique<CueImage>();
  image->toc_.firstTrack = static_cast<uint8_t>(std::clamp(lines[0].number, 0, 255));
  uint64_t cursor = uint64_t{kLeadInFrames};  // in frames
  for (int i = 0; i < count; ++i) {
    const Track* track = cd_get_track(cd.get(), i + 1);
    const Track* next = i + 1 < count ? cd_get_track(cd.get(), i + 2) : nullptr;
    const char* fileName = track_get_filename(track);
    const std::string trackName = "track " + std::to_string(lines[static_cast<size_t>(i)].number);
    if (!fileName) {
      problem = "the CUE sheet " + name + " names no file for " + trackName;
      return nullptr;
    }
    std::unique_ptr<AudioFile>& file = image->files_[fileName];
    bool firstInFile = !file;
    if (!file) {
      std::filesystem::path filePath = std::filesystem::path(fileName).is_absolute()
                                           ? std::filesystem::path(fileName)
                                           : path.parent_path() / fileName;
      file = OpenAudioFile(filePath, lines[static_cast<size_t>(i)].fileType, problem);
      if (!file) return nullptr;
    }
    bool nextInFile = next && track_get_filename(next) && std::string(track_get_filename(next)) == fileName;
    long start = track_get_start(track);
    // libcue reports a PREGAP (silence the files do not hold) like an INDEX 00 gap, but
    // without an INDEX 00.
    long silence = track_get_index(track, 0) < 0 ? std::max(0L, track_get_zero_pre(track)) : 0;
    uint64_t fileFrom = firstInFile ? 0 : static_cast<uint64_t>(std::max(0L, start));
    uint64_t fileTo = nextInFile ? static_cast<uint64_t>(std::max(0L, track_get_start(next))) : FramesOf(file->Samples());
    if (start < 0 || static_cast<uint64_t>(start) < fileFrom || static_cast<uint64_t>(start) >= fileTo) {
      problem = "in the disc image " + name + ", " + trackName +
                (nextInFile || static_cast<uint64_t>(start) < fileFrom ? " is out of order"
                                                                       : " starts beyond the end of its file");
      return nullptr;
    }
    if (silence) image->segments_.push_back({cursor * kSamplesPerFrame, static_cast<uint64_t>(silence) * kSamplesPerFrame});
    cursor += static_cast<uint64_t>(silence);
    image->toc_.trackStarts.push_back(static_cast<uint32_t>(cursor + (static_cast<uint64_t>(start) - fileFrom)));
    // Data tracks hold no sound: they play as silence.
    AudioFile* source = track_get_mode(track) == MODE_AUDIO ? file.get() : nullptr;
    image->segments_.push_back({cursor * kSamplesPerFrame, (fileTo - fileFrom) * kSamplesPerFrame, source,
                                fileFrom * kSamplesPerFrame});
    cursor += fileTo - fileFrom;
  }
  image->toc_.leadOut = static_cast<uint32_t>(cursor);
  if (auto bad = TocProblem(image->toc_)) {
    problem = "the disc image " + name + ": " + *bad;
    return nullptr;
  }
  return image;
}

}  // namespace platform::mci
