// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a drive can take: CUE sheets, and the TOC and NRG images of burning programs,
// known by their extension in either case.

#include <string>

namespace tarvik {

// The name ends in .cue, .toc or .nrg.
bool HasCdImageExtension(const std::string& path);
// An existing regular file with such a name.
bool IsCdImage(const std::string& path);

}  // namespace tarvik
