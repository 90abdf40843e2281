// SPDX-License-Identifier: GPL-3.0-or-later
// Cue sheets written by real ripping tools (see cuesheets/README.md), each with the files it
// names made to the sizes listed in cuesheets/layouts.txt: the drive shows the disc those
// figures describe, and a second of a track plays exactly as its file holds it.

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/mci/CueImage.h"
#include "platform/mci/CueImageFixture.h"
#include "platform/mci/DiscText.h"
#include "platform/mci/DiscToc.h"

namespace tarvik::testing {
namespace {

constexpr uint64_t kSectorBytes = 2352;
constexpr uint64_t kWavHeaderBytes = 44;
constexpr size_t kValuesPerFrame = kFrame * 2;  // a left and a right value per sample
const std::map<std::string, std::string> kExtensions = {
    {"wavpack", ".wv"}, {"tta", ".tta"}, {"alac", ".m4a"}};

struct RealSheet {
  std::string name;
  std::vector<std::pair<std::string, uint64_t>> files;  // name as the sheet gives it, frames
  int first = 1;
  std::vector<uint32_t> starts;  // absolute frames
  uint32_t leadOut = 0;
  std::vector<int> data;
  std::string title;
  int playTrack = 0;       // 0: a disc of data tracks only, nothing to hear
  uint64_t playFrame = 0;  // where that track's INDEX 01 lies in its file
  std::string playFile;
  std::string encoding;  // of the sound files: empty for WAV, else the codec they are made in
};

void PrintTo(const RealSheet& sheet, std::ostream* out) { *out << sheet.name << " " << sheet.encoding; }

const std::filesystem::path kFolder =
    std::filesystem::path(TARVIK_TEST_SOURCE_DIR) / "platform/mci/cuesheets";

uint32_t Frames(const std::string& msf) {
  return static_cast<uint32_t>(std::stoi(msf.substr(0, 2)) * 4500 + std::stoi(msf.substr(3, 2)) * 75 +
                               std::stoi(msf.substr(6, 2)));
}

std::vector<RealSheet> ReadLayouts() {
  std::vector<RealSheet> sheets;
  std::ifstream in(kFolder / "layouts.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (key == "sheet") sheets.push_back({rest, {}, 1, {}, 0, {}, "", 0, 0, "", ""});
    if (sheets.empty()) continue;
    RealSheet& sheet = sheets.back();
    std::istringstream values(rest);
    if (key == "file") {
      uint64_t frames = 0;
      values >> frames;
      std::getline(values >> std::ws, rest);
      sheet.files.emplace_back(rest, frames);
    } else if (key == "first") {
      values >> sheet.first;
    } else if (key == "starts") {
      for (std::string msf; values >> msf;) sheet.starts.push_back(Frames(msf));
    } else if (key == "leadout") {
      sheet.leadOut = Frames(rest);
    } else if (key == "data") {
      for (int track; values >> track;) sheet.data.push_back(track);
    } else if (key == "title") {
      sheet.title = rest;
    } else if (key == "encode") {
      sheet.encoding = rest;
    } else if (key == "play") {
      values >> sheet.playTrack >> sheet.playFrame;
      std::getline(values >> std::ws, sheet.playFile);
    }
  }
  return sheets;
}

std::filesystem::path OnDisk(const std::string& sheetName) {
  std::string name = sheetName;
  std::replace(name.begin(), name.end(), '\\', '/');
  return Home() / name;
}

bool IsRaw(const std::string& name) { return name.ends_with(".bin") || name.ends_with(".iso"); }

// A file of this many frames of silence, written sparse (a rip of an hour is 600 MB), with a
// second of distinct sound at `frame` when asked.
void MakeFile(const std::string& name, uint64_t frames, std::optional<uint64_t> soundAt,
              const std::vector<int16_t>& sound) {
  std::filesystem::path path = OnDisk(name);
  std::filesystem::create_directories(path.parent_path());
  const uint64_t header = IsRaw(name) ? 0 : kWavHeaderBytes;
  const uint64_t data = frames * kSectorBytes;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  if (header) {
    auto le32 = [](uint64_t v) {
      return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF),
                         static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 24 & 0xFF)};
    };
    std::string wav = "RIFF" + le32(36 + data) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x02\x00", 4) +
                      le32(44100) + le32(44100 * 4) + std::string("\x04\x00\x10\x00", 4) + "data" +
                      le32(data);
    ASSERT_EQ(::write(fd, wav.data(), wav.size()), static_cast<ssize_t>(wav.size()));
  }
  if (soundAt) {
    size_t bytes = sound.size() * sizeof(int16_t);
    ASSERT_EQ(::pwrite(fd, sound.data(), bytes, static_cast<off_t>(header + *soundAt * kSectorBytes)),
              static_cast<ssize_t>(bytes));
  }
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(header + data)), 0);
  ::close(fd);
}

