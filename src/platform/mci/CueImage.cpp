// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/CueImage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/mci/AudioFile.h"
#include "platform/mci/CueCodePage.h"
#include "platform/mci/CueFilePath.h"
#include "platform/mci/CueSheetParse.h"
#include "platform/mci/CueSheetScan.h"
#include "platform/mci/CueSheetText.h"
#include "platform/mci/FileKind.h"

namespace platform::mci {
namespace {

constexpr uintmax_t kLongestSheet = 1 << 20;  // a CUE sheet is text of a few kilobytes
// A data track the rip left out (an enhanced CD's, whose sheet gives it an INDEX but no data)
// still takes its place on the disc: as short as a track can be, so the disc's known times
// are the ones shown.
constexpr uint64_t kMissingDataFrames = 1;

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
    uint64_t end = first + count;
    // A file writes every sample it is asked for, so only a stretch some file does not hold
    // whole (a gap, the disc's edges) needs silence laid down first.
    if (!WithinOneFile(first, end)) std::fill(out, out + count * kChannels, int16_t{0});
    bool complete = true;
    for (const Segment& segment : segments_) {
      uint64_t from = std::max(first, segment.discSample);
      uint64_t to = std::min(end, segment.discSample + segment.samples);
      if (from >= to || !segment.file) continue;
      complete &= segment.file->Read(segment.fileSample + (from - segment.discSample),
                                     static_cast<size_t>(to - from), out + (from - first) * kChannels);
    }
    return complete;
  }

  bool WithinOneFile(uint64_t first, uint64_t end) const {
    return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& segment) {
      return segment.file && segment.discSample <= first && end <= segment.discSample + segment.samples;
    });
  }

  DiscToc toc_;
  std::vector<Segment> segments_;
  std::vector<std::unique_ptr<AudioFile>> files_;
};

// Where a track lies: in its file from frame `fileFrom` (byte `firstByte` of a raw file) to
// `fileTo`, or, for a data track without data, nowhere.
struct TrackPlan {
  CueTrackLine line;
  std::string fileName;
  long start = 0;    // INDEX 01, in frames of the file
  long pregap = 0;   // PREGAP silence before the track
  long postgap = 0;  // POSTGAP silence after it
  long index0 = -1;  // INDEX 00, in frames of the file it lies in
  bool missingData = false;
  uint64_t fileFrom = 0, fileTo = 0, firstByte = 0;
  AudioFile* sound = nullptr;
  uint64_t soundSample = 0;  // where the track's region starts in `sound`
  std::string Name() const {
    return "track " + std::to_string(line.number) + " (line " + std::to_string(line.sheetLine) + ")";
  }
};

// The tracks of one FILE line, one after the other, and the file they lie in.
struct FileRun {
  std::string name;
  int fileLine = 0;
  std::vector<TrackPlan*> tracks;
  bool raw = false, bigEndian = false;
  std::shared_ptr<const RawFile> rawFile;
  AudioFile* soundFile = nullptr;  // a file libsndfile reads
};

uint64_t FramesOf(uint64_t samples) { return (samples + kSamplesPerFrame - 1) / kSamplesPerFrame; }
uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

