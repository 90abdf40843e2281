// Mouse handling of the panel (filled in with the buttons).
#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::OnLeftButtonDown(unsigned, Point) {}
void PlayerWindow::OnLeftButtonUp(unsigned, Point) {}
void PlayerWindow::OnLeftButtonDoubleClick(unsigned, Point) {}
void PlayerWindow::OnMouseMove(unsigned, Point) {}
void PlayerWindow::OnRightButtonDown(unsigned, Point) {}
void PlayerWindow::OnRightButtonUp(unsigned, Point) {}

}  // namespace tarvik
