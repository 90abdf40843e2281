// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/WavFileOutput.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/mci/DiscToc.h"
#include "platform/mci/FileKind.h"

namespace platform::mci {
namespace {

// As the settings files are made: readable by all, written by their owner alone.
constexpr mode_t kNewFileMode = 0644;
// Never through a link at its end, and never waiting: a named pipe without a reader refuses
// at once (ENXIO) instead of holding the window until someone reads it.
constexpr int kOpenFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::string WhyNot(const std::filesystem::path& path, int error) {
  if (error == ELOOP) return "it is a link, and the sound is never written through one";
  if (error == ENXIO || error == EISDIR)
    if (auto kind = NotAFile(path, "a file")) return "it " + *kind;
  return std::strerror(error);
}

}  // namespace

std::unique_ptr<WavFileOutput> WavFileOutput::Create(const std::filesystem::path& path,
                                                     std::string& problem) {
  bool made = true;
  int fd = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, kNewFileMode);
  if (fd < 0 && errno == EEXIST) {
    made = false;
    fd = ::open(path.c_str(), kOpenFlags);
  }
  if (fd < 0) {
    problem = path.string() + ": " + WhyNot(path, errno);
    return nullptr;
  }
  struct stat file {};
  std::string why;
  if (::fstat(fd, &file) < 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(file.st_mode)) {
    why = "it " + NotAFile(path, "a file").value_or("is not a regular file");
  } else if (file.st_uid != ::geteuid()) {
    why = "it belongs to another user";
  } else if (made ? ::fchmod(fd, kNewFileMode) < 0 : ::ftruncate(fd, 0) < 0) {
    why = std::strerror(errno);  // an old recording is replaced: the file holds this run's play
  }
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = kChannels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sound = why.empty() ? sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE) : nullptr;
  if (!sound) {
    if (why.empty()) why = sf_strerror(nullptr);
    ::close(fd);
    problem = path.string() + ": " + why;
    return nullptr;
  }
  sf_command(sound, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  return std::unique_ptr<WavFileOutput>(new WavFileOutput(sound, fd));
}

WavFileOutput::~WavFileOutput() {
  sf_close(file_);
  ::close(fd_);
}

void WavFileOutput::Write(const int16_t* samples, size_t count) {
  sf_writef_short(file_, samples, static_cast<sf_count_t>(count));
}

}  // namespace platform::mci
