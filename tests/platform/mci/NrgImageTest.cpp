// SPDX-License-Identifier: GPL-3.0-or-later
// Nero images, sound and damaged: both forms of the description read as the disc they
// describe, and an image whose description does not fit the file is a disc that cannot be
// read, never a crash of the player (libcdio trusts the sizes it finds).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/mci/CdioDrive.h"
#include "platform/mci/ErrorTexts.h"
#include "platform/mci/NrgImage.h"
#include "platform/mci/NrgLayout.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;
using platform::mci::CdioDrive;
using platform::mci::DiscReading;

const std::vector<uint32_t> kTracks = {150, 225, 113};

using Writer = std::vector<int16_t> (*)(const fs::path&, const std::vector<uint32_t>&, int);

fs::path ImagePath() { return Home() / "disc.nrg"; }

void PutWord(std::string& image, size_t at, uint64_t value, int bytes = 4) {
  std::string word;
  PutBigEndian(word, value, bytes);
  image.replace(at, word.size(), word);
}

// Where the chunk of this name starts in an image (its name), searched from the end.
size_t ChunkAt(const std::string& image, const char* name) {
  size_t at = image.rfind(name);
  EXPECT_NE(at, std::string::npos) << name;
  return at;
}

struct Form {
  const char* name;
  Writer write;
  std::vector<uint32_t> starts;  // of the tracks of kTracks, as the form lays them out
  uint32_t leadOut;
};

class NrgFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(NrgFormTest, ReadsAsTheDiscItDescribes) {
  std::vector<int16_t> audio = GetParam().write(ImagePath(), kTracks, 3);
  EXPECT_EQ(platform::mci::NrgLayoutProblem(ImagePath().string()), std::nullopt);
  CdioDrive drive(ImagePath().string());
  DiscReading reading = drive.ReadDisc();
  ASSERT_TRUE(reading.present) << reading.problem;
  EXPECT_EQ(reading.toc.trackStarts, GetParam().starts);
  EXPECT_EQ(reading.toc.leadOut, GetParam().leadOut);
  std::vector<int16_t> sector(kFrame * 2);
  ASSERT_TRUE(drive.ReadAudioSector(static_cast<int32_t>(GetParam().starts[2] - 150), sector.data()));
  EXPECT_TRUE(sector == Slice(audio, 375, 376));  // the first frame of track 3
}

