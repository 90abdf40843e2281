// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lossless audio files libsndfile does not read (Monkey's Audio, TTA, TAK, ALAC, and WavPack
// files of floating-point samples), decoded bit-exact by FFmpeg's libraries. Those are loaded only when such
// a file is first opened, so that a player that never meets one does not carry them, and a machine without
// them still plays everything else.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/mci/AudioFile.h"

namespace platform::mci {

// Nothing, and `problem` set to the words that follow the file's name in a refusal, when the
// file is none of those formats or not CD audio, or FFmpeg's libraries are not installed. A
// refusal lists the formats the player reads: `otherFormats` (those read elsewhere) and these.
std::unique_ptr<AudioFile> OpenLosslessFile(const std::filesystem::path& path, std::string_view otherFormats,
                                            std::string& problem);

}  // namespace platform::mci
