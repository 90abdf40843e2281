#include "platform/mci/CdioDrive.h"

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <algorithm>
#include <cstring>

namespace platform::mci {
namespace {

void IgnoreCdioLog(cdio_log_level_t, const char*) {}

// libcdio writes its warnings to stdout, which is no place for them in a desktop program.
void QuietCdio() {
  static const bool quiet = (cdio_log_set_handler(IgnoreCdioLog), true);
  (void)quiet;
}

// Paranoia reports trouble through a callback without a context; the read in progress
// notes it here.
thread_local bool sectorFailed = false;
void NoteParanoia(long, paranoia_cb_mode_t mode) {
  if (mode == PARANOIA_CB_READERR || mode == PARANOIA_CB_SKIP) sectorFailed = true;
}

}  // namespace

struct CdioDrive::Handles {
  CdIo_t* cdio = nullptr;
  cdrom_drive_t* cdda = nullptr;
  cdrom_paranoia_t* paranoia = nullptr;
  ~Handles() {
    if (paranoia) cdio_paranoia_free(paranoia);
    if (cdda) cdio_cddap_close_no_free_cdio(cdda);
    if (cdio) cdio_destroy(cdio);
  }
};

std::vector<std::string> FindCdDevices() {
  QuietCdio();
  std::vector<std::string> devices;
  char** list = cdio_get_devices(DRIVER_DEVICE);
  for (char** device = list; device && *device; ++device) devices.emplace_back(*device);
  if (list) cdio_free_device_list(list);
  return devices;
}

DiscToc TocFromSectors(uint8_t firstTrack, const std::vector<int32_t>& trackSectors, int32_t leadOutSector) {
  DiscToc toc;
  toc.firstTrack = firstTrack;
  for (int32_t sector : trackSectors) toc.trackStarts.push_back(static_cast<uint32_t>(std::max(0, sector)) + kLeadInFrames);
  toc.leadOut = static_cast<uint32_t>(std::max(0, leadOutSector)) + kLeadInFrames;
  return toc;
}

void ScratchGuard::Record(uint32_t frame, bool readWell) {
  failuresInRow_ = readWell ? 0 : failuresInRow_ + 1;
  if (failuresInRow_ >= kFailuresBeforeSkip) {
    skipUntil_ = frame + 1 + kSkipFrames;
    failuresInRow_ = 0;
  }
}

CdioDrive::Opened CdioDrive::Open(const std::string& device) {
  QuietCdio();
  Opened opened;
  auto handles = std::make_unique<Handles>();
  handles->cdio = cdio_open(device.c_str(), DRIVER_DEVICE);
  if (!handles->cdio) {
    opened.error = MCIERR_HARDWARE;
    opened.problem = "the drive " + device + " cannot be opened";
    return opened;
  }
  track_t first = cdio_get_first_track_num(handles->cdio);
  track_t count = cdio_get_num_tracks(handles->cdio);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return opened;  // no disc
  std::vector<int32_t> sectors;
  std::vector<bool> audio;
  for (track_t t = first; t < first + count; ++t) {
    sectors.push_back(cdio_get_track_lsn(handles->cdio, t));
    audio.push_back(cdio_get_track_format(handles->cdio, t) == TRACK_FORMAT_AUDIO);
  }
  DiscToc toc = TocFromSectors(first, sectors, cdio_get_track_lsn(handles->cdio, CDIO_CDROM_LEADOUT_TRACK));
  for (bool sound : audio) toc.dataTracks.push_back(!sound);
  if (auto bad = TocProblem(toc)) {
    opened.error = MCIERR_BAD_MEDIUM;
    opened.problem = std::string("the disc in ") + device + " cannot be read: " + *bad;
    return opened;
  }
  handles->cdda = cdio_cddap_identify_cdio(handles->cdio, CDDA_MESSAGE_FORGETIT, nullptr);
  if (handles->cdda && cdio_cddap_open(handles->cdda) == 0) {
    handles->paranoia = cdio_paranoia_init(handles->cdda);
    cdio_paranoia_modeset(handles->paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
  }
  opened.drive.reset(new CdioDrive(std::move(handles)));
  opened.drive->toc_ = std::move(toc);
  opened.drive->audioTracks_ = std::move(audio);
  return opened;
}

bool CdioDrive::MoveTray(const std::string& device, bool open) {
  QuietCdio();
  driver_id_t driver = DRIVER_DEVICE;
  return (open ? cdio_eject_media_drive(device.c_str()) : cdio_close_tray(device.c_str(), &driver)) == DRIVER_OP_SUCCESS;
}

CdioDrive::CdioDrive(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)), frame_(kSamplesPerFrame * kChannels, 0) {}

CdioDrive::~CdioDrive() = default;

bool CdioDrive::ReadFrame(uint32_t frame) {
  if (frameNumber_ == frame) return frameGood_;
  frameNumber_ = frame;
  std::fill(frame_.begin(), frame_.end(), int16_t{0});
  frameGood_ = false;
  bool audio = frame >= toc_.DiscStart() && frame < toc_.leadOut &&
               audioTracks_[toc_.TrackAt(frame) - toc_.firstTrack];
  if (!audio || !handles_->paranoia) return frameGood_ = !audio;
  if (!guard_.ShouldRead(frame)) return false;
  int64_t sector = int64_t{frame} - kLeadInFrames;
  if (sector != nextSector_) cdio_paranoia_seek(handles_->paranoia, static_cast<int32_t>(sector), SEEK_SET);
  sectorFailed = false;
  int16_t* data = cdio_paranoia_read_limited(handles_->paranoia, NoteParanoia, ScratchGuard::kRetriesPerSector);
  nextSector_ = sector + 1;
  frameGood_ = data && !sectorFailed;
  if (data) std::memcpy(frame_.data(), data, frame_.size() * sizeof(int16_t));
  guard_.Record(frame, frameGood_);
  return frameGood_;
}

bool CdioDrive::ReadSamples(uint64_t first, size_t count, int16_t* out) {
  bool complete = true;
  for (size_t done = 0; done < count;) {
    uint64_t sample = first + done;
    uint32_t frame = static_cast<uint32_t>(sample / kSamplesPerFrame);
    size_t offset = static_cast<size_t>(sample % kSamplesPerFrame);
    size_t take = std::min(count - done, kSamplesPerFrame - offset);
    complete &= ReadFrame(frame);
    std::memcpy(out + done * kChannels, frame_.data() + offset * kChannels, take * kChannels * sizeof(int16_t));
    done += take;
  }
  return complete;
}

}  // namespace platform::mci
