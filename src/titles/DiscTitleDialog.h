// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc information dialog ("Disc Info & Title", template 249): the tracks of the current
// disc with their lengths and titles, the disc number, track count and total time, and the
// disc's title and its tracks' titles, which are edited and stored here; what a lookup found,
// also when its answer comes while the dialog is open. A right-click on the dialog's
// background shows the play list instead of the tracks.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"
#include "titles/TrackTitleEditor.h"

namespace tarvik {

class Changer;

class DiscTitleDialog : public platform::ui::DialogEvents {
 public:
  explicit DiscTitleDialog(Changer& changer) : changer_(changer) {}
  // Runs the dialog modally; IDOK after Save && Quit, IDCANCEL otherwise.
  int DoModal();

  bool OnInitDialog(platform::ui::Dialog& dialog) override;
  void OnCommand(platform::ui::Dialog& dialog, int id) override;
  void OnRightButtonUp(platform::ui::Dialog& dialog, platform::ui::Point p) override;
  void OnRowChosen(platform::ui::Dialog& dialog, int listId) override;

  // Lists the disc's tracks and fills the counters and the title field.
  void FillTitleDialog(platform::ui::Dialog& dialog);
  // Replaces the track list by the engine's play list.
  void ShowPlayListView(platform::ui::Dialog& dialog);
  // Stores the titles under the key of the disc the dialog was opened on, also when play has
  // moved to another disc meanwhile; the dialog stays open when there is nothing that could
  // be stored, or what was typed could not be.
  void SaveAndQuit(platform::ui::Dialog& dialog);
  // Takes the release chosen in the list of the lookup's answer, and shows its titles.
  void UseRelease(platform::ui::Dialog& dialog);

 private:
  Changer& changer_;  // reaches the drives

  // The titles of the disc, once its tracks are measured.
  void ShowTitles(platform::ui::Dialog& dialog, const std::vector<std::string>& rows, int firstTrack);
  // The disc's titles changed while the dialog is open: it shows them, keeping what the user
  // typed and chose.
  void FollowTitles();
  void ShowLookup(platform::ui::Dialog& dialog, const CurrentDiscTitles& shown);
  // What the title field shows for the disc: its stored title, else the merged one.
  std::string TitleFieldFill(const CurrentDiscTitles& shown) const;
  // The changer is still on the disc the dialog shows.
  bool ShowsCurrentDisc() const;

  // The disc the dialog shows: its key, as formed when the dialog was filled, and its slot.
  TitleRecord shownDisc_;
  int shownSlot_ = 0;
  // The device could not tell the disc's length, so the disc has no key to store under.
  bool lengthUnknown_ = false;
  TrackTitleEditor tracks_;
  std::string titleFilled_;  // what the title field was filled with
  // While the dialog is open: the dialog, and the watch that tells of new titles.
  platform::ui::Dialog* open_ = nullptr;
  std::optional<TitlesWatch> watch_;
};

// What a double-click on the LCD opens; the result does not matter to the caller.
int RunDiscTitleDialog(Changer& changer);

}  // namespace tarvik
