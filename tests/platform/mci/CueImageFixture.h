// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disc images made by the tests: audio no two samples of which are alike, written as raw BIN
// or as sound files, a drive D that holds the sheet, and the WAV output that records what was
// heard.

#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mci/DiscToc.h"
#include "platform/mci/MciFixture.h"
#include "platform/mci/TestAudio.h"
#include "support/TestHome.h"

namespace tarvik::testing {

// `audio` holds `channels` interleaved values a sample.
inline void WriteSound(const std::filesystem::path& path, const std::vector<int16_t>& audio, int format,
                       int channels = 2) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  sf_writef_short(file, audio.data(), static_cast<sf_count_t>(audio.size() / static_cast<size_t>(channels)));
  sf_close(file);
}

// Runs a tool the tests make files with; it must succeed.
inline void RunTool(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0)
      << words[0] << " is missing";
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << words[0] << " failed on " << words.back();
}

// A WAV file encoded by FFmpeg's command-line tool ("wavpack", "tta", "alac", "aac") into `to`;
// the WAV is removed.
inline void EncodeWav(const std::filesystem::path& wav, const std::filesystem::path& to,
                      const std::string& codec) {
  RunTool({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", wav.string(), "-c:a", codec, to.string()});
  std::filesystem::remove(wav);
}

// A file of that codec, from a WAV libsndfile writes beside it.
inline void WriteEncoded(const std::filesystem::path& path, const std::vector<int16_t>& audio,
                         const std::string& codec) {
  const std::filesystem::path wav = path.string() + ".source.wav";
  WriteSound(wav, audio, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EncodeWav(wav, path, codec);
}

// A hybrid WavPack file, by WavPack's own tool: a lossy .wv of 3 bits a sample and the .wvc
// beside it that makes it lossless.
inline void WriteHybridWavPack(const std::filesystem::path& path, const std::vector<int16_t>& audio) {
  const std::filesystem::path wav = path.string() + ".source.wav";
  WriteSound(wav, audio, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  RunTool({"wavpack", "-q", "-y", "-b3", "-c", wav.string(), "-o", path.string()});
  std::filesystem::remove(wav);
}

class CueImageTest : public MciFixture {
 protected:
  CueImageTest() {
    output_ = Home() / "heard.wav";
    platform::profile::WritePrivateProfileString("Audio", "Output", output_.string(), "system.ini");
  }
  void UseSheet(const std::string& name, const std::string& text) {
    WriteFile(Home() / name, text);
    platform::profile::WritePrivateProfileString("Drives", "D", (Home() / name).string(), "system.ini");
  }
  // Plays [from, to) in TMSF and lets time run well past its end.
  void PlayThrough(MCIDEVICEID id, uint32_t from, uint32_t to) {
    ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
    ASSERT_EQ(Play(id, from, to), 0u);
    AdvanceSeconds(1000);
    ASSERT_EQ(Mode(id), MCI_MODE_STOP);
    EXPECT_EQ(Position(id), to);
  }
  // The disc drive D shows, against the figures of its sheet: first track, each track's start
  // (absolute frames), the lead-out, the data tracks; nothing may reach standard error.
  struct Layout {
    int firstTrack = 1;
    std::vector<uint32_t> starts;
    uint32_t leadOut = 0;
    std::vector<int> dataTracks;
  };
  // Opens drive D and checks it holds that disc; returns its device id, or 0 when it holds none.
  MCIDEVICEID ExpectLayout(const Layout& layout) {
    using platform::mci::FramesToMsf;
    ::testing::internal::CaptureStderr();
    MCIDEVICEID id = Open(0);
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
    auto [error, count] = Status(id, MCI_STATUS_NUMBER_OF_TRACKS);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(error, 0u) << mciGetErrorString(error);
    EXPECT_EQ(count, layout.starts.size());
    if (error || count != layout.starts.size()) return 0;
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH).second, FramesToMsf(layout.leadOut - layout.starts.front()));
    for (size_t i = 0; i < layout.starts.size(); ++i) {
      uint32_t track = static_cast<uint32_t>(layout.firstTrack) + static_cast<uint32_t>(i);
      SCOPED_TRACE("track " + std::to_string(track));
      EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_TRACK, track).second, FramesToMsf(layout.starts[i]));
      uint32_t end = i + 1 < layout.starts.size() ? layout.starts[i + 1] : layout.leadOut;
      EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, track).second, FramesToMsf(end - layout.starts[i]));
      bool data = std::find(layout.dataTracks.begin(), layout.dataTracks.end(), static_cast<int>(track)) !=
                  layout.dataTracks.end();
      EXPECT_EQ(Status(id, MCI_CDA_STATUS_TYPE_TRACK, MCI_TRACK, track).second,
                data ? MCI_CDA_TRACK_OTHER : MCI_CDA_TRACK_AUDIO);
    }
    return id;
  }
  // Plays [from, to) (absolute frames) to its end and gives what was heard.
  std::vector<int16_t> Heard(MCIDEVICEID id, uint32_t from, uint32_t to) {
    using platform::mci::FramesToMsf;
    EXPECT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
    EXPECT_EQ(Play(id, FramesToMsf(from), FramesToMsf(to)), 0u);
    AdvanceSeconds(1000);
    EXPECT_EQ(Mode(id), MCI_MODE_STOP);
    return ReadWav(output_);
  }
  std::filesystem::path output_;
};

}  // namespace tarvik::testing
