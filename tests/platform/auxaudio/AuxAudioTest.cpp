// SPDX-License-Identifier: GPL-3.0-or-later
// The auxiliary-audio devices: the CD-audio gain kept across runs, the device numbering and
// its errors, and the tests' own mixer.

#include <gtest/gtest.h>

#include "platform/auxaudio/AuxAudio.h"
#include "platform/auxaudio/CdAudioDevice.h"
#include "platform/auxaudio/CdAudioGain.h"
#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::auxaudio;
namespace mixer_testing = platform::auxaudio::testing;
using tarvik::testing::Home;
using tarvik::testing::WriteFile;

// Reads the entry straight from the profile, past the device code, so a test can tell what was
// stored from what the gain holds. The default is empty, so a missing entry reads as "".
std::string KeptWord() {
  return platform::profile::GetPrivateProfileString("Audio", "CdVolume", "", "system.ini");
}

class CdAudioGainDeviceTest : public ::testing::Test {
 protected:
  // Reopening on both sides of a test keeps device state from passing between tests. It only drops
  // what is open: the kept word is loaded by a later aux call, which is why tests may still change
  // the gain or the file after this.
  void SetUp() override { mixer_testing::ReopenDevices(); }
  void TearDown() override { mixer_testing::ReopenDevices(); }
};

TEST_F(CdAudioGainDeviceTest, DeviceZeroIsTheCdAudioGainWithVolume) {
  ASSERT_GE(auxGetNumDevs(), 1u);
  AUXCAPS caps;
  ASSERT_EQ(auxGetDevCaps(0, caps), MMSYSERR_NOERROR);
  EXPECT_EQ(caps.wTechnology, AUXCAPS_CDAUDIO);
  // Masked, so further support bits do not fail the test.
  EXPECT_EQ(caps.dwSupport & AUXCAPS_VOLUME, AUXCAPS_VOLUME);
  EXPECT_EQ(caps.name, "CD Audio");
}

TEST_F(CdAudioGainDeviceTest, ADeviceOneIsTheAuxInputWithVolume) {
  if (auxGetNumDevs() < 2) GTEST_SKIP() << "this sound card has no line or aux control";
  AUXCAPS caps;
  ASSERT_EQ(auxGetDevCaps(1, caps), MMSYSERR_NOERROR);
  EXPECT_EQ(caps.wTechnology, AUXCAPS_AUXIN);
  EXPECT_EQ(caps.name, "Aux Input");
}

TEST_F(CdAudioGainDeviceTest, FullVolumeWhenNothingIsKept) {
  // Puts the gain off full first. Otherwise a gain that was already full would pass without the
  // device having set it on opening.
  SetCdVolumeWord(0x12341234);
  uint32_t word = 0;
  ASSERT_EQ(auxGetVolume(0, word), MMSYSERR_NOERROR);
  EXPECT_EQ(word, 0xFFFFFFFFu);
  EXPECT_EQ(CdVolumeWord(), 0xFFFFFFFFu);
}

TEST_F(CdAudioGainDeviceTest, AWordReachesTheGainAtOnceAndTheNextRun) {
  // The two halves differ, 0x80FF and 0x40FF, so swapping them or copying one over the other would
  // show.
  ASSERT_EQ(auxSetVolume(0, 0x80FF40FF), MMSYSERR_NOERROR);
  EXPECT_EQ(CdVolumeWord(), 0x80FF40FFu);
  EXPECT_EQ(KeptWord(), "0x80FF40FF");

  // Moves the gain away from the kept word, so the value read below can only have come back from
  // the profile.
  SetCdVolumeWord(0xFFFFFFFF);
  mixer_testing::ReopenDevices();  // as at the next start
  uint32_t word = 0;
  ASSERT_EQ(auxGetVolume(0, word), MMSYSERR_NOERROR);
  EXPECT_EQ(word, 0x80FF40FFu);
  EXPECT_EQ(CdVolumeWord(), 0x80FF40FFu);
}

TEST_F(CdAudioGainDeviceTest, AnUnreadableKeptWordGivesFullVolume) {
  WriteFile(Home() / "SYSTEM.INI", "[Audio]\nCdVolume=loud\n");
  uint32_t word = 0;
  ASSERT_EQ(auxGetVolume(0, word), MMSYSERR_NOERROR);
  EXPECT_EQ(word, 0xFFFFFFFFu);
}

