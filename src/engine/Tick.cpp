// The timer tick (filled in with the engine).
#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::OnTimer(unsigned) {}

}  // namespace tarvik
