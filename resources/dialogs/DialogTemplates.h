// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog templates as data: captions, fonts, and every control with its id, kind, text,
// style, position and size in dialog units.

#include "platform/ui/Dialog.h"
#include "resources/dialogs/DialogIds.h"

namespace tarvik::resources {

const platform::ui::DialogTemplate& AboutTemplate();     // 100, the version box
const platform::ui::DialogTemplate& ProgramTemplate();   // 246, the program editor
const platform::ui::DialogTemplate& DiscInfoTemplate();  // 249, disc information and title

}  // namespace tarvik::resources
