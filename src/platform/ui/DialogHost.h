// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running dialogs: RunDialog hands a template and its logic to the dialog runner that the
// host installed at start (real FLTK dialogs in the program, scripted ones in the tests), and
// what both runners share about the controls of a template.

#include <cstddef>
#include <vector>

#include "platform/ui/Dialog.h"

namespace platform::ui {

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // Builds the dialog, calls OnInitDialog, and runs it modally until EndDialog; returns the
  // result. The main window's timers keep ticking meanwhile.
  virtual int Run(const DialogTemplate& dialogTemplate, DialogEvents& events) = 0;
};

// Installs the runner that RunDialog uses (not owned); null removes it.
void InstallDialogRunner(DialogRunner* runner);
DialogRunner* InstalledDialogRunner();

int RunDialog(const DialogTemplate& dialogTemplate, DialogEvents& events);

// Indices into dialogTemplate.controls of the radio buttons in the group of the control at
// index `at`: from the group's first button (StyleGroupStart) up to the next one.
std::vector<size_t> RadioGroup(const DialogTemplate& dialogTemplate, size_t at);

// Whether a control keeps the mouse's clicks for itself; clicks on the others (labels,
// frames, the icon) belong to the dialog's surface.
bool TakesClicks(ControlKind kind);

}  // namespace platform::ui
