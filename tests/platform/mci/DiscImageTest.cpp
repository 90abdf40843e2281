// SPDX-License-Identifier: GPL-3.0-or-later
// The road of a real CD drive, run on cdrdao TOC images that libcdio reads as a drive: the
// table of contents, CD-TEXT, every track against what cd-paranoia extracts from the same
// image, seeks, the end of the disc, a damaged image, drives that are not there, and discs
// that come and go behind the player's back.

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/mci/CdioDrive.h"
#include "platform/mci/DiscText.h"
#include "platform/mci/ErrorTexts.h"
#include "platform/mci/MciFixture.h"
#include "platform/mci/NrgImage.h"
#include "platform/mci/SlowDrive.h"
#include "platform/mci/TocImage.h"
#include "support/Unprivileged.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;
using platform::mci::testing::PollDrives;
using platform::mci::testing::WaitForDrives;

constexpr int kMaxPlaySeconds = 600;

class DiscImageTest : public MciFixture {
 protected:
  DiscImageTest() {
    output_ = Home() / "heard.wav";
    platform::profile::WritePrivateProfileString("Audio", "Output", output_.string(), "system.ini");
  }
  void UseDrive(const std::string& medium) {
    platform::profile::WritePrivateProfileString("Drives", "D", medium, "system.ini");
  }
  std::vector<int16_t> UseImage(const TocDisc& disc, int seed = 1) {
    std::vector<int16_t> audio = WriteTocImage(Home(), "disc", disc, seed);
    image_ = TocPath();
    UseDrive(image_);
    return audio;
  }
  std::string TocPath() const { return (Home() / "disc.toc").string(); }
  // The device, once its drive's thread has read the disc.
  MCIDEVICEID OpenRead() {
    MCIDEVICEID id = Open(0);
    EXPECT_TRUE(WaitForDrives());
    return id;
  }
  // Lets the play run to its end, in steps that the drive's read-ahead covers.
  void RunPlay(MCIDEVICEID id) {
    for (int second = 0; second < kMaxPlaySeconds && Mode(id) == MCI_MODE_PLAY; ++second) {
      ASSERT_TRUE(WaitForDrives());
      AdvanceSeconds(1);
    }
    ASSERT_EQ(Mode(id), MCI_MODE_STOP);
  }
  void PlayThrough(MCIDEVICEID id, uint32_t from, uint32_t to) {
    ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
    ASSERT_EQ(Play(id, from, to), 0u);
    RunPlay(id);
  }
  // What cd-paranoia extracts of a track of the image.
  std::vector<int16_t> Paranoia(int track) {
    fs::path raw = Home() / ("paranoia" + std::to_string(track) + ".raw");
    std::string command = "cd '" + Home().string() + "' && cd-paranoia -q -d '" + image_ + "' -r " +
                          std::to_string(track) + " '" + raw.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadRaw(raw);
  }
  uint32_t TrackEnd(MCIDEVICEID id, uint32_t track) {
    uint32_t length = Status(id, MCI_STATUS_LENGTH, MCI_TRACK, track).second;
    return MCI_MAKE_TMSF(track, MCI_MSF_MINUTE(length), MCI_MSF_SECOND(length), MCI_MSF_FRAME(length));
  }

  fs::path output_;
  std::string image_;  // what cd-paranoia reads
};

TocDisc Tracks(const std::vector<uint32_t>& frames) {
  TocDisc disc;
  for (uint32_t length : frames) disc.tracks.push_back({length});
  return disc;
}

// Audio, then data, then audio: a mixed-mode disc.
TocDisc MixedDisc() { return {{{225}, {150}, {75, false}, {188}}, "The Artist", "The Album"}; }

struct TocCase {
  const char* name;
  TocDisc disc;
};

class DiscImageTocTest : public DiscImageTest, public ::testing::WithParamInterface<TocCase> {};