class RealCueSheetTest : public CueImageTest, public ::testing::WithParamInterface<RealSheet> {};

TEST_P(RealCueSheetTest, ShowsTheDiscItsFiguresDescribeAndPlaysATrackExactly) {
  const RealSheet& sheet = GetParam();
  const std::vector<int16_t> second = Pattern(75 * kFrame, 7);
  for (const auto& [name, frames] : sheet.files) {
    bool played = name == sheet.playFile;
    MakeFile(name, frames, played ? std::optional<uint64_t>(sheet.playFrame) : std::nullopt, second);
    // A rip compressed after its sheet was written: the sheet names the WAV, the file beside it
    // has the same stem and its codec's extension.
    if (!sheet.encoding.empty() && !IsRaw(name))
      EncodeWav(OnDisk(name),
                std::filesystem::path(OnDisk(name)).replace_extension(kExtensions.at(sheet.encoding)),
                sheet.encoding);
  }
  std::filesystem::copy_file(kFolder / sheet.name, Home() / sheet.name);
  platform::profile::WritePrivateProfileString("Drives", "D", (Home() / sheet.name).string(), "system.ini");

  if (sheet.playTrack == 0) {
    // A disc of data tracks only: the image holds the layout, and the drive holds no audio disc.
    std::string problem;
    std::unique_ptr<platform::mci::MediaSource> image =
        platform::mci::OpenCueImage((Home() / sheet.name).string(), problem);
    ASSERT_TRUE(image) << problem;
    const platform::mci::DiscToc& toc = image->Toc();
    EXPECT_EQ(toc.firstTrack, sheet.first);
    EXPECT_EQ(toc.trackStarts, sheet.starts);
    EXPECT_EQ(toc.leadOut, sheet.leadOut);
    for (int track = toc.firstTrack; track <= toc.LastTrack(); ++track)
      EXPECT_EQ(!toc.IsAudio(static_cast<uint32_t>(track)),
                std::find(sheet.data.begin(), sheet.data.end(), track) != sheet.data.end())
          << "track " << track;
    EXPECT_EQ(Status(Open(0), MCI_STATUS_MEDIA_PRESENT).first, MCIERR_NO_AUDIO_TRACKS);
    return;
  }
  MCIDEVICEID id = ExpectLayout({sheet.first, sheet.starts, sheet.leadOut, sheet.data});
  ASSERT_NE(id, 0u);
  EXPECT_EQ(platform::mci::DiscTitleText('D'), sheet.title);

  // The track's first second, or all of it to its last frame when it is shorter.
  const size_t index = static_cast<size_t>(sheet.playTrack - sheet.first);
  const uint32_t from = sheet.starts[index];
  const uint32_t end = index + 1 < sheet.starts.size() ? sheet.starts[index + 1] : sheet.leadOut;
  const uint32_t to = std::min(from + 75, end);
  EXPECT_EQ(Heard(id, from, to),
            std::vector<int16_t>(second.begin(),
                                 second.begin() + static_cast<long>((to - from) * kValuesPerFrame)));
}

INSTANTIATE_TEST_SUITE_P(Corpus, RealCueSheetTest, ::testing::ValuesIn(ReadLayouts()), [](const auto& info) {
  std::string name;
  for (char c : info.param.name + info.param.encoding)
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace tarvik::testing
