// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MusicBrainz disc id of a table of contents: 28 characters that name the disc's audio
// session to the web service.

#include <optional>
#include <string>

#include "platform/mci/DiscToc.h"

namespace platform::lookup {

// A disc id is always this long: the Base64 form of a 20-byte SHA-1.
inline constexpr size_t kDiscIdLength = 28;

// The disc id of a table of contents, or nothing when it has no audio track or libdiscid
// refuses it. Data tracks after the audio are the second session of an Enhanced CD: they are
// left out, and the audio session ends where the service counts it, before the gap between
// the sessions. Data tracks before the audio stay in, as they are part of the first session.
std::optional<std::string> MusicBrainzDiscId(const mci::DiscToc& toc);

// Whether a text has the form of a disc id (28 characters of the id's Base64 alphabet), so
// that nothing else is ever put into a request's path.
bool IsDiscId(std::string_view text);

}  // namespace platform::lookup