TEST_P(DiscImageTocTest, TheTableOfContentsIsTheImages) {
  const TocDisc& disc = GetParam().disc;
  UseImage(disc);
  MCIDEVICEID id = OpenRead();
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT), std::make_pair(0u, 1u));
  EXPECT_EQ(Mode(id), MCI_MODE_STOP);
  ASSERT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS),
            std::make_pair(0u, static_cast<uint32_t>(disc.tracks.size())));
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_MSF), 0u);
  uint32_t start = platform::mci::kLeadInFrames;
  for (uint32_t track = 1; track <= disc.tracks.size(); ++track) {
    EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_TRACK, track).second, FramesToMsf(start)) << track;
    EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, track).second,
              FramesToMsf(disc.tracks[track - 1].frames));
    start += disc.tracks[track - 1].frames;
  }
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH).second, FramesToMsf(start - platform::mci::kLeadInFrames));
}

TocDisc NinetyNineTracks() {
  TocDisc disc;
  for (int t = 0; t < 99; ++t) disc.tracks.push_back({static_cast<uint32_t>(75 + t)});
  return disc;
}

INSTANTIATE_TEST_SUITE_P(Discs, DiscImageTocTest,
                         ::testing::Values(TocCase{"OneTrack", Tracks({300})},
                                           TocCase{"MixedMode", MixedDisc()},
                                           TocCase{"NinetyNineTracks", NinetyNineTracks()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiscImageTest, EveryAudioTrackIsBitExactWithWhatCdParanoiaExtracts) {
  std::vector<int16_t> bin = UseImage(MixedDisc());
  MCIDEVICEID id = OpenRead();
  std::vector<int16_t> expected;
  size_t frame = 0;
  for (uint32_t track = 1; track <= 4; ++track) {
    size_t frames = MixedDisc().tracks[track - 1].frames;
    if (MixedDisc().tracks[track - 1].audio) {
      PlayThrough(id, MCI_MAKE_TMSF(track, 0, 0, 0), TrackEnd(id, track));
      std::vector<int16_t> extracted = Paranoia(static_cast<int>(track));
      EXPECT_EQ(extracted, Slice(bin, frame, frame + frames)) << "cd-paranoia, track " << track;
      expected.insert(expected.end(), extracted.begin(), extracted.end());
    }
    frame += frames;
  }
  EXPECT_TRUE(ReadWav(output_) == expected);  // the last track ends on the last frame of the disc
}

TEST_F(DiscImageTest, ANeroImagePlaysEveryTrackAsCdParanoiaExtractsIt) {
  image_ = (Home() / "disc.nrg").string();
  std::vector<int16_t> bin = WriteNrgImage(image_, {150, 225, 113}, 4);
  UseDrive(image_);
  MCIDEVICEID id = OpenRead();
  ASSERT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 3u);
  std::vector<int16_t> expected;
  for (uint32_t track = 1; track <= 3; ++track) {
    PlayThrough(id, MCI_MAKE_TMSF(track, 0, 0, 0), TrackEnd(id, track));
    std::vector<int16_t> extracted = Paranoia(static_cast<int>(track));
    expected.insert(expected.end(), extracted.begin(), extracted.end());
  }
  EXPECT_TRUE(ReadWav(output_) == expected);
  EXPECT_TRUE(Slice(expected, expected.size() / kFrame / 2 - 113, expected.size() / kFrame / 2) ==
              Slice(bin, 150 + 225, 150 + 225 + 113));  // the last track, as written
}

// libcdio's image formats always number from track 1; a real disc may start at another
// number, which the drive road takes from libcdio as it comes. Here a drive stands in for it.
TEST_F(DiscImageTest, ADiscWhoseFirstTrackIsNotOneKeepsItsNumbers) {
  platform::mci::testing::Toc toc = platform::mci::testing::TocFromLengths({2, 3}, 3);
  platform::mci::DiscToc disc{toc.firstTrack, toc.trackStarts, toc.leadOut, {}};
  auto control = std::make_shared<SlowDriveControl>();
  std::vector<int16_t> audio = SlowDrive(control, disc).Audio();
  platform::mci::testing::OverrideDriveBackEnds(
      [&](const platform::sys::CdDrive&) { return std::make_unique<SlowDrive>(control, disc); });
  UseDrive("/dev/sr0");
  MCIDEVICEID id = OpenRead();
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_STATUS_START).second, MCI_MAKE_TMSF(3, 0, 0, 0));
  EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 2u);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_TRACK, 4).second, MCI_MAKE_TMSF(4, 0, 0, 0));
  PlayThrough(id, MCI_MAKE_TMSF(4, 0, 0, 0), TrackEnd(id, 4));
  EXPECT_TRUE(ReadWav(output_) == Slice(audio, 150, 375));
}