TEST_F(CdAudioGainDeviceTest, AFileThatCannotBeWrittenStillChangesTheGain) {
  // Every write fails while this is set. The checks up to the reset are EXPECTs, which carry on
  // after a failure, so the fault cannot leak into later tests.
  platform::profile::testing::SetWriteFault([](auto) { return true; });
  EXPECT_EQ(auxSetVolume(0, 0x00FF00FF), MMSYSERR_NOERROR);
  EXPECT_EQ(CdVolumeWord(), 0x00FF00FFu);
  platform::profile::testing::SetWriteFault(nullptr);
  EXPECT_EQ(KeptWord(), "");
  // The next change tries the file again, even with the same word.
  EXPECT_EQ(auxSetVolume(0, 0x00FF00FF), MMSYSERR_NOERROR);
  EXPECT_EQ(KeptWord(), "0x00FF00FF");
}

TEST_F(CdAudioGainDeviceTest, NumbersPastTheLastDeviceAreRefused) {
  // Numbering starts at 0, so the count itself is the first number refused.
  unsigned count = auxGetNumDevs();
  AUXCAPS caps;
  uint32_t word = 0;
  EXPECT_EQ(auxGetDevCaps(count, caps), MMSYSERR_BADDEVICEID);
  EXPECT_EQ(auxGetVolume(count, word), MMSYSERR_BADDEVICEID);
  EXPECT_EQ(auxSetVolume(0xFFFF, word), MMSYSERR_BADDEVICEID);
}

TEST(VolumeWordText, ParsesHexadecimalAndDecimalOnly) {
  struct Case {
    const char* text;
    std::optional<uint32_t> word;
  };
  // The whole text must be a number that fits 32 bits: 4294967295 is the largest, 0x1FFFFFFFF
  // needs 33 bits, and the space after 12 spoils it. A prefix without digits and a minus sign are
  // refused too, not read as 0 or wrapped.
  const Case cases[] = {
      {"0xFFFFFFFF", 0xFFFFFFFFu}, {"0x00ff00ff", 0x00FF00FFu},
      {"4294967295", 0xFFFFFFFFu}, {"0", 0u},
      {"", std::nullopt},          {"0x", std::nullopt},
      {"loud", std::nullopt},      {"0x1FFFFFFFF", std::nullopt},
      {"12 ", std::nullopt},       {"-1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseVolumeWord(c.text), c.word) << c.text;
}

TEST(TestMixer, ReplacesTheDevicesRecordsWritesAndFailsOnRequest) {
  mixer_testing::TestMixer mixer(mixer_testing::StandardDevices(0x11111111, 0x22222222));
  ASSERT_EQ(auxGetNumDevs(), 2u);
  uint32_t word = 0;
  ASSERT_EQ(auxGetVolume(1, word), MMSYSERR_NOERROR);
  EXPECT_EQ(word, 0x22222222u);
  EXPECT_EQ(auxSetVolume(0, 0x00FF00FF), MMSYSERR_NOERROR);
  // The starting word 0x11111111 is not in the list: only words set through the aux calls are
  // recorded.
  EXPECT_EQ(mixer[0].writes, std::vector<uint32_t>{0x00FF00FF});

  mixer[0].failWrite = true;
  EXPECT_EQ(auxSetVolume(0, 0x12345678), MMSYSERR_ERROR);
  // A failed write leaves the word of the last good one. The fail flags belong to one device each,
  // so device 1 still works here.
  EXPECT_EQ(mixer[0].word, 0x00FF00FFu);
  mixer[1].failRead = true;
  EXPECT_EQ(auxGetVolume(1, word), MMSYSERR_ERROR);
  mixer[1].failCaps = true;
  AUXCAPS caps;
  EXPECT_EQ(auxGetDevCaps(1, caps), MMSYSERR_ERROR);

  // Comes last, because mixer[0] and mixer[1] no longer exist afterwards.
  mixer.devices().clear();
  EXPECT_EQ(auxGetNumDevs(), 0u);
}

}  // namespace
