// SPDX-License-Identifier: GPL-3.0-or-later
// Disc images the tests make themselves, played into the WAV output with virtual time:
// every track starts and stops at exactly its sample, and the addresses match the sheet.

#include <sndfile.h>

#include "platform/auxaudio/CdAudioGain.h"
#include "platform/mci/CueImageFixture.h"

namespace tarvik::testing {
namespace {

// One BIN of three tracks (4 s, 3 s with a 1 s INDEX 00 pregap before track 3, 2 s); the
// sheet numbers them from 2.
constexpr const char* kOneFileSheet =
    "FILE \"disc.bin\" %s\n"
    "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n"
    "  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n"
    "  TRACK 04 AUDIO\n    INDEX 00 00:07:00\n    INDEX 01 00:08:00\n";

std::string Format(const char* pattern, const char* type) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, type);
  return text;
}

TEST_F(CueImageTest, OneBinPlaysBitExactWithTheSheetsAddresses) {
  for (bool motorola : {false, true}) {
    SCOPED_TRACE(motorola ? "MOTOROLA" : "BINARY");
    platform::mci::testing::Reset();
    std::vector<int16_t> audio = Pattern(10 * 75 * kFrame, 1);
    WriteRaw(Home() / "disc.bin", audio, motorola);
    UseSheet("disc.cue", Format(kOneFileSheet, motorola ? "MOTOROLA" : "BINARY"));
    MCIDEVICEID id = Open(0);
    ASSERT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 3u);
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_STATUS_START).second, MCI_MAKE_MSF(0, 2, 0));
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_TRACK, 4).second, MCI_MAKE_MSF(0, 10, 0));
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 3).second, MCI_MAKE_MSF(0, 4, 0));
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH).second, MCI_MAKE_MSF(0, 10, 0));
    ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_STATUS_START).second, MCI_MAKE_TMSF(2, 0, 0, 0));

    PlayThrough(id, MCI_MAKE_TMSF(3, 0, 0, 0), MCI_MAKE_TMSF(4, 0, 0, 0));
    // Track 3 holds the pregap of track 4 at its end, as on a pressed disc.
    EXPECT_EQ(ReadWav(output_), Slice(audio, 4 * 75, 8 * 75));
  }
}

TEST_F(CueImageTest, OneWavPerTrackOrOneFlacPerTrackPlaysEachTrackExactly) {
  for (int format : {SF_FORMAT_WAV | SF_FORMAT_PCM_16, SF_FORMAT_FLAC | SF_FORMAT_PCM_16}) {
    SCOPED_TRACE(format);
    platform::mci::testing::Reset();
    std::filesystem::remove(output_);
    std::string sheet;
    std::vector<std::vector<int16_t>> tracks;
    const size_t lengths[] = {3 * 75, 2 * 75 + 10, 4 * 75};
    for (int t = 0; t < 3; ++t) {
      tracks.push_back(Pattern(lengths[t] * kFrame, 10 + t));
      std::string name = "track" + std::to_string(t + 1) + ((format & SF_FORMAT_FLAC) ? ".flac" : ".wav");
      WriteSound(Home() / name, tracks.back(), format);
      sheet +=
          "FILE \"" + name + "\" WAVE\n  TRACK 0" + std::to_string(t + 1) + " AUDIO\n    INDEX 01 00:00:00\n";
    }
    UseSheet("tracks.cue", sheet);
    MCIDEVICEID id = Open(0);
    ASSERT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_TRACK, 3).second, MCI_MAKE_MSF(0, 7, 10));
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 2).second, MCI_MAKE_MSF(0, 2, 10));

    PlayThrough(id, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(3, 0, 0, 0));
    PlayThrough(id, MCI_MAKE_TMSF(1, 0, 1, 0), MCI_MAKE_TMSF(1, 0, 2, 0));
    std::vector<int16_t> expected = tracks[1];
    std::vector<int16_t> second = Slice(tracks[0], 75, 150);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadWav(output_), expected);
  }
}

TEST_F(CueImageTest, AMonoFileIsHeardOnBothSidesAndAFileEndingInsideAFramePlaysSilenceToItsEnd) {
  // Track 1: a mono WAV of 75 frames and 100 samples, so its last frame lies partly past the
  // file; track 2: a stereo WAV read as it lies in the file.
  const size_t monoSamples = 75 * kFrame + 100;
  std::vector<int16_t> mono = Pattern(monoSamples, 21);
  mono.resize(monoSamples);  // one value a sample
  WriteSound(Home() / "mono.wav", mono, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1);
  std::vector<int16_t> stereo = Pattern(2 * 75 * kFrame, 22);
  WriteSound(Home() / "stereo.wav", stereo, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  UseSheet("mixed.cue",
           "FILE \"mono.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
           "FILE \"stereo.wav\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n");
  MCIDEVICEID id = Open(0);
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 1).second, MCI_MAKE_MSF(0, 1, 1));

  PlayThrough(id, MCI_MAKE_TMSF(1, 0, 0, 0), MCI_MAKE_TMSF(2, 0, 1, 0));
  std::vector<int16_t> expected;
  for (int16_t value : mono) expected.insert(expected.end(), {value, value});
  expected.resize(76 * kFrame * 2, 0);  // the rest of the last frame: silence
  std::vector<int16_t> second = Slice(stereo, 0, 75);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(ReadWav(output_), expected);
}

