// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WavPack files, read by WavPack's own library: bit-exact, a hybrid file together with its
// correction file (.wvc) beside it, and at a fraction of the memory FFmpeg's libraries take.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/mci/AudioFile.h"

namespace platform::mci {

// Nothing, and `problem` left as it was, for a file that is no WavPack file; nothing, and
// `problem` set to the words that follow the file's name, for one that cannot be played.
std::unique_ptr<AudioFile> OpenWavPackFile(const std::filesystem::path& path, std::string& problem);

}  // namespace platform::mci
