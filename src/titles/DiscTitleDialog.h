// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc information dialog ("Disc Info & Title", template 249): the tracks of the current
// disc with their lengths, the disc number, track count and total time, and the disc's title,
// which is edited and stored here. A right-click on the dialog's background shows the play
// list instead of the tracks.

#include <string>

#include "platform/ui/Dialog.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"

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

  // Lists the disc's tracks and fills the counters and the title field.
  void FillTitleDialog(platform::ui::Dialog& dialog);
  // Replaces the track list by the engine's play list.
  void ShowPlayListView(platform::ui::Dialog& dialog);
  // Stores the title under the key of the disc the dialog was opened on, also when play has
  // moved to another disc meanwhile; the dialog stays open when there is nothing that could
  // be stored.
  void SaveAndQuit(platform::ui::Dialog& dialog);
  // Takes the release chosen in the list of the lookup's answer, and shows its titles.
  void UseRelease(platform::ui::Dialog& dialog);

 private:
  Changer& changer_;  // reaches the drives

  void ShowLookup(platform::ui::Dialog& dialog, const CurrentDiscTitles& shown);

  // The disc the dialog shows: its key, as formed when the dialog was filled, and its slot.
  TitleRecord shownDisc_;
  int shownSlot_ = 0;
  // The device could not tell the disc's length, so the disc has no key to store under.
  bool lengthUnknown_ = false;
};

// What a double-click on the LCD opens; the result does not matter to the caller.
int RunDiscTitleDialog(Changer& changer);

}  // namespace tarvik
