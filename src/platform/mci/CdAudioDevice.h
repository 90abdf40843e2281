// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CD-audio device of one drive: its door, the medium in it and its transport. Playing
// is digital: the device reads the disc's audio and hands it to the sound output at the pace
// of the clock in force, so its position is the position of the samples that have been
// heard. It catches up whenever it is asked anything (and a pump calls it in real time),
// which makes it advance exactly with a virtual clock.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/mci/Mci.h"
#include "platform/mci/Media.h"
#include "platform/mci/SoundOutput.h"

namespace platform::mci {

class CdAudioDevice {
 public:
  // Reads the medium of the drive with this letter, as the drive table has it now.
  explicit CdAudioDevice(char letter);

  // Every command but open and close. params is the command's parameter block.
  MCIERROR Command(uint32_t command, uint32_t flags, void* params, SoundOutput& output);
  // Hands the output the audio due by now; stops by itself at the end of the play.
  void CatchUp(SoundOutput& output);
  bool Playing() const { return transport_ == Transport::Playing; }
  // Stops playing at once (the last id closed, or another drive starts to play).
  void Halt(SoundOutput& output);

  // The door moved by the drive's own button, or the disc changed behind a closed door.
  MCIERROR SetDoor(bool open, SoundOutput& output);
  void ReadMediumAgain(SoundOutput& output);
  // The texts the disc in it carries (a real disc's CD-TEXT), or none.
  MediumTexts Texts(SoundOutput& output);
  // The table of contents of the disc in it, or none when it holds no disc.
  std::optional<DiscToc> DiscContents(SoundOutput& output);
  // The thread of a drive read through libcdio; none for the media read on the spot.
  DriveWorker* Worker() { return worker_.get(); }

 private:
  enum class Transport { Stopped, Playing, Paused };

  MCIERROR Status(uint32_t flags, MCI_STATUS_PARMS& parms);
  MCIERROR Set(uint32_t flags, const MCI_SET_PARMS& parms, SoundOutput& output);
  MCIERROR Play(uint32_t flags, const MCI_PLAY_PARMS* parms, SoundOutput& output);
  MCIERROR Seek(uint32_t flags, const MCI_SEEK_PARMS* parms, SoundOutput& output);
  // Why a command that needs a disc cannot run now, or 0.
  MCIERROR DiscError() const;
  // A position given in the current time format as an absolute frame, or an error.
  MCIERROR ToFrame(uint32_t packed, uint32_t& frame) const;
  uint32_t FromFrame(uint32_t frame) const;
  uint32_t PositionFrame() const;
  // Reads the medium the drive table names now: on the spot, or by the drive's thread.
  void TakeMedium();
  bool ThreadReadsTheDrivesMedium() const;
  // Takes over what the drive's thread learned since the last command.
  void FollowDrive();
  // A play that ends early takes back from the output what was handed over and not played,
  // so the position is the last sample played and a later play goes on from the next one.
  void TakeBackUnplayed(SoundOutput& output);
  const DiscToc& Toc() const { return medium_.source->Toc(); }

  char letter_;
  bool doorOpen_ = false;
  Medium medium_;
  std::unique_ptr<DriveWorker> worker_;
  std::string workerMedium_;  // the device or image the thread reads
  uint64_t followedGeneration_ = 0;
  bool changeToReport_ = false;  // one disc took the place of another behind a closed door
  uint32_t timeFormat_ = MCI_FORMAT_MSF;
  Transport transport_ = Transport::Stopped;
  uint64_t positionSample_ = 0;  // where the next sample to be heard lies on the disc
  uint64_t handedSample_ = 0;    // the next sample to hand to the output, ahead while it queues
  std::vector<int16_t> chunk_;   // the audio on its way to the output, kept to save allocations
  uint64_t endSample_ = 0;       // where the play in progress stops
  uint64_t playStartSample_ = 0;
  int64_t playStartMicros_ = 0;
};

}  // namespace platform::mci
