// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The track titles of the disc information dialog: its track list shows each track's title
// after its row, and choosing a row puts that track's title into the track title field, where
// the user types over it. What they typed is kept for each track, shown in the list as soon as
// they choose another row, and stored by Save && Quit. An empty field gives the track back
// the title that the disc or the lookup gives it.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "titles/TitleMerge.h"

namespace tarvik {

class TrackTitleEditor {
 public:
  // The field as the dialog opens, before a track is listed.
  void Start(platform::ui::Dialog& dialog);
  // Lists the disc's tracks, rows as measured (without titles) from its first track on, with
  // the titles of these sources, and chooses the row of `chosenTrack` (the first row when the
  // disc has no such track).
  void Show(platform::ui::Dialog& dialog, const TitleSources& sources, std::vector<std::string> rows,
            int firstTrack, int chosenTrack);
  // The same disc's titles came anew (a lookup's answer, another release): the rows show them,
  // and so does the field while the user has not typed into it. What was typed stays.
  void Retitle(platform::ui::Dialog& dialog, const TitleSources& sources);
  // The user made this row of the track list current.
  void Choose(platform::ui::Dialog& dialog, int row);
  // The track list shows the play list instead: its rows are no tracks of the disc.
  void ListReplaced() { listed_ = false; }

  // Whether the user typed over any track's title (the field's text taken too).
  bool AnyTyped(platform::ui::Dialog& dialog);
  // Why a typed title cannot be stored, with that track chosen for the user to mend it; empty
  // when every one can.
  std::string Problem(platform::ui::Dialog& dialog);
  // Stores what was typed under the disc key; true when there was nothing to store or it was
  // written (a failed write is reported to the user).
  bool Store(platform::ui::Dialog& dialog, const std::string& discKey);

 private:
  DiscTitleText Titles() const;
  std::string TitleOf(int track) const;
  void KeepTypedText(platform::ui::Dialog& dialog);
  void Fill(platform::ui::Dialog& dialog, int track);
  void ShowRow(platform::ui::Dialog& dialog, int track, const DiscTitleText& titles) const;

  TitleSources sources_;
  std::vector<std::string> rows_;  // the tracks' rows without titles
  int firstTrack_ = 1;
  bool listed_ = false;               // the track list shows rows_
  std::map<int, std::string> typed_;  // by track number; "" takes the stored title back
  int chosen_ = 0;                    // the track the field holds the title of; 0 for none
  std::string filled_;                // what the field was filled with
};

}  // namespace tarvik