TEST_F(CueImageTest, ThePositionFollowsTheSamplesThatReachedTheOutput) {
  std::vector<int16_t> audio = Pattern(20 * 75 * kFrame, 3);
  WriteRaw(Home() / "disc.bin", audio, false);
  UseSheet("disc.cue", Format(kOneFileSheet, "BINARY"));
  MCIDEVICEID id = Open(0);
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
  ASSERT_EQ(Play(id, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(0, 12, 0)), 0u);
  for (int step = 0; step < 40; ++step) {
    AdvanceSeconds(0.1234);
    uint32_t position = Position(id);
    size_t heard = ReadWav(output_).size() / 2;
    int64_t reported =
        (int64_t{MCI_MSF_MINUTE(position)} * 60 + MCI_MSF_SECOND(position)) * 75 + MCI_MSF_FRAME(position);
    int64_t reached = 150 + static_cast<int64_t>(heard / kFrame);
    EXPECT_LE(std::abs(reported - reached), 2) << "step " << step;
  }
}

TEST_F(CueImageTest, FullVolumeIsBitExactAndALowerVolumeScalesEachChannel) {
  std::vector<int16_t> audio = Pattern(10 * 75 * kFrame, 4);
  WriteRaw(Home() / "disc.bin", audio, false);
  UseSheet("disc.cue", Format(kOneFileSheet, "BINARY"));
  platform::auxaudio::SetCdVolumeWord(0x0000FFFF);  // right channel silent
  MCIDEVICEID id = Open(0);
  PlayThrough(id, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(2, 0, 1, 0));
  platform::auxaudio::SetCdVolumeWord(0xFFFFFFFF);
  std::vector<int16_t> heard = ReadWav(output_);
  ASSERT_EQ(heard.size(), 75 * kFrame * 2);
  for (size_t i = 0; i < heard.size(); i += 2) {
    ASSERT_EQ(heard[i], audio[i]);
    ASSERT_EQ(heard[i + 1], 0);
  }
}

struct BadMedium {
  const char* name;
  const char* sheet;   // nullptr: no sheet at all
  size_t binFrames;    // frames of the BIN written beside it
  const char* detail;  // what the error text names
};

void PrintTo(const BadMedium& bad, std::ostream* out) { *out << bad.name; }

class BadMediumTest : public CueImageTest, public ::testing::WithParamInterface<BadMedium> {};

TEST_P(BadMediumTest, TheDriveHasNoPlayableDiscAndSaysWhy) {
  const BadMedium& bad = GetParam();
  WriteRaw(Home() / "disc.bin", Pattern(bad.binFrames * kFrame, 5), false);
  if (bad.sheet) WriteFile(Home() / "bad.cue", bad.sheet);
  platform::profile::WritePrivateProfileString("Drives", "D", (Home() / "bad.cue").string(), "system.ini");
  platform::profile::WritePrivateProfileString("Drives", "E", "", "system.ini");
  MCIDEVICEID id = Open(0);
  EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
  auto [error, present] = Status(id, MCI_STATUS_MEDIA_PRESENT);
  EXPECT_EQ(error, MCIERR_BAD_MEDIUM);
  EXPECT_NE(mciGetErrorString(error).find(bad.detail), std::string::npos) << mciGetErrorString(error);
  EXPECT_EQ(Play(id, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(0, 3, 0)), MCIERR_BAD_MEDIUM);
  // The other drive is not disturbed.
  EXPECT_EQ(Mode(Open(1)), MCI_MODE_NOT_READY);
  EXPECT_EQ(SetDoor(id, true), 0u);
  EXPECT_EQ(SetDoor(id, false), 0u);
  EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
}

std::string HundredTracks() {
  std::string sheet = "FILE \"disc.bin\" BINARY\n";
  for (int t = 1; t <= 100; ++t) {
    char line[80];
    std::snprintf(line, sizeof line, "  TRACK %02d AUDIO\n    INDEX 01 %02d:%02d:00\n", t, t * 2 / 60,
                  t * 2 % 60);
    sheet += line;
  }
  return sheet;
}
const std::string kHundredTracks = HundredTracks();

INSTANTIATE_TEST_SUITE_P(
    Images, BadMediumTest,
    ::testing::Values(BadMedium{"MissingImage", nullptr, 75, "does not exist"},
                      BadMedium{"SyntaxError",
                                "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                "  TRACK 02 AUDIO\n    INDEX 01 00:0X:00\n",
                                10 * 75, "bad.cue"},
                      BadMedium{"BinShorterThanSheet",
                                "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                "  TRACK 02 AUDIO\n    INDEX 01 00:09:00\n",
                                5 * 75, "beyond the end"},
                      BadMedium{"FileMissing",
                                "FILE \"gone.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n", 75,
                                "gone.bin"},
                      BadMedium{"FileNotAudio",
                                "FILE \"bad.cue\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n", 75,
                                "cannot be read as audio"},
                      BadMedium{"NamesInNoCodePage",
                                "FILE \"\xD1\xF2.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n", 75,
                                "is not in UTF-8, and the files it names exist in none of the code pages it "
                                "may be in: open it in a text editor and save it with the encoding UTF-8"},
                      BadMedium{"HundredTracks", kHundredTracks.c_str(), 75, "more than 99 tracks"},
                      BadMedium{"Garbage", "\x01\x02 this is not a sheet\n", 75, "bad.cue"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing
