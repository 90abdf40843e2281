// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialogs the panel opens: the program editor (PROGRAM), the About box (the "?"
// mark) and the disc information dialog (a double-click on the LCD).

#include "app/AboutDialog.h"
#include "programs/ProgramDialog.h"
#include "titles/DiscTitleDialog.h"
