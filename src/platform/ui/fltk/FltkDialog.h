// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs on the desktop: each template becomes a modal FLTK window with real controls, laid
// out from dialog units in the template's own font. The dialog runs in a nested event loop,
// so the main window's timer keeps ticking while it is open.

#include "platform/ui/DialogHost.h"

namespace platform::ui {

class FltkDialogRunner final : public DialogRunner {
 public:
  int Run(const DialogTemplate& dialogTemplate, DialogEvents& events) override;
};

}  // namespace platform::ui
