// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program editor: the tracks of the current disc on the left, six disc buttons along the
// bottom, the program being built in the middle and the stored programs on the right. The
// program exists only as the rows of the program list; the disc and track numbers are read
// back out of the rows' text when it is stored or confirmed. OK turns the rows into the
// engine's play list and switches program play on.

#include <string>
#include <string_view>

#include "platform/ui/Dialog.h"
#include "programs/ProgramMessages.h"
#include "programs/ProgramStore.h"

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
  void ListStoredNames(platform::ui::Dialog& dialog);

  ProgramMessages& messages_;
  ProgramStore store_;
  Changer& changer_;  // reaches the drives
};

}  // namespace tarvik