bool ReadSheet(const std::filesystem::path& path, std::string& text, std::string& problem) {
  std::error_code error;
  const std::string name = "\"" + path.string() + "\"";
  if (auto notFile = NotAFile(path, "a CUE sheet")) {
    problem = "the disc image " + name + " " + *notFile;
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

// Lays the run's tracks out in its file. A data track the file does not hold (one that starts
// where its neighbour does, or at or after the file's end) becomes a track without data.
bool LayOutRun(FileRun& run, std::string& problem, const std::string& sheetName, const std::string& note) {
  auto place = [&](std::vector<TrackPlan*>& laid) {
    uint64_t byte = 0;
    for (size_t k = 0; k < laid.size(); ++k) {
      TrackPlan& track = *laid[k];
      track.fileFrom = k == 0 ? 0 : static_cast<uint64_t>(track.start);
      if (k > 0) byte += (track.fileFrom - laid[k - 1]->fileFrom) * laid[k - 1]->line.sectorBytes;
      track.firstByte = byte;
      if (k + 1 < laid.size()) {
        track.fileTo = static_cast<uint64_t>(laid[k + 1]->start);
      } else if (run.raw) {
        uint64_t left = run.rawFile->bytes > byte ? run.rawFile->bytes - byte : 0;
        track.fileTo = track.fileFrom + CeilDiv(left, track.line.sectorBytes);
      } else {
        track.fileTo = FramesOf(run.soundFile->Samples());
      }
    }
  };
  std::vector<TrackPlan*> laid;
  for (TrackPlan* track : run.tracks) {
    bool sameStart = !laid.empty() && laid.back()->start == track->start;
    if (sameStart && !track->line.audio) {
      track->missingData = true;
    } else if (sameStart && !laid.back()->line.audio) {
      laid.back()->missingData = true;
      laid.back() = track;
    } else {
      laid.push_back(track);
    }
  }
  for (place(laid); !laid.empty() && !laid.back()->line.audio; place(laid)) {
    TrackPlan& last = *laid.back();
    if (static_cast<uint64_t>(last.start) < last.fileTo) break;
    last.missingData = true;
    laid.pop_back();
  }
  for (size_t k = 0; k < laid.size(); ++k) {
    TrackPlan& track = *laid[k];
    uint64_t start = static_cast<uint64_t>(track.start);
    bool outOfOrder =
        track.start < 0 || start < track.fileFrom || (k + 1 < laid.size() && start >= track.fileTo);
    if (outOfOrder || start >= track.fileTo) {
      const char* why = track.start < 0 ? " has no INDEX 01"
                        : outOfOrder    ? " is out of order"
                                        : " starts beyond the end of its file";
      problem = "in the disc image " + sheetName + ", " + track.Name() + why + note;
      return false;
    }
  }
  return true;
}

// A data track left out of the rip is as long as the sheet still tells: up to the next track's
// start when that lies in the same file, or up to its INDEX 00 when only that lies in the data
// track's file (the next track's gap appended to it).
uint64_t MissingDataFrames(const TrackPlan& track, const TrackPlan* next) {
  if (!next || track.fileName.empty() || track.start < 0) return kMissingDataFrames;
  long end = next->line.fileLine == track.line.fileLine ? next->start
             : next->fileName != track.fileName         ? next->index0
                                                        : -1;
  return end > track.start ? static_cast<uint64_t>(end - track.start) : kMissingDataFrames;
}

// What libcue tells of each track, and the tracks grouped by the FILE line they lie in.
bool PlanTracks(Cd* cd, const std::vector<CueTrackLine>& lines, const std::string& name,
                const std::string& note, std::vector<TrackPlan>& plans, std::vector<FileRun>& runs,
                std::string& problem) {
  for (size_t i = 0; i < plans.size(); ++i) {
    const Track* track = cd_get_track(cd, static_cast<int>(i) + 1);
    TrackPlan& plan = plans[i];
    plan.line = lines[i];
    const char* fileName = track_get_filename(track);
    plan.start = track_get_start(track);
    // libcue reports a PREGAP (silence the files do not hold) like an INDEX 00 gap, but
    // without an INDEX 00.
    plan.pregap = track_get_index(track, 0) < 0 ? std::max(0L, track_get_zero_pre(track)) : 0;
    plan.postgap = std::max(0L, track_get_zero_post(track));
    plan.index0 = track_get_index(track, 0);
    if (!fileName || (!plan.line.audio && plan.start < 0)) {
      if (plan.line.audio) {
        problem = "the CUE sheet " + name + " names no file for " + plan.Name() + note;
        return false;
      }
      plan.missingData = true;
      continue;
    }
    plan.fileName = fileName;
    if (runs.empty() || runs.back().fileLine != plan.line.fileLine) {
      runs.emplace_back();
      runs.back().name = plan.fileName;
      runs.back().fileLine = plan.line.fileLine;
    }
    runs.back().tracks.push_back(&plan);
  }
  return true;
}

// Opens the file of each run and lays its tracks out in it; the image keeps the files.
bool OpenRuns(std::vector<FileRun>& runs, const std::filesystem::path& folder, const std::string& name,
              const std::string& note, CueImage& image, std::string& problem) {
  for (FileRun& run : runs) {
    const std::string& type = run.tracks.front()->line.fileType;
    run.raw = type == "BINARY" || type == "MOTOROLA";
    run.bigEndian = type == "MOTOROLA";
    bool anyAudio = std::any_of(run.tracks.begin(), run.tracks.end(), [](auto* t) { return t->line.audio; });
    std::filesystem::path filePath = ResolveCueFile(folder, run.name, !run.raw);
    std::string fileProblem;
    if (run.raw) {
      run.rawFile = OpenRawFile(filePath, fileProblem);
    } else if (auto sound = OpenSoundFile(filePath, fileProblem)) {
      run.soundFile = sound.get();
      image.files_.push_back(std::move(sound));
    }
    if (!run.rawFile && !run.soundFile) {
      // Data is never played: a data file that is missing costs only its length.
      if (anyAudio) {
        problem = fileProblem;
        return false;
      }
      for (TrackPlan* track : run.tracks) track->missingData = true;
      continue;
    }
    if (!LayOutRun(run, problem, name, note)) return false;
    for (TrackPlan* track : run.tracks) {
      if (track->missingData || !track->line.audio) continue;
      if (run.soundFile) {
        track->sound = run.soundFile;
        track->soundSample = track->fileFrom * kSamplesPerFrame;
        continue;
      }
      image.files_.push_back(RawAudio(run.rawFile, run.bigEndian, track->firstByte, track->line.sectorBytes));
      track->sound = image.files_.back().get();
    }
  }
  return true;
}

// The tracks one after the other on the disc, the first at 00:02:00, with their gaps of silence.
void LayOutDisc(const std::vector<TrackPlan>& plans, CueImage& image) {
  uint64_t cursor = uint64_t{kLeadInFrames};  // in frames
  auto silence = [&](uint64_t frames) {
    if (frames) image.segments_.push_back({cursor * kSamplesPerFrame, frames * kSamplesPerFrame});
    cursor += frames;
  };
  for (size_t i = 0; i < plans.size(); ++i) {
    const TrackPlan& plan = plans[i];
    silence(static_cast<uint64_t>(plan.pregap));
    image.toc_.dataTracks.push_back(!plan.line.audio);
    if (plan.missingData) {
      image.toc_.trackStarts.push_back(static_cast<uint32_t>(cursor));
      silence(MissingDataFrames(plan, i + 1 < plans.size() ? &plans[i + 1] : nullptr));
    } else {
      image.toc_.trackStarts.push_back(
          static_cast<uint32_t>(cursor + (static_cast<uint64_t>(plan.start) - plan.fileFrom)));
      uint64_t frames = plan.fileTo - plan.fileFrom;
      image.segments_.push_back(
          {cursor * kSamplesPerFrame, frames * kSamplesPerFrame, plan.sound, plan.soundSample});
      cursor += frames;
    }
    silence(static_cast<uint64_t>(plan.postgap));
  }
  image.toc_.leadOut = static_cast<uint32_t>(cursor);
}

// The first line of the sheet of no keyword a sheet has, for a refusal of its layout: most
// often the slip (TRASK 6, INDEX$01) the fault comes from.
std::string UnknownLineNote(const ParsedCueSheet& parsed, const std::string& text) {
  if (parsed.unknownLines.empty()) return "";
  const int number = parsed.unknownLines.front();
  const std::string line = CueSheetLine(text, number);
  return "; line " + std::to_string(number) + ", \"" + line +
         "\", is no line of a CUE sheet: " + line.substr(0, line.find_first_of(" \t")) +
         " is none of its keywords";
}

// The first TRACK line whose number does not follow the one before, in words.
std::optional<std::string> NumberingFault(const std::vector<CueTrackLine>& lines, const std::string& text) {
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].number == lines[i - 1].number + 1) continue;
    std::string gives = lines[i].number ? "track " + std::to_string(lines[i].number) : "no track number";
    return "line " + std::to_string(lines[i].sheetLine) + ", \"" + CueSheetLine(text, lines[i].sheetLine) +
           "\", gives " + gives + " after track " + std::to_string(lines[i - 1].number);
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<MediaSource> OpenCueImage(const std::string& sheetPath, std::string& problem) {
  const std::filesystem::path path(sheetPath);
  const std::string name = "\"" + sheetPath + "\"";
  std::string bytes;
  if (!ReadSheet(path, bytes, problem)) return nullptr;
  const Utf8CueSheet sheet = CueSheetInUtf8(DecodeCueSheet(bytes), path.parent_path());
  const std::string& text = sheet.text;
  // Counted before libcue sees the sheet: its parser loses memory on a sheet of more tracks
  // than it holds.
  std::vector<CueTrackLine> lines = ScanCueTracks(text);
  if (lines.size() > kMaxTracks) {
    problem = "the CUE sheet " + name + " has more than 99 tracks";
    return nullptr;
  }
  ParsedCueSheet parsed = ParseCueSheet(text);
  const std::string note = UnknownLineNote(parsed, text);
  if (!parsed.complaint.empty()) {
    problem = "the CUE sheet " + name + " is not well formed" +
              (parsed.line ? " at line " + std::to_string(parsed.line) : "") + ": " + parsed.complaint + note;
    return nullptr;
  }
  Cd* cd = parsed.cd.get();
  int count = cd ? cd_get_ntrack(cd) : 0;
  if (!cd || count != static_cast<int>(lines.size())) {
    problem = "the CUE sheet " + name + " is not well formed" + note;
    return nullptr;
  }
  if (count == 0) {
    problem = "the CUE sheet " + name + " has no tracks" + note;
    return nullptr;
  }
  if (auto misnumbered = NumberingFault(lines, text)) {
    problem =
        "the CUE sheet " + name + " does not number its tracks one after the other: " + *misnumbered + note;
    return nullptr;
  }

  std::vector<TrackPlan> plans(static_cast<size_t>(count));
  std::vector<FileRun> runs;
  auto image = std::make_unique<CueImage>();
  if (!PlanTracks(cd, lines, name, note, plans, runs, problem)) return nullptr;
  if (!OpenRuns(runs, path.parent_path(), name, note, *image, problem)) {
    if (!sheet.namesFound) problem += " (" + std::string(kSaveAsUtf8Advice) + ")";
    return nullptr;
  }
  image->toc_.firstTrack = static_cast<uint8_t>(std::clamp(lines[0].number, 0, 255));
  LayOutDisc(plans, *image);
  if (auto bad = TocProblem(image->toc_)) {
    problem = "the disc image " + name + ": " + *bad;
    return nullptr;
  }
  return image;
}

}  // namespace platform::mci
