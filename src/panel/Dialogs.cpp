// Where the panel meets the program editor. Until the editor is part of the program, the
// PROGRAM button finds no program chosen, and the play list stays as it was.

#include "panel/Dialogs.h"

#include "platform/ui/Window.h"

namespace tarvik {

int RunProgramDialog() { return platform::ui::IDCANCEL; }

}  // namespace tarvik
