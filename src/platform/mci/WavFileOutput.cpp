// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/WavFileOutput.h"

#include <sndfile.h>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

std::unique_ptr<WavFileOutput> WavFileOutput::Create(const std::filesystem::path& path) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = kChannels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return nullptr;
  sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  return std::unique_ptr<WavFileOutput>(new WavFileOutput(file));
}

WavFileOutput::~WavFileOutput() { sf_close(file_); }

void WavFileOutput::Write(const int16_t* samples, size_t count) {
  sf_writef_short(file_, samples, static_cast<sf_count_t>(count));
}

}  // namespace platform::mci
