// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/MciDriver.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/mci/MciTesting.h"
#include "platform/system/Clock.h"
#include "platform/system/LetterCase.h"

namespace platform::mci {
namespace {

// Device ids are small positive numbers, as the player keeps them in a signed byte.
constexpr MCIDEVICEID kFirstDeviceId = 1;
constexpr MCIDEVICEID kLastDeviceId = 127;
// In real time the pump hands audio to the output this often: well inside what the sound
// output keeps queued (a second), and seldom enough that a playing player wakes only twice more
// a second. The window's tick catches the devices up five times a second anyway; the pump is
// what keeps the sound going while the window's thread is held up.
constexpr auto kPumpPeriod = std::chrono::milliseconds(500);
// Stopped or paused this long, the output lets its stream go and the pump sleeps until a
// device plays again: an idle player costs only its tick. Short stops (between two tracks, a
// quick pause) keep the stream, so the music comes back at once.
constexpr auto kRestAfter = std::chrono::seconds(3);

struct OpenId {
  int slot = 0;
  char letter = 'D';
};

struct Failure {
  int slot;
  uint32_t command;
  MCIERROR error;
  int times;
};

class Driver {
 public:
  ~Driver() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (pump_.joinable()) pump_.join();
  }

  MCIERROR Send(MCIDEVICEID id, uint32_t command, uint32_t flags, void* params) {
    std::lock_guard lock(mutex_);
    testing::TrafficEntry entry = Describe(id, command, flags, params);
    MCIERROR result = Injected(SlotOf(id, command, params), command);
    if (!result) result = Execute(id, command, flags, params);
    if (!recording_) return result;
    entry.result = result;
    if (!result && params && (command == MCI_STATUS || command == MCI_GETDEVCAPS))
      entry.reply = command == MCI_STATUS ? static_cast<MCI_STATUS_PARMS*>(params)->dwReturn
                                          : static_cast<MCI_GETDEVCAPS_PARMS*>(params)->dwReturn;
    traffic_.push_back(entry);
    return result;
  }

  void WithDevice(char letter, const std::function<void(CdAudioDevice&, SoundOutput&)>& f) {
    std::lock_guard lock(mutex_);
    f(DeviceOf(letter), Output());
  }

  void StartReadingDrives() {
    std::lock_guard lock(mutex_);
    for (const sys::CdDrive& drive : sys::CdDrives())
      if (ReadByDriveThread(drive)) DeviceOf(drive.letter);
  }

  void ForEachWorker(const std::function<void(DriveWorker&)>& f) {
    std::lock_guard lock(mutex_);
    for (auto& [letter, device] : devices_)
      if (DriveWorker* worker = device->Worker()) f(*worker);
  }

  void ForgetAll() {
    std::lock_guard lock(mutex_);
    ids_.clear();
    devices_.clear();
    output_.reset();
  }

  void Fail(int slot, uint32_t command, MCIERROR error, int times) {
    std::lock_guard lock(mutex_);
    failures_.push_back({slot, command, error, times});
  }
  void ClearFailures() {
    std::lock_guard lock(mutex_);
    failures_.clear();
  }
  const std::vector<testing::TrafficEntry>& Traffic() { return traffic_; }
  void ClearTraffic(bool keepRecording) {
    std::lock_guard lock(mutex_);
    traffic_.clear();
    recording_ = keepRecording;
  }

 private:
  MCIERROR Execute(MCIDEVICEID id, uint32_t command, uint32_t flags, void* params) {
    if (command == MCI_OPEN) return Open(flags, static_cast<MCI_OPEN_PARMS*>(params));
    auto open = ids_.find(id);
    if (open == ids_.end()) return MCIERR_INVALID_DEVICE_ID;
    char letter = open->second.letter;
    if (command == MCI_CLOSE) {
      ids_.erase(open);
      bool stillOpen =
          std::any_of(ids_.begin(), ids_.end(), [&](const auto& e) { return e.second.letter == letter; });
      if (!stillOpen) DeviceOf(letter).Halt(Output());
      return 0;
    }
    CdAudioDevice& device = DeviceOf(letter);
    // The sound path plays one drive at a time, as a changer has one laser.
    if (command == MCI_PLAY)
      for (auto& [other, otherDevice] : devices_)
        if (other != letter) otherDevice->Halt(Output());
    MCIERROR result = device.Command(command, flags, params, Output());
    if (device.Playing()) StartPump();
    return result;
  }

  MCIERROR Open(uint32_t flags, MCI_OPEN_PARMS* parms) {
    if (!parms || !(flags & MCI_OPEN_TYPE) || !parms->lpstrDeviceType) return MCIERR_MISSING_PARAMETER;
    std::optional<int> slot = SlotOfType(parms->lpstrDeviceType);
    if (!slot) return MCIERR_INVALID_DEVICE_NAME;
    std::vector<sys::CdDrive> drives = sys::CdDrives();
    if (*slot >= static_cast<int>(drives.size())) return MCIERR_INVALID_DEVICE_NAME;
    MCIDEVICEID id = kFirstDeviceId;
    while (ids_.count(id)) ++id;
    if (id > kLastDeviceId) return MCIERR_OUT_OF_MEMORY;
    char letter = drives[static_cast<size_t>(*slot)].letter;
    DeviceOf(letter);
    ids_[id] = {*slot, letter};
    parms->wDeviceID = id;
    return 0;
  }

  // "cdaudio" is the first drive's device, "cdaudio0" to "cdaudio5" those of the slots.
  static std::optional<int> SlotOfType(std::string_view type) {
    const std::string name = sys::ToLower(type);
    if (name == kCdAudioType) return 0;
    const size_t digit = kCdAudioType.size();
    if (name.size() == digit + 1 && name.starts_with(kCdAudioType) && name[digit] >= '0' &&
        name[digit] < '0' + kCdAudioSlots)
      return name[digit] - '0';
    return std::nullopt;
  }

