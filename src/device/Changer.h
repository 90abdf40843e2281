// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc changer: its slots and their CD-audio devices, the disc in the current slot, and
// every command the player sends to a device. It answers with results and tells its view
// what the user must see; it knows nothing of the panel or the play list.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "device/ChangerView.h"
#include "device/DeviceResult.h"
#include "device/MsfTime.h"
#include "device/Slots.h"
#include "device/TransportState.h"
#include "platform/mci/Mci.h"

namespace tarvik {

// A place on the disc in track time: a track and the time into it.
struct TrackTime {
  unsigned track = 0;
  device::MsfTime time;
  bool operator==(const TrackTime&) const = default;
};

// Where the current device is: the elapsed disc time, the track and the time inside it, and
// that track's length.
struct DrivePosition {
  device::MsfTime disc;
  TrackTime inTrack;
  device::MsfTime trackLength;
};

class Changer {
 public:
  Changer() = default;
  Changer(const Changer&) = delete;
  Changer& operator=(const Changer&) = delete;

  // The view hears what the user must see; none (nullptr) keeps it all unsaid.
  void Attach(ChangerView* view) { view_ = view; }

  // --- The changer ---
  int DriveCount() const { return driveCount_; }
  int FirstDriveIndex() const { return firstDriveIndex_; }
  int CurrentDisc() const { return currentDisc_; }
  int CurrentDevice() const { return currentDevice_; }
  // The device id of a slot; 0 (which no device has) outside the changer.
  int SlotDevice(int slot) const;
  bool IsOpen(int slot) const { return InChanger(slot) && deviceOpen_[static_cast<size_t>(slot)]; }
  int OpenDeviceCount() const { return openDeviceCount_; }
  int DiscsPresent() const { return discsPresent_; }
  // The slot's drive failed, and the user was told so.
  bool FailureTold(int slot) const { return InChanger(slot) && toldFailure_[static_cast<size_t>(slot)] != 0; }
  // While the engine moves the position itself (a selection, a search), or a reading runs
  // that may show a message (whose loop runs the tick): the drive's position is left unread.
  bool Busy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }

  // The CD-ROM drives and the index of the first one's letter (kNoDriveIndex for none).
  static void CountCdDrives(int& count, int& firstIndex);
  // Counts the drives as the inventory does, before it has run.
  void CountDrives();
  // Closes every slot's device and opens each again, finding the discs in them; the first
  // slot with a playable disc becomes current.
  void TakeInventory();
  // Takes into the inventory a disc that a drive reports after it (a drive still spinning up).
  void AdmitLateDiscs();
  // Counts the discs again: the open slots whose drives report one.
  void RecountDiscs();
  int CloseSlot(int slot);
  // Every slot's device, at the end of the run.
  void CloseAll();
  // The slot becomes current without its disc being read; the next status reading takes up
  // its device.
  void PointAt(int slot) { currentDisc_ = slot; }

  // Reads the disc in the current slot: opens its device when it is not open yet, checks that
  // a disc is in it and ready, and takes its start, track count and length.
  DeviceResult OpenDisc();
  // Stops the current device and makes the slot current.
  DeviceResult SelectDisc(int slot);
  // Reads the slot's disc again after its door moved.
  DeviceResult ReloadDisc(int slot);
  // Steps to the next (direction 1) or previous (0) slot that holds a disc; a slot without a
  // disc stays current, as the changer shows it.
  DeviceResult ChangeDisc(int direction);

  // --- The disc in the current slot ---
  TransportState Transport() const { return transport_; }
  void SetTransport(TransportState state) { transport_ = state; }
  unsigned FirstTrack() const { return firstTrack_; }
  unsigned TrackCount() const { return trackCount_; }
  device::MsfTime DiscLength() const { return discLength_; }
  // Discs need not begin with track 1: a track is on the disc when it lies between the first
  // track and the first plus the count less one.
  bool HasTrack(unsigned track) const;

