// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles of the current disc as every part of the player shows them (the media controls,
// the disc information dialog, the program editor): what the user typed, what the medium
// carries and what a lookup answered, merged once per disc. A disc without a stored answer is
// looked up in the background; its answer is merged and stored when it comes, at a later tick,
// and an open dialog that watches the titles is told.

#include <functional>
#include <string>
#include <vector>

#include "titles/TitleMerge.h"

namespace tarvik {

class Changer;

struct CurrentDiscTitles {
  TitleSources sources;  // what the merge was made of
  DiscTitleText titles;  // merged
  std::string coverUrl;  // a file:// URL of the disc's front cover, "" when there is none
  std::string lookup;    // one line that tells whether and how the disc was looked up
  // The releases of this run's answer, for the user to choose from; the one in use first.
  std::vector<std::string> releases;
};

// The titles of the changer's current disc; empty ones while no disc is ready.
const CurrentDiscTitles& TitlesOfCurrentDisc(const Changer& changer);
// Takes the release at this place of the answer's list for the current disc, and stores it.
void ChooseRelease(const Changer& changer, size_t index);
// The titles the user stored for the current disc changed: they are read again and merged.
void ReadTypedTitlesAgain(const Changer& changer);
// Ends the lookups (at the window's end).
void StopLookups();

// Calls its function each time the current disc's titles change while that disc stays
// current (a lookup's answer came, another release was taken, typed titles were stored), for
// as long as it lives. The open dialogs hold one, to show what came without being reopened.
class TitlesWatch {
 public:
  explicit TitlesWatch(std::function<void()> changed);
  ~TitlesWatch();
  TitlesWatch(const TitlesWatch&) = delete;
  TitlesWatch& operator=(const TitlesWatch&) = delete;

 private:
  friend void TellTitlesWatches();
  std::function<void()> changed_;
};

// A track's row in the dialogs' track lists: the row as it has always been, then the title.
std::string TitledTrackRow(const std::string& row, const DiscTitleText& titles, int track);

}  // namespace tarvik
