// Volume and balance (filled in with the auxiliary-audio devices).
#include "app/PlayerWindow.h"

namespace tarvik {

uint32_t PlayerWindow::ReadAuxVolume() { return 0; }
void PlayerWindow::VolumeStep(int) {}
void PlayerWindow::BalanceStep(int) {}

}  // namespace tarvik
