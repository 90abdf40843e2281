// SPDX-License-Identifier: GPL-3.0-or-later
#include "titles/TitleMerge.h"

namespace tarvik {
namespace {

const std::string& FirstKnown(const std::string& first, const std::string& second) {
  return first.empty() ? second : first;
}

}  // namespace

DiscTitleText MergeTitles(const TitleSources& sources) {
  DiscTitleText merged;
  merged.album = FirstKnown(sources.typedTitle, FirstKnown(sources.medium.album, sources.lookup.album));
  merged.artist = FirstKnown(sources.medium.artist, sources.lookup.artist);
  merged.year = sources.medium.year ? sources.medium.year : sources.lookup.year;
  merged.tracks = sources.lookup.tracks;
  for (const auto& [number, own] : sources.medium.tracks) {
    TrackTitleText& track = merged.tracks[number];
    track.title = FirstKnown(own.title, track.title);
    track.artist = FirstKnown(own.artist, track.artist);
  }
  for (const auto& [number, title] : sources.typedTracks)
    if (!title.empty()) merged.tracks[number].title = title;
  // A track artist equal to the disc's says nothing more.
  for (auto& [number, track] : merged.tracks)
    if (track.artist == merged.artist) track.artist.clear();
  return merged;
}

TitleSources WithTypedTracks(TitleSources sources, const std::map<int, std::string>& typed) {
  for (const auto& [number, title] : typed) {
    if (title.empty())
      sources.typedTracks.erase(number);
    else
      sources.typedTracks[number] = title;
  }
  return sources;
}

std::string TitleFieldText(const DiscTitleText& titles) {
  if (titles.album.empty()) return "";
  return titles.artist.empty() ? titles.album : titles.artist + " - " + titles.album;
}

}  // namespace tarvik
