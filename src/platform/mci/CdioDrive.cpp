// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/CdioDrive.h"

#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>
#include <cdio/mmc.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/mci/DiscText.h"
#include "platform/mci/NrgLayout.h"
#include "platform/mci/TocSheetFiles.h"
#include "platform/system/DriveTable.h"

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

// libcdio's parser of cdrdao sheets tokenises with strtok, whose place in the text is one for
// the whole process: drives' threads that parse sheets at the same time corrupt each other's
// reading (a sheet refused, or a crash). Every open, where a sheet or image is parsed, and the
// device list take this lock; reading an opened disc needs none.
std::mutex& CdioParseLock() {
  static std::mutex lock;
  return lock;
}

constexpr int kTrayOpen = 1;  // what mmc_get_tray_status answers for an open tray

MediumTexts CdTextTexts(CdIo_t* cdio, track_t first, track_t count) {
  MediumTexts texts;
  cdtext_t* text = cdio_get_cdtext(cdio);  // owned by cdio; track 0 is the whole disc
  if (!text) return texts;
  auto entry = [&](track_t track) {
    return MediumTexts::Entry{TextLine(cdtext_get_const(text, CDTEXT_FIELD_TITLE, track)),
                              TextLine(cdtext_get_const(text, CDTEXT_FIELD_PERFORMER, track))};
  };
  texts.disc = entry(0);
  // tracks[i] is track number i + 1, so a disc that begins past track 1 has empty entries first.
  for (track_t track = 1; track < first + count; ++track)
    texts.tracks.push_back(track < first ? MediumTexts::Entry{} : entry(track));
  return texts;
}

// Where the sheet's private copy goes: the system's folder for temporary files, and /tmp when
// TMPDIR names one that is not there.
std::optional<std::filesystem::path> TemporaryFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (!error) return folder;
  const std::filesystem::path fallback = "/tmp";
  if (std::filesystem::is_directory(fallback, error)) return fallback;
  return std::nullopt;
}

// A private copy of a sheet whose relative file names are made absolute (see TocSheetFiles.h),
// removed with the handles that read it; empty, and why in problem, when none can be made.
std::string WriteSheetCopy(const std::string& sheetPath, std::string& problem) {
  std::ifstream in(sheetPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::error_code error;
  std::filesystem::path sheet = std::filesystem::absolute(sheetPath, error);
  if (!in || error) {
    problem = "the sheet " + sheetPath + " cannot be opened";
    return "";
  }
  std::optional<std::filesystem::path> folder = TemporaryFolder();
  if (!folder) {
    problem =
        "there is no folder for temporary files (TMPDIR or /tmp) to read the sheet " + sheetPath + " in";
    return "";
  }
  std::string copy = SheetWithFilesIn(text.str(), sheet.parent_path().string() + "/");
  auto cannotWrite = [&] {
    problem =
        "no temporary copy of the sheet can be written in " + folder->string() + ": " + std::strerror(errno);
    return std::string();
  };
  constexpr int kSuffixLength = 4;  // libcdio takes only a name ending in ".toc" for a TOC sheet
  std::string path = (*folder / "tarvik-XXXXXX.toc").string();
  int fd = ::mkstemps(path.data(), kSuffixLength);
  if (fd < 0) return cannotWrite();
  bool written = ::write(fd, copy.data(), copy.size()) == static_cast<ssize_t>(copy.size());
  if (!written) cannotWrite();
  ::close(fd);
  if (written) return path;
  ::unlink(path.c_str());
  return "";
}

DiscReading Unreadable(MCIERROR error, std::string problem) {
  DiscReading reading;
  reading.error = error;
  reading.problem = std::move(problem);
  return reading;
}

}  // namespace

