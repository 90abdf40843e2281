// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/CdAudioDevice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/auxaudio/AuxAudio.h"
#include "platform/auxaudio/CdAudioGain.h"
#include "platform/mci/ErrorTexts.h"
#include "platform/system/Clock.h"

namespace platform::mci {
namespace {

constexpr size_t kChunkSamples = kSamplesPerFrame * 10;  // audio handed over in pieces of 1/7.5 s

sys::CdDrive DriveEntry(char letter) {
  for (const sys::CdDrive& drive : sys::CdDrives())
    if (drive.letter == letter) return drive;
  sys::CdDrive gone;  // no longer in the table: a drive with nothing in it
  gone.letter = letter;
  return gone;
}

// The CD-audio volume as a gain per channel; full volume leaves the samples untouched.
void ApplyVolume(int16_t* samples, size_t count) {
  uint32_t word = auxaudio::CdVolumeWord();
  uint32_t levels[2] = {auxaudio::ChannelGain(auxaudio::LeftLevel(word)),
                        auxaudio::ChannelGain(auxaudio::RightLevel(word))};
  if (word == auxaudio::kFullVolumeWord) return;
  for (size_t i = 0; i < count * kChannels; ++i)
    samples[i] = static_cast<int16_t>(int32_t{samples[i]} * static_cast<int32_t>(levels[i % 2]) /
                                      static_cast<int32_t>(auxaudio::kFullLevel));
}

}  // namespace

CdAudioDevice::CdAudioDevice(char letter) : letter_(letter) { TakeMedium(); }

void CdAudioDevice::TakeMedium() {
  sys::CdDrive entry = DriveEntry(letter_);
  worker_.reset();
  medium_ = Medium{};
  if (ReadByDriveThread(entry)) {
    worker_ = std::make_unique<DriveWorker>(OpenDriveBackEnd(entry));
    workerMedium_ = entry.medium;
    followedGeneration_ = worker_->View().generation;  // still reading: nothing in it yet
  } else {
    medium_ = LoadMedium(entry);
  }
  positionSample_ = handedSample_ = medium_.source ? uint64_t{Toc().DiscStart()} * kSamplesPerFrame : 0;
}

bool CdAudioDevice::ThreadReadsTheDrivesMedium() const {
  sys::CdDrive entry = DriveEntry(letter_);
  return worker_ && ReadByDriveThread(entry) && entry.medium == workerMedium_;
}

void CdAudioDevice::FollowDrive() {
  if (!worker_) return;
  DriveView view = worker_->View();
  if (view.generation == followedGeneration_) return;
  followedGeneration_ = view.generation;
  bool hadDisc = medium_.source != nullptr;
  transport_ = Transport::Stopped;
  doorOpen_ = view.trayOpen;
  medium_ = MediumOf(*worker_, view);
  positionSample_ = handedSample_ = medium_.source ? uint64_t{Toc().DiscStart()} * kSamplesPerFrame : 0;
  changeToReport_ = hadDisc && medium_.source;
}

MediumTexts CdAudioDevice::Texts(SoundOutput& output) {
  FollowDrive();
  CatchUp(output);
  return medium_.source ? medium_.source->Texts() : MediumTexts{};
}

std::optional<DiscToc> CdAudioDevice::DiscContents(SoundOutput& output) {
  FollowDrive();
  CatchUp(output);
  if (!medium_.source || doorOpen_) return std::nullopt;
  return Toc();
}

MCIERROR CdAudioDevice::Command(uint32_t command, uint32_t flags, void* params, SoundOutput& output) {
  FollowDrive();
  CatchUp(output);
  switch (command) {
    case MCI_STATUS:
      if (!params) return MCIERR_MISSING_PARAMETER;
      return Status(flags, *static_cast<MCI_STATUS_PARMS*>(params));
    case MCI_SET:
      if (!params) return MCIERR_MISSING_PARAMETER;
      return Set(flags, *static_cast<const MCI_SET_PARMS*>(params), output);
    case MCI_GETDEVCAPS: {
      if (!params || !(flags & MCI_GETDEVCAPS_ITEM)) return MCIERR_MISSING_PARAMETER;
      auto& caps = *static_cast<MCI_GETDEVCAPS_PARMS*>(params);
      if (caps.dwItem != MCI_GETDEVCAPS_CAN_PLAY) return MCIERR_UNSUPPORTED_FUNCTION;
      caps.dwReturn = 1;
      return 0;
    }
    case MCI_PLAY: return Play(flags, static_cast<const MCI_PLAY_PARMS*>(params), output);
    case MCI_SEEK: return Seek(flags, static_cast<const MCI_SEEK_PARMS*>(params), output);
    case MCI_STOP:
    case MCI_PAUSE: {
      if (MCIERROR error = DiscError()) return error;
      TakeBackUnplayed(output);
      if (command == MCI_STOP)
        transport_ = Transport::Stopped;
      else if (transport_ == Transport::Playing)
        transport_ = Transport::Paused;
      return 0;
    }
    default: return MCIERR_UNRECOGNIZED_COMMAND;
  }
}

MCIERROR CdAudioDevice::Status(uint32_t flags, MCI_STATUS_PARMS& parms) {
  if (!(flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
  if ((flags & MCI_TRACK) && (flags & MCI_STATUS_START)) return MCIERR_FLAGS_NOT_COMPATIBLE;
  switch (parms.dwItem) {
    case MCI_STATUS_MODE:
      if (doorOpen_) parms.dwReturn = MCI_MODE_OPEN;
      // While a drive takes a new disc in it is not ready, and so the player reads it afresh.
      else if (std::exchange(changeToReport_, false))
        parms.dwReturn = MCI_MODE_NOT_READY;
      else if (!medium_.source)
        parms.dwReturn = MCI_MODE_NOT_READY;
      else if (transport_ == Transport::Playing)
        parms.dwReturn = MCI_MODE_PLAY;
      else if (transport_ == Transport::Paused)
        parms.dwReturn = MCI_MODE_PAUSE;
      else
        parms.dwReturn = MCI_MODE_STOP;
      return 0;
    case MCI_STATUS_MEDIA_PRESENT:
      if (!doorOpen_ && medium_.error) return DiscError();
      parms.dwReturn = !doorOpen_ && medium_.source ? 1 : 0;
      return 0;
    case MCI_STATUS_NUMBER_OF_TRACKS:
      if (MCIERROR error = DiscError()) return error;
      parms.dwReturn = static_cast<uint32_t>(Toc().TrackCount());
      return 0;
    case MCI_STATUS_LENGTH:
      if (MCIERROR error = DiscError()) return error;
      if (flags & MCI_TRACK) {
        if (!Toc().HasTrack(parms.dwTrack)) return MCIERR_OUTOFRANGE;
        parms.dwReturn = FramesToMsf(Toc().TrackLength(parms.dwTrack));
      } else {
        parms.dwReturn = FramesToMsf(Toc().DiscLength());
      }
      return 0;
    case MCI_STATUS_POSITION:
      if (MCIERROR error = DiscError()) return error;
      if (flags & MCI_TRACK) {
        if (!Toc().HasTrack(parms.dwTrack)) return MCIERR_OUTOFRANGE;
        parms.dwReturn = FromFrame(Toc().TrackStart(parms.dwTrack));
      } else if (flags & MCI_STATUS_START) {
        parms.dwReturn = FromFrame(Toc().DiscStart());
      } else {
        parms.dwReturn = FromFrame(PositionFrame());
      }
      return 0;
    case MCI_CDA_STATUS_TYPE_TRACK:
      if (MCIERROR error = DiscError()) return error;
      if (!(flags & MCI_TRACK)) return MCIERR_MISSING_PARAMETER;
      if (!Toc().HasTrack(parms.dwTrack)) return MCIERR_OUTOFRANGE;
      parms.dwReturn = Toc().IsAudio(parms.dwTrack) ? MCI_CDA_TRACK_AUDIO : MCI_CDA_TRACK_OTHER;
      return 0;
    default: return MCIERR_UNSUPPORTED_FUNCTION;
  }
}

MCIERROR CdAudioDevice::Set(uint32_t flags, const MCI_SET_PARMS& parms, SoundOutput& output) {
  bool open = flags & MCI_SET_DOOR_OPEN, closed = flags & MCI_SET_DOOR_CLOSED;
  bool format = flags & MCI_SET_TIME_FORMAT;
  if (open && closed) return MCIERR_FLAGS_NOT_COMPATIBLE;
  if (!open && !closed && !format) return MCIERR_MISSING_PARAMETER;
  if (format) {
    if (parms.dwTimeFormat != MCI_FORMAT_MSF && parms.dwTimeFormat != MCI_FORMAT_TMSF)
      return MCIERR_BAD_TIME_FORMAT;
    timeFormat_ = parms.dwTimeFormat;
  }
  if (open || closed) return SetDoor(open, output);
  return 0;
}

MCIERROR CdAudioDevice::Play(uint32_t flags, const MCI_PLAY_PARMS* parms, SoundOutput& output) {
  if ((flags & (MCI_FROM | MCI_TO)) && !parms) return MCIERR_MISSING_PARAMETER;
  if (MCIERROR error = DiscError()) return error;
  uint32_t from = PositionFrame(), to = Toc().leadOut;
  if (flags & MCI_FROM)
    if (MCIERROR error = ToFrame(parms->dwFrom, from)) return error;
  if (flags & MCI_TO)
    if (MCIERROR error = ToFrame(parms->dwTo, to)) return error;
  if (to < from) return MCIERR_OUTOFRANGE;
  TakeBackUnplayed(output);
  // Without a start the play goes on from the very sample where it paused or stopped.
  if (flags & MCI_FROM) positionSample_ = handedSample_ = uint64_t{from} * kSamplesPerFrame;
  medium_.source->PrepareToRead(positionSample_);
  endSample_ = std::max(positionSample_, uint64_t{to} * kSamplesPerFrame);
  playStartSample_ = positionSample_;
  playStartMicros_ = sys::CurrentClock().NowMicros();
  transport_ = Transport::Playing;
  CatchUp(output);
  return 0;
}

MCIERROR CdAudioDevice::Seek(uint32_t flags, const MCI_SEEK_PARMS* parms, SoundOutput& output) {
  if (!(flags & MCI_TO) || !parms) return MCIERR_MISSING_PARAMETER;
  if (MCIERROR error = DiscError()) return error;
  uint32_t to = 0;
  if (MCIERROR error = ToFrame(parms->dwTo, to)) return error;
  TakeBackUnplayed(output);
  transport_ = Transport::Stopped;
  positionSample_ = handedSample_ = uint64_t{to} * kSamplesPerFrame;
  medium_.source->PrepareToRead(positionSample_);
  return 0;
}

void CdAudioDevice::CatchUp(SoundOutput& output) {
  if (transport_ != Transport::Playing) return;
  int64_t now = sys::CurrentClock().NowMicros();
  int64_t elapsed = std::max<int64_t>(0, now - playStartMicros_);
  uint64_t dueByClock = std::min(
      endSample_, playStartSample_ + static_cast<uint64_t>(elapsed) * kSampleRate / sys::kMicrosPerSecond);
  uint64_t wanted = std::min<uint64_t>(endSample_ - handedSample_,
                                       output.Accepts(dueByClock - std::min(dueByClock, handedSample_)));
  if (output.HearsNothing()) {  // silence: the time passes, nothing needs to be read
    handedSample_ += wanted;
    wanted = 0;
  }
  while (wanted > 0) {
    size_t count = static_cast<size_t>(std::min<uint64_t>(kChunkSamples, wanted));
    chunk_.resize(count * kChannels);  // the medium writes every sample it says it read
    count = medium_.source->ReadAvailable(handedSample_, count, chunk_.data());
    if (count == 0) {
      // The drive has not read that far yet (spinning up, retrying a scratch): what is heard
      // waits for it, and the play goes on from here once it has.
      playStartSample_ = handedSample_;
      playStartMicros_ = now;
      break;
    }
    ApplyVolume(chunk_.data(), count);
    output.Write(chunk_.data(), count);
    handedSample_ += count;
    wanted -= count;
  }
  positionSample_ = handedSample_ - output.Queued();
  if (positionSample_ >= endSample_) transport_ = Transport::Stopped;
}

void CdAudioDevice::TakeBackUnplayed(SoundOutput& output) {
  if (transport_ == Transport::Playing) handedSample_ -= output.Discard();
  positionSample_ = handedSample_;
}

void CdAudioDevice::Halt(SoundOutput& output) {
  CatchUp(output);
  TakeBackUnplayed(output);
  if (transport_ == Transport::Playing) transport_ = Transport::Stopped;
}

MCIERROR CdAudioDevice::SetDoor(bool open, SoundOutput& output) {
  CatchUp(output);
  TakeBackUnplayed(output);
  transport_ = Transport::Stopped;
  medium_ = Medium{};
  // The drive's thread moves a real tray; a door closed on another medium than the thread
  // reads (the drive's line was changed meanwhile) reads that one instead.
  if (worker_ && (open || ThreadReadsTheDrivesMedium())) {
    worker_->MoveTray(open);
    FollowDrive();
    return 0;
  }
  doorOpen_ = open;
  if (!open) ReadMediumAgain(output);
  return 0;
}

void CdAudioDevice::ReadMediumAgain(SoundOutput& output) {
  CatchUp(output);
  TakeBackUnplayed(output);
  transport_ = Transport::Stopped;
  if (doorOpen_) return;  // read when the door closes
  TakeMedium();
}

MCIERROR CdAudioDevice::DiscError() const {
  if (doorOpen_) return MCIERR_DEVICE_NOT_READY;
  if (medium_.source) return 0;
  if (!medium_.error) return MCIERR_HARDWARE_NO_MEDIA;
  SetMediumProblem(medium_.problem);
  return medium_.error;
}

MCIERROR CdAudioDevice::ToFrame(uint32_t packed, uint32_t& frame) const {
  std::optional<uint32_t> frames;
  if (timeFormat_ == MCI_FORMAT_TMSF) {
    uint32_t track = MCI_TMSF_TRACK(packed);
    if (!Toc().HasTrack(track)) return MCIERR_OUTOFRANGE;
    frames = MsfToFrames(packed >> 8);
    // The length of a track longer than the packed form holds was given capped; a position
    // at the cap (its last frame, or the cap itself) is that track's real end.
    if (frames && *frames >= kLargestMsfFrames - 1 && Toc().TrackLength(track) > kLargestMsfFrames)
      *frames = Toc().TrackLength(track) - 1;
    if (frames) *frames += Toc().TrackStart(track);
  } else {
    frames = MsfToFrames(packed);
    if (frames && *frames >= kLargestMsfFrames - 1 && Toc().leadOut > kLargestMsfFrames)
      *frames = Toc().leadOut - 1;
  }
  if (!frames || *frames > Toc().leadOut) return MCIERR_OUTOFRANGE;
  // The lead-in before the first track holds no audio: a play from there starts the disc.
  frame = std::max(*frames, Toc().DiscStart());
  return 0;
}

uint32_t CdAudioDevice::FromFrame(uint32_t frame) const {
  if (timeFormat_ == MCI_FORMAT_MSF) return FramesToMsf(frame);
  uint32_t track = Toc().TrackAt(frame);
  uint32_t inside = FramesToMsf(frame - std::min(frame, Toc().TrackStart(track)));
  return MCI_MAKE_TMSF(track, MCI_MSF_MINUTE(inside), MCI_MSF_SECOND(inside), MCI_MSF_FRAME(inside));
}

uint32_t CdAudioDevice::PositionFrame() const {
  return static_cast<uint32_t>(positionSample_ / kSamplesPerFrame);
}

}  // namespace platform::mci
