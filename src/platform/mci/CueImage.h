// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc image described by a CUE sheet. Its FILE lines name raw BIN audio or audio files;
// the files are laid one after the other as a pressed disc would hold them, the first track
// at 00:02:00, each track starting at its INDEX 01 (an INDEX 00 pregap stays in the audio
// before it, a PREGAP adds silence), and numbered as its TRACK line numbers it.

#include <memory>
#include <string>

#include "platform/mci/MediaSource.h"

namespace platform::mci {

// Nothing, and problem set in words, when the image cannot be played.
std::unique_ptr<MediaSource> OpenCueImage(const std::string& sheetPath, std::string& problem);

}  // namespace platform::mci