struct CdioDrive::Handles {
  CdIo_t* cdio = nullptr;
  cdrom_drive_t* cdda = nullptr;
  cdrom_paranoia_t* paranoia = nullptr;
  std::string sheetCopy;
  // A fresh reader, with full checks but allowed to give up on a sector it cannot read.
  void StartParanoia() {
    if (paranoia) cdio_paranoia_free(paranoia);
    paranoia = cdio_paranoia_init(cdda);
    cdio_paranoia_modeset(paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
  }
  ~Handles() {
    if (paranoia) cdio_paranoia_free(paranoia);
    if (cdda) cdio_cddap_close_no_free_cdio(cdda);
    if (cdio) cdio_destroy(cdio);
    if (!sheetCopy.empty()) ::unlink(sheetCopy.c_str());
  }
};

std::vector<std::string> FindCdDevices() {
  QuietCdio();
  std::vector<std::string> devices;
  std::unique_lock parsing(CdioParseLock());
  char** list = cdio_get_devices(DRIVER_DEVICE);
  parsing.unlock();
  for (char** device = list; device && *device; ++device) devices.emplace_back(*device);
  if (list) cdio_free_device_list(list);
  return devices;
}

DiscToc TocFromSectors(uint8_t firstTrack, const std::vector<int32_t>& trackSectors, int32_t leadOutSector) {
  DiscToc toc;
  toc.firstTrack = firstTrack;
  for (int32_t sector : trackSectors)
    toc.trackStarts.push_back(static_cast<uint32_t>(std::max(0, sector)) + kLeadInFrames);
  toc.leadOut = static_cast<uint32_t>(std::max(0, leadOutSector)) + kLeadInFrames;
  return toc;
}

static_assert(kCdioInvalidTrack == CDIO_INVALID_TRACK);

std::optional<DiscReading> EmptyDriveReading(uint8_t firstTrack, uint8_t trackCount) {
  if (firstTrack != kCdioInvalidTrack && trackCount != kCdioInvalidTrack && trackCount != 0)
    return std::nullopt;
  return DiscReading{};  // no disc in the drive: empty, not broken
}

CdioDrive::CdioDrive(std::string path) : path_(std::move(path)) { QuietCdio(); }

CdioDrive::~CdioDrive() = default;

bool CdioDrive::IsImage() const { return !sys::IsDevicePath(path_); }

std::optional<CdioDrive::FileStamp> CdioDrive::StampOf(const std::string& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  stamp.changed = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return stamp;
}

DiscReading CdioDrive::ReadDisc() {
  handles_.reset();
  nextSector_ = -1;
  if (IsImage() && imageOpen_) {
    DiscReading open;
    open.trayOpen = true;
    return open;
  }
  if (IsImage()) {
    stamp_ = StampOf(path_);
    if (!stamp_) return DiscReading{};  // the image is not there: a drive with nothing in it
  } else if (::access(path_.c_str(), R_OK) != 0) {
    // A drive that is not there (any more) is an empty drive; one the user may not read
    // says so, for the user can mend that.
    if (errno != EACCES) return DiscReading{};
    return Unreadable(MCIERR_DRIVE_ACCESS, "you have no permission to read " + path_);
  }
  driver_id_t driver = !IsImage() ? DRIVER_DEVICE : sys::IsNeroImage(path_) ? DRIVER_NRG : DRIVER_CDRDAO;
  if (driver == DRIVER_NRG) {
    if (std::optional<std::string> problem = NrgLayoutProblem(path_))
      return Unreadable(MCIERR_BAD_MEDIUM, "the Nero image " + path_ + " " + *problem);
  }
  handles_ = std::make_unique<Handles>();
  if (driver == DRIVER_CDRDAO) {
    std::string problem;
    handles_->sheetCopy = WriteSheetCopy(path_, problem);
    if (handles_->sheetCopy.empty()) {
      handles_.reset();
      return Unreadable(MCIERR_BAD_MEDIUM, problem);
    }
  }
  {
    std::lock_guard parsing(CdioParseLock());
    handles_->cdio = cdio_open(driver == DRIVER_CDRDAO ? handles_->sheetCopy.c_str() : path_.c_str(), driver);
  }
  if (!handles_->cdio) {
    handles_.reset();
    if (!IsImage()) return DiscReading{};
    return Unreadable(MCIERR_BAD_MEDIUM, "libcdio cannot read the image " + path_);
  }
  return ReadOpenedDisc();
}

DiscReading CdioDrive::ReadOpenedDisc() {
  CdIo_t* cdio = handles_->cdio;
  DiscReading reading;
  if (!IsImage()) {
    trayStatus_ = mmc_get_tray_status(cdio);
    reading.trayOpen = trayStatus_ == kTrayOpen;
    if (reading.trayOpen) return reading;
  }
  track_t first = cdio_get_first_track_num(cdio);
  track_t count = cdio_get_num_tracks(cdio);
  if (std::optional<DiscReading> empty = EmptyDriveReading(first, count)) return *empty;
  std::vector<int32_t> sectors;
  for (track_t t = first; t < first + count; ++t) {
    sectors.push_back(cdio_get_track_lsn(cdio, t));
    reading.audioTracks.push_back(cdio_get_track_format(cdio, t) == TRACK_FORMAT_AUDIO);
  }
  reading.toc = TocFromSectors(first, sectors, cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK));
  for (bool sound : reading.audioTracks) reading.toc.dataTracks.push_back(!sound);
  trackSectors_ = sectors;
  if (auto bad = TocProblem(reading.toc))
    return Unreadable(MCIERR_BAD_MEDIUM, std::string("the disc in ") + path_ + " cannot be read: " + *bad);
  handles_->cdda = cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
  // Drives and libcdio's images hand audio over in little-endian order; paranoia's guess from
  // the samples' statistics would swap audio that sounds like noise.
  if (handles_->cdda) handles_->cdda->bigendianp = 0;
  if (handles_->cdda && cdio_cddap_open(handles_->cdda) == 0) {
    handles_->StartParanoia();
  }
  reading.texts = CdTextTexts(cdio, first, count);
  reading.present = true;
  return reading;
}

bool CdioDrive::DiscChanged() {
  if (IsImage()) return !imageOpen_ && StampOf(path_) != stamp_;
  if (!handles_) return true;  // nothing could be opened last time: look again
  if (mmc_get_tray_status(handles_->cdio) != trayStatus_) return true;
  return cdio_get_media_changed(handles_->cdio) != 0;
}

bool CdioDrive::MoveTray(bool open) {
  handles_.reset();  // the drive must not be held open while its tray moves
  if (IsImage()) {
    imageOpen_ = open;  // an image is read again when its door closes
    return true;
  }
  driver_id_t driver = DRIVER_DEVICE;
  return (open ? cdio_eject_media_drive(path_.c_str()) : cdio_close_tray(path_.c_str(), &driver)) ==
         DRIVER_OP_SUCCESS;
}

bool CdioDrive::ReadAudioSector(int32_t sector, int16_t* out) {
  if (!handles_ || !handles_->paranoia) return false;
  // Each track is read by a reader of its own, as rippers read it: paranoia's overlap checks
  // must not reach into the track before, which an image need not store next to it.
  bool trackStart = std::binary_search(trackSectors_.begin(), trackSectors_.end(), sector);
  if (trackStart) handles_->StartParanoia();
  if (sector != nextSector_ || trackStart) cdio_paranoia_seek(handles_->paranoia, sector, SEEK_SET);
  sectorFailed = false;
  int16_t* data =
      cdio_paranoia_read_limited(handles_->paranoia, NoteParanoia, ScratchGuard::kRetriesPerSector);
  nextSector_ = sector + 1;
  if (data) std::memcpy(out, data, kAudioSectorBytes);
  return data && !sectorFailed;
}

}  // namespace platform::mci