INSTANTIATE_TEST_SUITE_P(Forms, NrgFormTest,
                         ::testing::Values(
                             // Track at once: two seconds between the tracks.
                             Form{"TrackAtOnce", &WriteNrgImage, {150, 450, 825}, 938},
                             Form{"DiscAtOnce", &WriteNrg5Image, {150, 300, 525}, 638}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Damage {
  const char* name;
  Writer form;
  std::function<void(std::string&)> apply;
};

class NrgDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(NrgDamageTest, IsADiscThatCannotBeRead) {
  GetParam().form(ImagePath(), kTracks, 1);
  std::string image = ReadFile(ImagePath());
  GetParam().apply(image);
  WriteFile(ImagePath(), image);
  DiscReading reading = CdioDrive(ImagePath().string()).ReadDisc();
  EXPECT_FALSE(reading.present);
  EXPECT_EQ(reading.error, platform::mci::MCIERR_BAD_MEDIUM);
  EXPECT_NE(reading.problem.find("is damaged"), std::string::npos) << reading.problem;
}

constexpr size_t kDaoTrack = 8 + 22;  // the first track's entry, from the chunk's name
constexpr size_t kDaoEntry = 42;

INSTANTIATE_TEST_SUITE_P(
    Damages, NrgDamageTest,
    ::testing::Values(
        // The image the player crashed on: libcdio takes the length as it stands.
        Damage{"CueChunkLongerThanTheFile", &WriteNrg5Image,
               [](std::string& i) { PutWord(i, ChunkAt(i, "CUEX") + 4, 0xFFFFFFF0); }},
        Damage{"TrackChunkLongerThanTheFile", &WriteNrgImage,
               [](std::string& i) { PutWord(i, ChunkAt(i, "ETNF") + 4, 0x7FFFFFF0); }},
        Damage{"FooterPastTheEnd", &WriteNrg5Image,
               [](std::string& i) { PutWord(i, i.size() - 8, uint64_t{1} << 40, 8); }},
        Damage{"ShortFooterPastTheEnd", &WriteNrgImage,
               [](std::string& i) { PutWord(i, i.size() - 4, 0xFFFFFF00); }},
        Damage{"NoFooter", &WriteNrgImage, [](std::string& i) { i.replace(i.size() - 8, 4, "NERD"); }},
        Damage{"CutShort", &WriteNrg5Image, [](std::string& i) { i.resize(i.size() / 2); }},
        Damage{"Empty", &WriteNrgImage, [](std::string& i) { i.clear(); }},
        Damage{"NoEndChunk", &WriteNrg5Image,
               [](std::string& i) { i.replace(ChunkAt(i, "END!"), 4, "MORE"); }},
        Damage{"CueChunkOfHalfABlock", &WriteNrg5Image,
               [](std::string& i) { PutWord(i, ChunkAt(i, "CUEX") + 4, 4); }},
        Damage{"MoreDaoTracksThanEntries", &WriteNrg5Image,
               [](std::string& i) { i[ChunkAt(i, "DAOX") + 8 + 21] = 9; }},
        Damage{"DaoSectorSizeZero", &WriteNrg5Image,
               [](std::string& i) { PutWord(i, ChunkAt(i, "DAOX") + kDaoTrack + 12, 0, 2); }},
        Damage{"DaoTrackEndingPastTheSectors", &WriteNrg5Image,
               [](std::string& i) {
                 PutWord(i, ChunkAt(i, "DAOX") + kDaoTrack + kDaoEntry + 34, 1ull << 40, 8);
               }},
        Damage{"TrackEntryPastTheSectors", &WriteNrgImage,
               [](std::string& i) { PutWord(i, ChunkAt(i, "ETNF") + 8 + 20, 0xFFFFFF00); }},
        Damage{"SessionWordMissing", &WriteNrgImage,
               [](std::string& i) { PutWord(i, ChunkAt(i, "SINF") + 4, 0); }},
        // Another image the player crashed on: libcdio frees the CD-TEXT of an empty chunk twice.
        Damage{"EmptyCdTextChunk", &WriteNrgImage,
               [](std::string& i) { i.insert(ChunkAt(i, "END!"), std::string("CDTX\0\0\0\0", 8)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Bytes of the description changed at random, as a damaged download or a crafted file has
// them: whatever libcdio is given, it reads without taking the player down, and what it
// reads is a disc or a disc that cannot be read.
TEST(NrgMutationTest, NoChangedDescriptionTakesThePlayerDown) {
  constexpr int kImages = 300;
  std::mt19937 random(35);
  for (int run = 0; run < kImages; ++run) {
    Writer form = run % 2 ? &WriteNrg5Image : &WriteNrgImage;
    form(ImagePath(), kTracks, 1);
    std::string image = ReadFile(ImagePath());
    const size_t description = image.size() - (run % 2 ? 260 : 80);
    for (int change = 1 + static_cast<int>(random() % 4); change > 0; --change) {
      size_t at = description + random() % (image.size() - description);
      if (random() % 2 && at + 4 <= image.size())
        PutWord(image, at, random() % 3 ? random() : 0xFFFFFFF0u);
      else
        image[at] = static_cast<char>(random());
    }
    WriteFile(ImagePath(), image);
    DiscReading reading = CdioDrive(ImagePath().string()).ReadDisc();
    if (reading.present)
      EXPECT_FALSE(reading.toc.trackStarts.empty()) << run;
    else
      EXPECT_TRUE(reading.error == 0 || reading.error == platform::mci::MCIERR_BAD_MEDIUM) << run;
  }
}

}  // namespace
}  // namespace tarvik::testing
