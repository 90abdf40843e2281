// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/auxaudio/AuxAudio.h"

#include <memory>
#include <optional>

#include "platform/auxaudio/AlsaLineInput.h"
#include "platform/auxaudio/AuxDevice.h"
#include "platform/auxaudio/CdAudioDevice.h"

namespace platform::auxaudio {
namespace {

using DeviceList = std::vector<std::unique_ptr<AuxDevice>>;

// A device of the test mixer, looked up by number at every call, so that a test may change
// its mixer's devices at any time.
class TestDeviceView final : public AuxDevice {
 public:
  TestDeviceView(testing::TestMixer& mixer, unsigned number) : mixer_(mixer), number_(number) {}
  bool GetCaps(AUXCAPS& caps) override {
    if (Device().failCaps) return false;
    caps = Device().caps;
    return true;
  }
  bool GetVolume(uint32_t& word) override {
    if (Device().failRead) return false;
    word = Device().word;
    return true;
  }
  bool SetVolume(uint32_t word) override {
    if (Device().failWrite) return false;
    Device().word = word;
    Device().writes.push_back(word);
    return true;
  }

 private:
  testing::TestDevice& Device() { return mixer_[number_]; }
  testing::TestMixer& mixer_;
  unsigned number_;
};

std::optional<DeviceList> realDevices;
testing::TestMixer* testMixer = nullptr;
DeviceList testViews;

DeviceList OpenRealDevices() {
  DeviceList devices;
  devices.push_back(std::make_unique<CdAudioDevice>());
  if (auto lineInput = OpenAlsaLineInput()) devices.push_back(std::move(lineInput));
  return devices;
}

DeviceList& Devices() {
  if (testMixer) {
    while (testViews.size() < testMixer->devices().size())
      testViews.push_back(
          std::make_unique<TestDeviceView>(*testMixer, static_cast<unsigned>(testViews.size())));
    testViews.resize(testMixer->devices().size());
    return testViews;
  }
  if (!realDevices) realDevices = OpenRealDevices();
  return *realDevices;
}

AuxDevice* Device(unsigned number) {
  DeviceList& devices = Devices();
  return number < devices.size() ? devices[number].get() : nullptr;
}

}  // namespace

unsigned auxGetNumDevs() { return static_cast<unsigned>(Devices().size()); }

int auxGetDevCaps(unsigned number, AUXCAPS& caps) {
  AuxDevice* device = Device(number);
  if (!device) return MMSYSERR_BADDEVICEID;
  return device->GetCaps(caps) ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
}

int auxGetVolume(unsigned number, uint32_t& word) {
  AuxDevice* device = Device(number);
  if (!device) return MMSYSERR_BADDEVICEID;
  return device->GetVolume(word) ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
}

int auxSetVolume(unsigned number, uint32_t word) {
  AuxDevice* device = Device(number);
  if (!device) return MMSYSERR_BADDEVICEID;
  return device->SetVolume(word) ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
}

namespace testing {

TestMixer::TestMixer(std::vector<TestDevice> devices) : devices_(std::move(devices)) {
  testViews.clear();
  testMixer = this;
}

TestMixer::~TestMixer() {
  testMixer = nullptr;
  testViews.clear();
}

std::vector<TestDevice> StandardDevices(uint32_t cdWord, uint32_t auxWord) {
  TestDevice cd;
  cd.caps = {AUXCAPS_CDAUDIO, AUXCAPS_VOLUME, "CD Audio"};
  cd.word = cdWord;
  TestDevice aux;
  aux.caps = {AUXCAPS_AUXIN, AUXCAPS_VOLUME, "Aux Input"};
  aux.word = auxWord;
  return {cd, aux};
}

void ReopenDevices() { realDevices.reset(); }

}  // namespace testing

}  // namespace platform::auxaudio
