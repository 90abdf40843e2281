// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One disc's titles from the places that know them, merged in one order: what the user typed
// (the disc's title, a track's title) wins over what the medium carries (CD-TEXT, a CUE
// sheet's TITLE and PERFORMER), which wins over what a lookup answered. Each field is taken
// from the first place that has it, so a sheet that names only the album still gets its track
// titles from the lookup, and a track the user titled keeps the artist the others give it.

#include <map>
#include <string>

namespace tarvik {

struct TrackTitleText {
  std::string title;   // "" when not known
  std::string artist;  // "" when it is the disc's artist, or not known
  bool operator==(const TrackTitleText&) const = default;
};

// What one place knows of a disc. Tracks are keyed by the disc's own track numbers.
struct DiscTitleText {
  std::string album;
  std::string artist;
  int year = 0;  // 0 when not known
  std::map<int, TrackTitleText> tracks;
};

struct TitleSources {
  std::string typedTitle;  // the title the user stored for the disc, "" when none
  DiscTitleText medium;
  DiscTitleText lookup;
  std::map<int, std::string> typedTracks;  // the titles the user stored for tracks, by number
};

DiscTitleText MergeTitles(const TitleSources& sources);

// The sources with these track titles typed over them: a title replaces the one typed before,
// an empty one takes it back (the track shows what the medium or the lookup gives it again).
TitleSources WithTypedTracks(TitleSources sources, const std::map<int, std::string>& typed);

// The one line a title field shows for a disc: "ARTIST - ALBUM", or the album alone; "" when
// the album is not known.
std::string TitleFieldText(const DiscTitleText& titles);

}  // namespace tarvik
