// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disc images in cdrdao's TOC format, which libcdio reads as a drive: one BIN holding every
// track one after another, and the TOC sheet laying the tracks over it.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/mci/TestAudio.h"
#include "support/TestHome.h"

namespace tarvik::testing {

struct TocTrack {
  uint32_t frames = 75;
  bool audio = true;  // else a data track (MODE1_RAW sectors)
};

struct TocDisc {
  std::vector<TocTrack> tracks;
  std::string performer;  // CD-TEXT of the disc, none when both are empty
  std::string title;
};

inline std::string TocMsf(uint32_t frames) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", frames / 4500, frames / 75 % 60, frames % 75);
  return text;
}

inline std::string TocSheet(const TocDisc& disc, const std::string& binName) {
  bool allAudio = true;
  for (const TocTrack& track : disc.tracks) allAudio &= track.audio;
  std::string sheet = allAudio ? "CD_DA\n" : "CD_ROM\n";
  if (!disc.title.empty() || !disc.performer.empty())
    sheet += "CD_TEXT {\n  LANGUAGE_MAP { 0 : EN }\n  LANGUAGE 0 {\n    TITLE \"" + disc.title +
             "\"\n    PERFORMER \"" + disc.performer + "\"\n  }\n}\n";
  uint32_t at = 0;
  for (const TocTrack& track : disc.tracks) {
    sheet += track.audio ? "TRACK AUDIO\n" : "TRACK MODE1_RAW\n";
    sheet += "FILE \"" + binName + "\" " + TocMsf(at) + " " + TocMsf(track.frames) + "\n";
    at += track.frames;
  }
  return sheet;
}

// Writes <name>.bin and <name>.toc into dir and returns the BIN's contents as samples.
inline std::vector<int16_t> WriteTocImage(const std::filesystem::path& dir, const std::string& name,
                                          const TocDisc& disc, int seed) {
  uint32_t frames = 0;
  for (const TocTrack& track : disc.tracks) frames += track.frames;
  std::vector<int16_t> audio = Tone(frames * kFrame, seed);
  WriteRaw(dir / (name + ".bin"), audio, false);
  WriteFile(dir / (name + ".toc"), TocSheet(disc, name + ".bin"));
  return audio;
}

}  // namespace tarvik::testing
