// Painting of the panel (filled in with the artwork).
#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::OnPaint() {}

}  // namespace tarvik
