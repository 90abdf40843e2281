// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lookup's answer kept in the profile file beside the disc's title, so that the disc is
// known offline next time and not asked about again. It lives in the disc's section under
// keys of its own; the "title" key the user types is never written here:
//
//   [12:45:03]
//   title=What the user typed
//   lookupDisc=<the disc id>          the answer is for this disc only (discs may share a key)
//   lookupRelease=<release id>        names the cover
//   lookupAlbum=, lookupArtist=, lookupYear=, lookupCover=1 (the release has a front cover)
//   lookupTrack7=, lookupTrackArtist7=  by the disc's own track numbers

#include <optional>
#include <string>

#include "titles/TitleMerge.h"

namespace tarvik {

struct StoredAnswer {
  std::string discId;
  std::string releaseId;
  bool hasCover = false;
  DiscTitleText titles;
};

// The answer stored under the disc key for this disc id; nothing when none is, or the one
// stored there is another disc's.
std::optional<StoredAnswer> ReadStoredAnswer(const std::string& discKey, const std::string& discId);

// Replaces what is stored under the disc key by this answer, in one write; false when the
// file could not be written.
bool StoreAnswer(const std::string& discKey, const StoredAnswer& answer);

}  // namespace tarvik
