// SPDX-License-Identifier: GPL-3.0-or-later
// The one drawing primitive of the panel: a bitmap resource copied unscaled to a client
// point, loaded afresh at every call.

#include "app/PlayerWindow.h"
#include "platform/ui/Resources.h"

namespace tarvik {

int PlayerWindow::DrawBitmapAt(int x, int y, uint16_t bitmapId) {
  const platform::ui::BitmapResource* bitmap = platform::ui::LoadBitmapResource(bitmapId);
  if (!bitmap) return -1;
  if (window_) window_->DrawBitmap(x, y, *bitmap);
  return 0;
}

}  // namespace tarvik
