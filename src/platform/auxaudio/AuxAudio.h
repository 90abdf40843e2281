// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The auxiliary-audio devices: numbered sound sources whose loudness the player sets as one
// 32-bit volume word, the low 16 bits the left channel and the high 16 bits the right,
// 0 silent to 0xFFFF loudest.
//
// Device 0, "CD Audio", is the gain the player applies to the CD audio it plays (the word
// survives from one run to the next in SYSTEM.INI [Audio] "CdVolume"). Device 1, "Aux Input",
// is the line or aux playback control of the default ALSA mixer, listed only where the sound
// card has one.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::auxaudio {

// The volume word's two halves.
inline constexpr uint32_t kFullLevel = 0xFFFF;  // a channel at its loudest
inline constexpr int kRightChannelShift = 16;   // the right channel's level is the high half
inline constexpr uint32_t kFullVolumeWord = kFullLevel | kFullLevel << kRightChannelShift;

inline uint32_t LeftLevel(uint32_t word) { return word & kFullLevel; }
inline uint32_t RightLevel(uint32_t word) { return word >> kRightChannelShift; }
inline uint32_t VolumeWord(uint32_t left, uint32_t right) { return left | right << kRightChannelShift; }

// Kinds of device (wTechnology) and what they support (dwSupport).
inline constexpr uint16_t AUXCAPS_CDAUDIO = 1;
inline constexpr uint16_t AUXCAPS_AUXIN = 2;
inline constexpr uint32_t AUXCAPS_VOLUME = 1;

// Results.
inline constexpr int MMSYSERR_NOERROR = 0;
inline constexpr int MMSYSERR_ERROR = 1;        // the device refused or failed
inline constexpr int MMSYSERR_BADDEVICEID = 2;  // no device of that number

struct AUXCAPS {
  uint16_t wTechnology = 0;
  uint32_t dwSupport = 0;
  std::string name;
};

unsigned auxGetNumDevs();
int auxGetDevCaps(unsigned device, AUXCAPS& caps);
int auxGetVolume(unsigned device, uint32_t& word);
int auxSetVolume(unsigned device, uint32_t word);

namespace testing {

// One device of a test mixer.
struct TestDevice {
  AUXCAPS caps;
  uint32_t word = 0;
  bool failCaps = false;
  bool failRead = false;
  bool failWrite = false;        // every write fails and leaves the word as it was
  std::vector<uint32_t> writes;  // the words written, in order
};

// While it lives, its devices replace the real ones (device n is devices[n]).
class TestMixer {
 public:
  explicit TestMixer(std::vector<TestDevice> devices);
  ~TestMixer();
  TestMixer(const TestMixer&) = delete;
  TestMixer& operator=(const TestMixer&) = delete;

  TestDevice& operator[](unsigned device) { return devices_.at(device); }
  std::vector<TestDevice>& devices() { return devices_; }

 private:
  std::vector<TestDevice> devices_;
};

// A CD-audio and an aux-input device, both with volume, at the given words.
std::vector<TestDevice> StandardDevices(uint32_t cdWord = 0xFFFFFFFFu, uint32_t auxWord = 0xFFFFFFFFu);

// Drops the real device list, so that the next call opens the devices afresh, as at the next
// start of the program (SYSTEM.INI is read again, the mixer probed again).
void ReopenDevices();

}  // namespace testing

}  // namespace platform::auxaudio
