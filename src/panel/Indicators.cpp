// Lamps, labels and LEDs (filled in with the LCD).
#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::RefreshIndicators() {}

}  // namespace tarvik
