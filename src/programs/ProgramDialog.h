// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor: the tracks of the current disc on the left, six disc buttons along the
// bottom, the program being built in the middle and the stored programs on the right. The
// program exists only as the rows of the program list; the disc and track numbers are read
// back out of the rows' text when it is stored or confirmed. OK turns the rows into the
// engine's play list and switches program play on. The rows of the listed disc's tracks show
// their titles, also those that a lookup's answer brings while the editor is open.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Dialog.h"
#include "programs/ProgramMessages.h"
#include "programs/ProgramStore.h"
#include "titles/DiscTitles.h"

namespace tarvik {

class Changer;

// Runs the editor modally; IDOK when it was confirmed, else IDCANCEL. After IDOK the play list
// holds the program (playCount 0 when the program list was empty).
int RunProgramDialog(Changer& changer);

class ProgramDialog final : public platform::ui::DialogEvents {
 public:
  ProgramDialog(ProgramMessages& messages, Changer& changer)
      : messages_(messages), store_(messages), changer_(changer) {}

  bool OnInitDialog(platform::ui::Dialog& dialog) override;
  void OnCommand(platform::ui::Dialog& dialog, int id) override;

 private:
  void FillProgramLists(platform::ui::Dialog& dialog, bool keepProgram);
  void ChooseDiscInDialog(platform::ui::Dialog& dialog, int slot);
  void AddSelected(platform::ui::Dialog& dialog);
  void AddAll(platform::ui::Dialog& dialog);
  void RemoveSelected(platform::ui::Dialog& dialog);
  void RemoveAll(platform::ui::Dialog& dialog);
  void Load(platform::ui::Dialog& dialog);
  void Save(platform::ui::Dialog& dialog);
  void Delete(platform::ui::Dialog& dialog);
  void Confirm(platform::ui::Dialog& dialog);
  void Cancel(platform::ui::Dialog& dialog);

  // Appends a track row to the program list unless it holds 100 rows; false when it was full.
  bool AppendToProgram(platform::ui::Dialog& dialog, const std::string& row);
  // The rows of the listed disc's tracks, titled as the titles now are.
  void ShowTrackRows(platform::ui::Dialog& dialog);
  // The disc's titles changed while the editor is open: both lists show them, their
  // selections kept.
  void FollowTitles();
  // How the program list shows an entry: as the track list shows its track when it is on the
  // listed disc and the row was copied from that list or the track has a title; else as a
  // loaded entry ("01 05 Unknown ").
  std::string EntryRow(uint8_t disc, uint8_t track, bool copied) const;
  // The row of the track list that lists this entry's track; nothing for another disc's.
  std::optional<size_t> ListedRow(uint8_t disc, uint8_t track) const;
  void ListStoredNames(platform::ui::Dialog& dialog);

  ProgramMessages& messages_;
  ProgramStore store_;
  Changer& changer_;  // reaches the drives
  // The disc whose tracks are listed: its slot, its disc key, its rows as measured (without
  // titles) from its first track on, and its titles.
  int listedSlot_ = -1;
  std::string listedKey_;
  std::vector<std::string> trackRows_;
  unsigned firstTrack_ = 1;
  DiscTitleText titles_;
  // While the editor is open: the dialog, and the watch that tells of new titles.
  platform::ui::Dialog* open_ = nullptr;
  std::optional<TitlesWatch> watch_;
};

}  // namespace tarvik
