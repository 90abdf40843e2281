// SPDX-License-Identifier: GPL-3.0-or-later
// CUE sheets in the forms ripping tools write them, each with the files it names made to the
// sizes it implies: every one loads with the tracks, starts and lengths worked out by hand
// from the sheet, keeps its data tracks in the layout, and plays a track bit-exact.

#include <sys/stat.h>

#include "platform/mci/CueImageFixture.h"
#include "platform/mci/DiscText.h"
#include "platform/mci/DiscToc.h"

namespace tarvik::testing {
namespace {

constexpr uint64_t kSector = 2352;  // bytes of one frame of sound

enum class Kind { Raw, Wav, Flac, WavPack, HybridWavPack, Tta, Alac };

struct MadeFile {
  std::string name;  // may lie in a subfolder
  Kind kind;
  uint64_t bytes;
};

// Where the sound of the played track lies: in `file` from `firstByte`, in sectors of
// `sectorBytes` whose first 2352 bytes are sound.
struct Played {
  int track;
  std::string file;
  uint64_t firstByte;
  uint64_t sectorBytes = kSector;
};

struct SheetForm {
  const char* name;
  std::string sheet;  // the sheet's bytes
  std::vector<MadeFile> files;
  std::vector<uint32_t> starts;  // absolute frames, by hand from the sheet
  uint32_t leadOut;
  std::vector<int> dataTracks;  // track numbers
  Played played;
  std::string title;
  int firstTrack = 1;
};

void PrintTo(const SheetForm& form, std::ostream* out) { *out << form.name; }

// The file's content: a pattern of 16-bit values, `bytes` long.
std::vector<int16_t> Content(const MadeFile& file, int seed) { return Pattern(file.bytes / 4, seed); }

std::vector<int16_t> SoundOf(const std::vector<int16_t>& content, uint64_t firstByte, uint64_t sectorBytes,
                             uint64_t frames) {
  std::vector<int16_t> sound;
  for (uint64_t f = 0; f < frames; ++f) {
    uint64_t from = (firstByte + f * sectorBytes) / 2;
    uint64_t to = std::min<uint64_t>(from + kSector / 2, content.size());
    if (from < to)
      sound.insert(sound.end(), content.begin() + static_cast<long>(from),
                   content.begin() + static_cast<long>(to));
  }
  return sound;
}

class SheetFormTest : public CueImageTest, public ::testing::WithParamInterface<SheetForm> {};

TEST_P(SheetFormTest, LoadsWithTheSheetsLayoutAndPlaysATrackExactly) {
  const SheetForm& form = GetParam();
  std::map<std::string, std::vector<int16_t>> contents;
  int seed = 1;
  for (const MadeFile& file : form.files) {
    std::filesystem::path path = Home() / file.name;
    std::filesystem::create_directories(path.parent_path());
    contents[file.name] = Content(file, seed++);
    switch (file.kind) {
      case Kind::Raw: WriteRaw(path, contents[file.name], false); break;
      case Kind::Wav: WriteSound(path, contents[file.name], SF_FORMAT_WAV | SF_FORMAT_PCM_16); break;
      case Kind::Flac: WriteSound(path, contents[file.name], SF_FORMAT_FLAC | SF_FORMAT_PCM_16); break;
      case Kind::WavPack: WriteEncoded(path, contents[file.name], "wavpack"); break;
      case Kind::HybridWavPack: WriteHybridWavPack(path, contents[file.name]); break;
      case Kind::Tta: WriteEncoded(path, contents[file.name], "tta"); break;
      case Kind::Alac: WriteEncoded(path, contents[file.name], "alac"); break;
    }
  }
  UseSheet("disc.cue", form.sheet);
  MCIDEVICEID id = ExpectLayout({form.firstTrack, form.starts, form.leadOut, form.dataTracks});
  ASSERT_NE(id, 0u);
  EXPECT_EQ(platform::mci::DiscTitleText('D'), form.title);

  const Played& played = form.played;
  size_t index = static_cast<size_t>(played.track - form.firstTrack);
  uint32_t from = form.starts[index];
  uint32_t to = index + 1 < form.starts.size() ? form.starts[index + 1] : form.leadOut;
  EXPECT_EQ(Heard(id, from, to),
            SoundOf(contents[played.file], played.firstByte, played.sectorBytes, to - from));
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
  std::string text = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    // The one character above ASCII these sheets use: the e with an acute accent.
    char16_t u = c == '\x01' ? u'\u00E9' : static_cast<char16_t>(c);
    char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    text += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return text;
}

const std::string kTwoTracks =
    "FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 "
    "00:02:00\n";
const MadeFile kFiveSecondBin{"a.bin", Kind::Raw, 375 * kSector};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// An 8 s data track of its own file in sectors of this mode, then 3 s of sound.
SheetForm DataFileThenSound(const char* name, const char* mode, uint64_t sectorBytes) {
  return SheetForm{
      name,
      std::string("FILE \"data.bin\" BINARY\n  TRACK 01 ") + mode +
          "\n    INDEX 01 00:00:00\nFILE \"music.bin\" BINARY\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
      {{"data.bin", Kind::Raw, 600 * sectorBytes}, {"music.bin", Kind::Raw, 225 * kSector}},
      {150, 750},
      975,
      {1},
      {2, "music.bin", 0},
      ""};
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SheetFormTest,
    ::testing::Values(
        SheetForm{"NoLineBreakAfterTheLastLine",
                  kTwoTracks.substr(0, kTwoTracks.size() - 1),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"UnixLineEnds", kTwoTracks, {kFiveSecondBin}, {150, 300}, 525, {}, {1, "a.bin", 0}, ""},
        SheetForm{"CrOnlyLineEnds",
                  Replace(kTwoTracks, "\n", "\r"),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"CrLfLineEnds",
                  Replace(kTwoTracks, "\n", "\r\n"),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"Utf8ByteOrderMarkBeforeFileLine",
                  "\xEF\xBB\xBF" + kTwoTracks,
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"LowerCaseKeywords",
                  "file \"a.bin\" binary\n  track 01 audio\n    index 01 00:00:00\n  track 02 audio\n"
                  "    index 01 00:02:00\n",
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"Utf16LittleEndianWithTitle",
                  Utf16("TITLE \"Caf\x01\"\r\n" + Replace(kTwoTracks, "\n", "\r\n"), false),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  "Caf\xC3\xA9"},
        SheetForm{"Utf16BigEndianWithTitle",
                  Utf16("TITLE \"Caf\x01\"\n" + kTwoTracks, true),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  "Caf\xC3\xA9"},
        SheetForm{"Windows1252Title",
                  "PERFORMER \"Bj\xF6rk\"\nTITLE \"Caf\xE9 \x80 \x93live\x94\"\n" + kTwoTracks,
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {1, "a.bin", 0},
                  "Bj\xC3\xB6rk - Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Clive\xE2\x80\x9D"},
        SheetForm{
            "UnquotedTextsUnknownLinesAndFlags",
            "REM GENRE Rock\nREM COMMENT \"ExactAudioCopy v1.6\"\nCATALOG 0000000000000\nPERFORMER Some "
            "Band\n"
            "TITLE Some Album\nFILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    FLAGS DCP DATA\n"
            "    ISRC USRC17607839\n    CDTEXTFILE \"late.cdt\"\n    MYSTERY keyword\n    INDEX 01 00:00:00\n"
            "  TRACK 02 AUDIO\n    INDEX 01 00:02:00\n",
            {kFiveSecondBin},
            {150, 300},
            525,
            {},
            {2, "a.bin", 150 * kSector},
            "Some Band - Some Album"},
        DataFileThenSound("Mode1_2048DataFile", "MODE1/2048", 2048),
        DataFileThenSound("Mode2_2336DataFile", "MODE2/2336", 2336),
        DataFileThenSound("Mode2_2324DataFile", "MODE2/2324", 2324),
        DataFileThenSound("Mode2_2048DataFile", "MODE2/2048", 2048),
        SheetForm{"Mode1_2048ThenSoundInOneBin",
                  "FILE \"a.bin\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                  "    INDEX 01 00:01:25\n",
                  {{"a.bin", Kind::Raw, 100 * 2048 + 300 * kSector}},
                  {150, 250},
                  550,
                  {1},
                  {2, "a.bin", 100 * 2048},
                  ""},
        SheetForm{"Mode1_2352MixedModeInOneBin",
                  "FILE \"a.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                  "    INDEX 00 00:02:00\n    INDEX 01 00:04:00\n",
                  {{"a.bin", Kind::Raw, 450 * kSector}},
                  {150, 450},
                  600,
                  {1},
                  {2, "a.bin", 300 * kSector},
                  ""},
        SheetForm{"CdgSoundBesideItsSubcode",
                  "FILE \"k.bin\" BINARY\n  TRACK 01 CDG\n    INDEX 01 00:00:00\n",
                  {{"k.bin", Kind::Raw, 150 * 2448}},
                  {150},
                  300,
                  {},
                  {1, "k.bin", 0, 2448},
                  ""},
        SheetForm{"PostgapAddsSilence",
                  "FILE \"a.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n    POSTGAP 00:01:00\n"
                  "  TRACK 02 AUDIO\n    PREGAP 00:00:30\n    INDEX 01 00:02:00\n",
                  {{"a.bin", Kind::Raw, 300 * kSector}},
                  {150, 405},
                  555,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"BackslashesSeparateFolders",
                  "FILE \"Album\\01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                  "FILE \"Album\\02.wav\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"Album/01.wav", Kind::Wav, 150 * kSector}, {"Album/02.wav", Kind::Wav, 100 * kSector}},
                  {150, 300},
                  400,
                  {},
                  {2, "Album/02.wav", 0},
                  ""},
        SheetForm{"Windows1252FileNameOfAFileNamedInUtf8",
                  "FILE \"Caf\xE9.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"Caf\xC3\xA9.wav", Kind::Wav, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "Caf\xC3\xA9.wav", 0},
                  ""},
        // Exact Audio Copy on a Russian system: Windows-1251, file names and titles alike.
        SheetForm{"Windows1251NamesAndTitles",
                  "TITLE \"\xD2\xF0\xE5\xEA\"\nFILE \"\xD1\xF2\xEE\xF0\xEE\xED\xE0 \xC0.wav\" WAVE\n"
                  "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"Сторона А.wav", Kind::Wav, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "Сторона А.wav", 0},
                  "Трек"},
        // ... and on a Japanese one: CP932, whose second byte of 表 is a backslash.
        SheetForm{"Cp932NamesAndTitles",
                  "TITLE \"\x8B\xC8\x95\x5C\"\nFILE \"\x95\x5C\x82\xCC\x8B\xC8.wav\" WAVE\n"
                  "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"表の曲.wav", Kind::Wav, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "表の曲.wav", 0},
                  "曲表"},
        SheetForm{"WholeWindowsPathBesideTheSheet",
                  "FILE \"C:\\Rips\\Album\\disc.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"disc.wav", Kind::Wav, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "disc.wav", 0},
                  ""},
        SheetForm{"WavCompressedToFlacAfterwards",
                  "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                  "FILE \"02.wav\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.flac", Kind::Flac, 150 * kSector}, {"02.flac", Kind::Flac, 120 * kSector}},
                  {150, 300},
                  420,
                  {},
                  {2, "02.flac", 0},
                  ""},
        // Lossless formats libsndfile does not read, through FFmpeg: a one-file WavPack image
        // played from a track in its middle, a rip compressed to WavPack afterwards, TTA, ALAC.
        SheetForm{"OneWavPackImage",
                  "FILE \"disc.wv\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                  "    INDEX 01 00:07:00\n  TRACK 03 AUDIO\n    INDEX 01 00:09:40\n",
                  {{"disc.wv", Kind::WavPack, 900 * kSector}},
                  {150, 675, 865},
                  1050,
                  {},
                  {2, "disc.wv", 525 * kSector},
                  ""},
        SheetForm{"WavCompressedToWavPackTtaAndAlacAfterwards",
                  "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\nFILE \"02.wav\" WAVE\n"
                  "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\nFILE \"03.tta\" WAVE\n  TRACK 03 AUDIO\n"
                  "    INDEX 01 00:00:00\nFILE \"04.m4a\" WAVE\n  TRACK 04 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.wv", Kind::WavPack, 150 * kSector},
                   {"02.wv", Kind::WavPack, 120 * kSector},
                   {"03.tta", Kind::Tta, 100 * kSector},
                   {"04.m4a", Kind::Alac, 90 * kSector}},
                  {150, 300, 420, 520},
                  610,
                  {},
                  {2, "02.wv", 0},
                  ""},
        // Bit-exact only with the correction file beside it.
        SheetForm{"HybridWavPackWithItsCorrectionFile",
                  "FILE \"01.wv\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.wv", Kind::HybridWavPack, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "01.wv", 0},
                  ""},
        SheetForm{"TtaTrack",
                  "FILE \"01.tta\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.tta", Kind::Tta, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "01.tta", 0},
                  ""},
        SheetForm{"AlacTrack",
                  "FILE \"01.m4a\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.m4a", Kind::Alac, 150 * kSector}},
                  {150},
                  300,
                  {},
                  {1, "01.m4a", 0},
                  ""},
        SheetForm{"NameInAnotherLetterCaseAndTypeWordsToolsMakeUp",
                  "FILE \"TRACK01.WAV\" WAV\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                  "FILE \"track02.flac\" FLAC\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"track01.wav", Kind::Wav, 150 * kSector}, {"track02.flac", Kind::Flac, 120 * kSector}},
                  {150, 300},
                  420,
                  {},
                  {2, "track02.flac", 0},
                  ""},
        // Exact Audio Copy's enhanced CD: the data track has an INDEX but no data in the rip;
        // it takes the shortest place a track can.
        SheetForm{"EnhancedCdDataTrackAtTheEndOfTheImage",
                  "FILE \"disc.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                  "    INDEX 01 00:02:00\n  TRACK 03 MODE1/2352\n    INDEX 01 00:05:00\n",
                  {{"disc.wav", Kind::Wav, 375 * kSector}},
                  {150, 300, 525},
                  526,
                  {3},
                  {2, "disc.wav", 150 * kSector},
                  ""},
        SheetForm{"EnhancedCdDataTrackInTheLastSongsFile",
                  "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\nFILE \"02.wav\" WAVE\n"
                  "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n  TRACK 03 MODE1/2352\n    INDEX 01 00:00:00\n",
                  {{"01.wav", Kind::Wav, 150 * kSector}, {"02.wav", Kind::Wav, 225 * kSector}},
                  {150, 300, 525},
                  526,
                  {3},
                  {2, "02.wav", 0},
                  ""},
        SheetForm{"MixedModeDataTrackWithoutAFile",
                  "TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\nFILE \"02.wav\" WAVE\n  TRACK 02 AUDIO\n"
                  "    INDEX 01 00:00:00\n",
                  {{"02.wav", Kind::Wav, 150 * kSector}},
                  {150, 151},
                  301,
                  {1},
                  {2, "02.wav", 0},
                  ""},
        SheetForm{
            "MixedModeDataFileMissing",
            "FILE \"gone.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\nFILE \"02.wav\" WAVE\n"
            "  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
            {{"02.wav", Kind::Wav, 150 * kSector}},
            {150, 151},
            301,
            {1},
            {2, "02.wav", 0},
            ""},
        // cyanrip repeats the TRACK line of a track whose INDEX 00 lies in the previous file.
        SheetForm{"TrackLineRepeatedInTheNextFile",
                  "FILE \"01.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                  "    INDEX 00 00:01:00\nFILE \"02.wav\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"01.wav", Kind::Wav, 150 * kSector}, {"02.wav", Kind::Wav, 120 * kSector}},
                  {150, 300},
                  420,
                  {},
                  {2, "02.wav", 0},
                  ""},
        // Exact Audio Copy's sheet of a disc whose two data tracks it did not rip; the second
        // has only an INDEX 00, and the first lasts up to it.
        SheetForm{"TwoDataTracksLeftOutBeforeTheSound",
                  "FILE \"<Filename>.iso\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                  "  TRACK 02 MODE2/2352\n    INDEX 00 00:04:02\nFILE \"03.wav\" WAVE\n  TRACK 03 AUDIO\n"
                  "    INDEX 01 00:00:00\nFILE \"04.wav\" WAVE\n  TRACK 04 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"03.wav", Kind::Wav, 150 * kSector}, {"04.wav", Kind::Wav, 120 * kSector}},
                  {150, 452, 453, 603},
                  723,
                  {1, 2},
                  {4, "04.wav", 0},
                  ""},
        SheetForm{"DataTrackWithOnlyAnIndex00",
                  "FILE \"gone.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 00 00:00:00\n"
                  "FILE \"02.wav\" WAVE\n  TRACK 02 AUDIO\n    INDEX 01 00:00:00\n",
                  {{"02.wav", Kind::Wav, 150 * kSector}},
                  {150, 151},
                  301,
                  {1},
                  {2, "02.wav", 0},
                  ""},
        SheetForm{"ThreeDigitTrackNumbers",
                  Replace(Replace(kTwoTracks, "TRACK 02", "TRACK 002"), "TRACK 01", "TRACK 001"),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {2, "a.bin", 150 * kSector},
                  ""},
        SheetForm{"NumberedFromTwo",
                  Replace(Replace(kTwoTracks, "TRACK 02", "TRACK 03"), "TRACK 01", "TRACK 02"),
                  {kFiveSecondBin},
                  {150, 300},
                  525,
                  {},
                  {3, "a.bin", 150 * kSector},
                  "",
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing

namespace tarvik::testing {
namespace {

struct NoFileCase {
  const char* what;
  std::string sheetTarget;  // the drive's sheet; empty: a sheet naming `fileLine`
  std::string fileLine;
  std::string detail;
};

// Neither a named pipe (whose open would wait for a writer), a device nor a folder is taken
// for a file: the drive says what it found.
TEST_F(CueImageTest, PathsThatAreNoFilesAreNamedForWhatTheyAre) {
  const std::string pipe = (Home() / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const NoFileCase cases[] = {
      {"pipe as sound file", "", "FILE \"pipe\" WAVE",
       "\"" + std::string(pipe) + "\" is a named pipe (FIFO)"},
      {"pipe as raw file", "", "FILE \"pipe\" BINARY", "is a named pipe (FIFO), not a disc image file"},
      {"device as raw file", "", "FILE \"/dev/zero\" BINARY", "\"/dev/zero\" is a character device"},
      {"folder as sound file", "", "FILE \"/\" WAVE", "\"/\" is a folder, not an audio file"},
      {"pipe as sheet", pipe, "", "is a named pipe (FIFO), not a CUE sheet"},
      {"folder as sheet", Home().string(), "", "is a folder, not a CUE sheet"},
  };
  for (const NoFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::mci::testing::Reset();
    if (c.sheetTarget.empty())
      UseSheet("disc.cue", c.fileLine + "\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    else
      platform::profile::WritePrivateProfileString("Drives", "D", c.sheetTarget, "system.ini");
    MCIDEVICEID id = Open(0);
    MCIERROR error = Status(id, MCI_STATUS_MEDIA_PRESENT).first;
    EXPECT_EQ(error, MCIERR_BAD_MEDIUM);
    EXPECT_NE(mciGetErrorString(error).find(c.detail), std::string::npos) << mciGetErrorString(error);
  }
}

// A sound file the player does not read is named for the format it is in, with those it reads,
// and nothing of FFmpeg's reaches standard error.
TEST_F(CueImageTest, ASoundFileInAFormatThePlayerDoesNotReadIsNamedForIt) {
  WriteEncoded(Home() / "aac.m4a", Pattern(75 * kFrame, 1), "aac");
  WriteFile(Home() / "text.wv", "not a sound file at all\n");
  const std::string reads = "WAV, FLAC, AIFF, Ogg Vorbis, Opus, MP3, WavPack, Monkey's Audio, TTA, TAK, ALAC";
  const std::pair<const char*, std::string> cases[] = {
      {"aac.m4a",
       "aac.m4a\" cannot be read as audio: it holds AAC (Advanced Audio Coding), and the player reads " +
           reads + "."},
      {"text.wv", "text.wv\" cannot be read as audio: it is in no format the player reads (" + reads + ")."},
  };
  for (const auto& [file, detail] : cases) {
    SCOPED_TRACE(file);
    platform::mci::testing::Reset();
    ::testing::internal::CaptureStderr();
    UseSheet("disc.cue",
             "FILE \"" + std::string(file) + "\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    MCIERROR error = Status(Open(0), MCI_STATUS_MEDIA_PRESENT).first;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::string text = mciGetErrorString(error);
    EXPECT_NE(text.find(detail), std::string::npos) << text;
    EXPECT_EQ(text.find(".."), std::string::npos) << text;
  }
}

TEST_F(CueImageTest, ASyntaxErrorIsNamedWithItsLineAndNothingReachesStandardError) {
  WriteRaw(Home() / "disc.bin", Pattern(10 * 75 * kFrame, 1), false);
  const std::pair<const char*, const char*> cases[] = {
      {"FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    INDEX 01 "
       "00:0X:00\n",
       "is not well formed at line 5: bad character 'X'"},
      {"TITLE \"x\"\nFILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01\n  TRACK 02 AUDIO\n    INDEX "
       "01 00:02:00\n",
       "is not well formed at line 4: syntax error"},
  };
  for (const auto& [sheet, detail] : cases) {
    SCOPED_TRACE(detail);
    platform::mci::testing::Reset();
    ::testing::internal::CaptureStderr();
    UseSheet("disc.cue", sheet);
    MCIDEVICEID id = Open(0);
    MCIERROR error = Status(id, MCI_STATUS_MEDIA_PRESENT).first;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(mciGetErrorString(error).find(detail), std::string::npos) << mciGetErrorString(error);
  }
}

// A sheet refused for its layout names the line at fault and what is wrong in it, and the
// first line of no keyword a sheet has, where a slip of the typist most often lies.
TEST_F(CueImageTest, ALayoutFaultIsNamedWithItsLine) {
  WriteRaw(Home() / "disc.bin", Pattern(10 * 75 * kFrame, 1), false);
  const std::string head = "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n";
  const std::pair<std::string, std::string> cases[] = {
      {head + "  TRACK 03 AUDIO\n    INDEX 01 00:02:00\n",
       "does not number its tracks one after the other: line 4, \"TRACK 03 AUDIO\", gives track 3 after "
       "track 1"},
      {head + "  TRACK 01 AUDIO\n    INDEX 01 00:02:00\n",
       "line 4, \"TRACK 01 AUDIO\", gives track 1 after track 1"},
      {head + "  TRASK 2\n    INDEX 01 00:02:00\n  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n",
       "line 6, \"TRACK 03 AUDIO\", gives track 3 after track 1; line 4, \"TRASK 2\", is no line of a CUE "
       "sheet: "
       "TRASK is none of its keywords"},
      {head + "  TRACK 02 AUDIO\n    INDEX$01 19:4200\n  TRACK 03 AUDIO\n    INDEX 01 00:04:00\n",
       "is not well formed at line 6: syntax error; line 5, \"INDEX$01 19:4200\", is no line of a CUE sheet: "
       "INDEX$01 is none of its keywords"},
  };
  for (const auto& [sheet, detail] : cases) {
    SCOPED_TRACE(sheet);
    platform::mci::testing::Reset();
    UseSheet("disc.cue", sheet);
    MCIERROR error = Status(Open(0), MCI_STATUS_MEDIA_PRESENT).first;
    EXPECT_NE(mciGetErrorString(error).find(detail), std::string::npos) << mciGetErrorString(error);
  }
}

}  // namespace
}  // namespace tarvik::testing
