#pragma once
// The modal dialogs the panel opens.

namespace tarvik {

// The program editor: IDOK when the user chose a program (it is then in the play list),
// IDCANCEL when they cancelled.
int RunProgramDialog();

}  // namespace tarvik
