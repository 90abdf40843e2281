// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout of a Nero image (.nrg), checked before libcdio reads it: libcdio trusts the
// image's sizes and offsets, and a crafted or damaged image would take the player down.
//
// An image keeps the disc's sectors first and its description last, big-endian throughout:
// a chain of chunks (a four-letter name, a 32-bit length, that many bytes) ending with
// "END!", then a footer that finds the chain: "NERO" and a 32-bit offset in the last 8
// bytes, or "NER5" and a 64-bit offset in the last 12.

#include <optional>
#include <string>

namespace platform::mci {

// Why the image at path cannot be read as a Nero image, in words that follow its name
// ("is damaged: its footer points past the end of the file"); nothing when its chain and the
// chunks libcdio reads fit the file.
std::optional<std::string> NrgLayoutProblem(const std::string& path);

}  // namespace platform::mci