TEST_F(DiscImageTest, ASeekInsideATrackPlaysOnFromThere) {
  std::vector<int16_t> bin = UseImage(MixedDisc());
  MCIDEVICEID id = OpenRead();
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
  MCI_SEEK_PARMS seek;
  seek.dwTo = MCI_MAKE_TMSF(2, 0, 1, 30);
  ASSERT_EQ(mciSendCommand(id, MCI_SEEK, MCI_TO, &seek), 0u);
  EXPECT_EQ(Position(id), seek.dwTo);
  MCI_PLAY_PARMS play;
  play.dwTo = TrackEnd(id, 2);
  ASSERT_EQ(mciSendCommand(id, MCI_PLAY, MCI_TO, &play), 0u);
  RunPlay(id);
  EXPECT_TRUE(ReadWav(output_) == Slice(bin, 225 + 75 + 30, 225 + 150));
}

TEST_F(DiscImageTest, ATruncatedImagePlaysWhatIsLeftThenSilenceAndGoesOn) {
  std::vector<int16_t> bin = UseImage(Tracks({150, 150}));
  fs::resize_file(Home() / "disc.bin", (150 + 40) * kFrame * 4 + 1000);  // track 2 breaks off
  MCIDEVICEID id = OpenRead();
  PlayThrough(id, MCI_MAKE_TMSF(2, 0, 0, 0), TrackEnd(id, 2));
  std::vector<int16_t> heard = ReadWav(output_);
  ASSERT_EQ(heard.size(), 150 * kFrame * 2);
  EXPECT_TRUE(Slice(heard, 0, 40) == Slice(bin, 150, 190));
  EXPECT_TRUE(Slice(heard, 41, 150) == std::vector<int16_t>(109 * kFrame * 2, 0));
  EXPECT_TRUE(heard == Paranoia(2));
}

TEST_F(DiscImageTest, TheDiscsCdTextIsOfferedAsItsTitle) {
  UseImage(MixedDisc());
  OpenRead();
  EXPECT_EQ(platform::mci::DiscTitleText('D'), "The Artist - The Album");
}

// Six drives' threads open their sheets at the same moment, as at start-up.
TEST_F(DiscImageTest, SixSheetsReadAtOnceAreEachReadWhole) {
  constexpr int kDrives = 6;
  constexpr int kRounds = 5;
  for (int n = 0; n < kDrives; ++n) WriteTocImage(Home(), "s" + std::to_string(n), Tracks({75, 75, 75}), n);
  std::atomic<int> unread{0};
  for (int round = 0; round < kRounds; ++round) {
    std::atomic<int> ready{0};
    std::vector<std::thread> drives;
    for (int n = 0; n < kDrives; ++n)
      drives.emplace_back([&, n] {
        CdioDrive drive((Home() / ("s" + std::to_string(n) + ".toc")).string());
        for (++ready; ready < kDrives;) std::this_thread::yield();
        DiscReading reading = drive.ReadDisc();
        if (!reading.present || reading.toc.TrackCount() != 3) ++unread;
      });
    for (std::thread& drive : drives) drive.join();
  }
  EXPECT_EQ(unread, 0);
}

// The sheet is read through a private copy made in the folder for temporary files.
TEST_F(DiscImageTest, ATemporaryFolderThatIsNotThereFallsBackToTmp) {
  UseImage(Tracks({150, 150}));
  const char* old = std::getenv("TMPDIR");
  const std::string kept = old ? old : "";
  ::setenv("TMPDIR", (Home() / "no such folder").c_str(), 1);
  DiscReading reading = CdioDrive(TocPath()).ReadDisc();
  old ? ::setenv("TMPDIR", kept.c_str(), 1) : ::unsetenv("TMPDIR");
  EXPECT_TRUE(reading.present) << reading.problem;
  EXPECT_EQ(reading.toc.TrackCount(), 2);
}