  // --- Status ---
  // The current device's mode (MCI_MODE_...), which the transport state follows.
  int ReadMode();
  // 0 a disc, -2 none, -1 the drive cannot tell.
  int ReadMediaPresent(int slot);
  // Whether the slot's device is open and tells of a disc in it.
  bool SlotHoldsDisc(int slot);
  bool DoorIsOpen();
  // The slot's number of tracks; -1 when it cannot be read.
  int ReadTrackCount(int slot);
  // Where the slot's disc starts, packed TMSF; -1 when it cannot be read.
  int ReadStartPosition(int slot);
  // A data track holds no sound: the play orders pass over it. A device that cannot tell
  // has a sound track.
  bool IsDataTrack(int slot, unsigned track);
  // The current disc's length after its first track's start, packed MSF; -1 when the time
  // format cannot be set, -4 when the length cannot be read.
  int ReadDiscLength();
  // The current disc's length, kept for its record; nothing when it cannot be read.
  std::optional<device::MsfTime> MeasureDisc();

  // --- Positions ---
  // Where a track starts on the disc (absolute), or in track time.
  std::optional<device::MsfTime> TrackStart(unsigned track);
  std::optional<TrackTime> TrackStartInTrackTime(unsigned track);
  // The track's length from the table of contents; nothing when a reading fails or the
  // table runs backwards.
  std::optional<device::MsfTime> TrackLength(unsigned track);
  // Where the current device is now; nothing (and not ready) when it cannot tell.
  std::optional<DrivePosition> ReadPosition();

  // --- Transport ---
  // Plays from the place to the end of its track, or stops `stopAfter` seconds into it.
  // 0 playing, -2 the track is not on the disc, -1 the device refused or the track has no
  // length.
  int PlayTrack(TrackTime from, std::optional<int> stopAfter = std::nullopt);
  int Seek(TrackTime to);
  // Stops the device; a failure is reported as a disc to check.
  int Stop();
  // Stops what plays and holds still (the stop of STOP): false when the device refused, which
  // only "/debug" is told.
  bool EndPlay();
  // False when nothing played or the device refused.
  bool Pause();
  // Opens the door, or closes it when it is open; false (with a beep) when the drive refused.
  bool MoveDoor();

 private:
  static bool InChanger(int slot) { return slot >= 0 && slot < kSlotCount; }
  DeviceResult MakeSlotCurrent(int slot);
  bool OpenSlotDevice(int slot);
  DeviceResult ReadOpenedDisc(int slot);
  platform::mci::MCIERROR ReadElapsedDiscTime();
  void ShowFirstSoundTrack(int slot, TrackTime start);
  std::nullopt_t FailReading(std::string_view text);

  // Reports.
  void ShowDriverFailure(platform::mci::MCIERROR error, std::string_view debugText);
  void ForgetDriverFailure(int slot);
  void ShowDebugText(std::string_view text);
  void ShowDebugOrUserText(std::string_view text);
  DeviceResult FailQuery(platform::mci::MCIERROR error, std::string_view debugText);
  DeviceResult Answered(int slot, DeviceResult result);

  ChangerView* view_ = nullptr;
  int driveCount_ = 0;
  int firstDriveIndex_ = 0;
  std::array<int8_t, kSlotCount> deviceId_{};
  std::array<bool, kSlotCount> deviceOpen_{};
  int openDeviceCount_ = 0;
  int discsPresent_ = 0;
  // Per slot, whether the inventory found its drive open but without a playable disc (empty, or
  // still reading one): a disc it reports later joins the inventory.
  std::array<bool, kSlotCount> awaitingDisc_{};
  int currentDisc_ = 0;
  int currentDevice_ = 0;
  // Per slot, the driver error last told about (0 none): a drive that keeps failing the same
  // way is told about once, until its state changes.
  std::array<uint32_t, kSlotCount> toldFailure_{};
  bool busy_ = false;

  TransportState transport_ = TransportState::NotReady;
  unsigned firstTrack_ = 0;
  unsigned trackCount_ = 0;
  device::MsfTime discLength_;
};

}  // namespace tarvik