  std::optional<int> SlotOf(MCIDEVICEID id, uint32_t command, void* params) const {
    if (command == MCI_OPEN) {
      auto* parms = static_cast<MCI_OPEN_PARMS*>(params);
      return parms && parms->lpstrDeviceType ? SlotOfType(parms->lpstrDeviceType) : std::nullopt;
    }
    auto open = ids_.find(id);
    if (open == ids_.end()) return std::nullopt;
    return open->second.slot;
  }

  MCIERROR Injected(std::optional<int> slot, uint32_t command) {
    if (!slot) return 0;
    for (Failure& failure : failures_) {
      if (failure.slot != *slot || (failure.command && failure.command != command) || !failure.times)
        continue;
      if (failure.times > 0) --failure.times;
      return failure.error;
    }
    return 0;
  }

  static testing::TrafficEntry Describe(MCIDEVICEID id, uint32_t command, uint32_t flags,
                                        const void* params) {
    testing::TrafficEntry entry;
    entry.device = id;
    entry.command = command;
    entry.flags = flags;
    if (!params) return entry;
    switch (command) {
      case MCI_STATUS: {
        auto* p = static_cast<const MCI_STATUS_PARMS*>(params);
        entry.item = p->dwItem;
        entry.track = p->dwTrack;
        break;
      }
      case MCI_GETDEVCAPS: entry.item = static_cast<const MCI_GETDEVCAPS_PARMS*>(params)->dwItem; break;
      case MCI_PLAY: {
        auto* p = static_cast<const MCI_PLAY_PARMS*>(params);
        entry.from = p->dwFrom;
        entry.to = p->dwTo;
        break;
      }
      case MCI_SEEK: entry.to = static_cast<const MCI_SEEK_PARMS*>(params)->dwTo; break;
      case MCI_SET: entry.timeFormat = static_cast<const MCI_SET_PARMS*>(params)->dwTimeFormat; break;
      default: break;
    }
    return entry;
  }

  CdAudioDevice& DeviceOf(char letter) {
    std::unique_ptr<CdAudioDevice>& device = devices_[letter];
    if (!device) device = std::make_unique<CdAudioDevice>(letter);
    return *device;
  }

  SoundOutput& Output() {
    if (!output_) output_ = OpenSoundOutput([this] { wake_.notify_all(); });
    return *output_;
  }

  // Virtual time moves only when a test moves it, so then the devices catch up when asked;
  // in real time the pump keeps the sound flowing between the window's commands. Silence
  // needs no pump: the devices catch up with the clock whenever they are asked.
  void StartPump() {
    if (pumpAsleep_) wake_.notify_all();
    if (pump_.joinable() || !dynamic_cast<sys::SystemClock*>(&sys::CurrentClock()) || Output().NeverHears())
      return;
    pump_ = std::thread([this] { Pump(); });
  }

  void Pump() {
    std::unique_lock lock(mutex_);
    auto lastPlayed = std::chrono::steady_clock::now();
    while (!stopping_) {
      bool playing = false;
      for (auto& [letter, device] : devices_) {
        device->CatchUp(Output());
        playing = playing || device->Playing();
      }
      if (playing) {
        lastPlayed = std::chrono::steady_clock::now();
        wake_.wait_for(lock, kPumpPeriod);
      } else if (std::chrono::steady_clock::now() - lastPlayed < kRestAfter) {
        wake_.wait_until(lock, lastPlayed + kRestAfter);
      } else {
        if (output_) output_->Rest();
        pumpAsleep_ = true;
        wake_.wait(lock, [this] { return stopping_ || AnyPlaying(); });
        pumpAsleep_ = false;
      }
    }
  }

  bool AnyPlaying() const {
    return std::any_of(devices_.begin(), devices_.end(), [](const auto& e) { return e.second->Playing(); });
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread pump_;
  bool stopping_ = false;
  bool pumpAsleep_ = false;  // resting until a device plays again
  std::unique_ptr<SoundOutput> output_;
  std::map<char, std::unique_ptr<CdAudioDevice>> devices_;
  std::map<MCIDEVICEID, OpenId> ids_;
  std::vector<Failure> failures_;
  std::vector<testing::TrafficEntry> traffic_;
  // The program never looks at its own traffic, and a record of every command would grow
  // for as long as it plays: the record is kept from the first use of the test interface.
  bool recording_ = false;
};

Driver& TheDriver() {
  static Driver driver;
  return driver;
}

}  // namespace

MCIERROR mciSendCommand(MCIDEVICEID device, uint32_t command, uint32_t flags, void* params) {
  return TheDriver().Send(device, command, flags, params);
}

void WithDriveDevice(char letter, const std::function<void(CdAudioDevice&, SoundOutput&)>& f) {
  TheDriver().WithDevice(letter, f);
}

void ForEachDriveWorker(const std::function<void(DriveWorker&)>& f) { TheDriver().ForEachWorker(f); }

void StartReadingDrives() { TheDriver().StartReadingDrives(); }

void ForgetAllDevices() { TheDriver().ForgetAll(); }

namespace testing {
void FailCommand(int slot, uint32_t command, MCIERROR error, int times) {
  TheDriver().Fail(slot, command, error, times);
}
void ClearFailures() { TheDriver().ClearFailures(); }
const std::vector<TrafficEntry>& Traffic() { return TheDriver().Traffic(); }
void ClearTraffic() { TheDriver().ClearTraffic(true); }
void StopRecordingTraffic() { TheDriver().ClearTraffic(false); }
}  // namespace testing

}  // namespace platform::mci