// A crafted sheet is a disc that cannot be read, never a crash.
TEST_F(DiscImageTest, ASheetNamingAHugeFileIsADiscThatCannotBeRead) {
  WriteFile(Home() / "disc.toc", "CD_DA\nTRACK AUDIO\nFILE \"" + std::string(60000, 'x') + "\" 0 00:02:00\n");
  DiscReading reading = CdioDrive(TocPath()).ReadDisc();
  EXPECT_FALSE(reading.present);
  EXPECT_EQ(reading.error, MCIERR_BAD_MEDIUM);
}

// A drive that is not there, or an image that is not there, is a drive with no disc in it:
// no error that a disc check would report again and again.
class MissingMediumTest : public DiscImageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingMediumTest, IsAnEmptyDrive) {
  UseDrive(GetParam());
  MCIDEVICEID id = OpenRead();
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT), std::make_pair(0u, 0u));
  EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
  MCIERROR error = Status(id, MCI_STATUS_NUMBER_OF_TRACKS).first;
  EXPECT_EQ(error, MCIERR_HARDWARE_NO_MEDIA);
  EXPECT_EQ(mciGetErrorString(error), "The drive has no disc in it.");
}

INSTANTIATE_TEST_SUITE_P(Media, MissingMediumTest,
                         ::testing::Values("/dev/sr9", "/nowhere/disc.toc", "/nowhere/disc.nrg"));

TEST_F(DiscImageTest, ADriveTheUserMayNotReadSaysHowToMendIt) {
  // A node under /dev/ is taken for a drive; /dev/shm is the one place there a test may write.
  if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm to make a drive node in";
  fs::path node = fs::path("/dev/shm") / ("tarvik-test-" + std::to_string(::getpid()));
  WriteFile(node, "");
  fs::permissions(node, fs::perms::none);
  const bool refused = tarvik::testing::HoldsAsUnprivilegedUser([&] {
    DiscReading reading = CdioDrive(node.string()).ReadDisc();
    return reading.error == MCIERR_DRIVE_ACCESS && !reading.present;
  });
  fs::remove(node);
  EXPECT_TRUE(refused);
  SetMediumProblem("you have no permission to read /dev/sr0");
  EXPECT_EQ(mciGetErrorString(MCIERR_DRIVE_ACCESS),
            "The drive cannot be opened: you have no permission to read /dev/sr0. Ask for your user to be "
            "added to the cdrom group, then log in again.");
}

TEST_F(DiscImageTest, AnImageThatAppearsGoesAndChangesIsNoticed) {
  UseDrive(TocPath());
  MCIDEVICEID id = OpenRead();
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT).second, 0u);

  UseImage(Tracks({150, 150}));
  ASSERT_TRUE(PollDrives());
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT).second, 1u);
  EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 2u);

  // Another disc behind the closed door: not ready once, so that the player reads it again.
  fs::remove(Home() / "disc.toc");
  UseImage(Tracks({75, 75, 75}), 2);
  fs::last_write_time(Home() / "disc.toc", fs::file_time_type::clock::now() + std::chrono::seconds(5));
  ASSERT_TRUE(PollDrives());
  EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
  EXPECT_EQ(Mode(id), MCI_MODE_STOP);
  EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 3u);

  fs::remove(Home() / "disc.toc");
  ASSERT_TRUE(PollDrives());
  EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT), std::make_pair(0u, 0u));
  EXPECT_EQ(Mode(id), MCI_MODE_NOT_READY);
}

TEST_F(DiscImageTest, TheDoorOfAnImageOpensAndClosesOnTheImageAsItIsThen) {
  UseImage(Tracks({150, 150}));
  MCIDEVICEID id = OpenRead();
  ASSERT_EQ(SetDoor(id, true), 0u);
  EXPECT_EQ(Mode(id), MCI_MODE_OPEN);
  UseImage(Tracks({75, 75, 75}), 2);
  ASSERT_TRUE(PollDrives());
  EXPECT_EQ(Mode(id), MCI_MODE_OPEN);  // an open door stays open
  ASSERT_EQ(SetDoor(id, false), 0u);
  ASSERT_TRUE(WaitForDrives());
  EXPECT_EQ(Mode(id), MCI_MODE_STOP);
  EXPECT_EQ(Status(id, MCI_STATUS_NUMBER_OF_TRACKS).second, 3u);
}

}  // namespace
}  // namespace tarvik::testing
