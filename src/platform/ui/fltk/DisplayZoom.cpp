// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/DisplayZoom.h"

#include <cmath>

#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"
#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui {
namespace {
constexpr double kBaseDpi = 96.0;  // the resolution the panel's bitmaps were drawn for
// A desktop scaled a quarter or more above a whole step (125 %, 225 %) gets the next step up:
// one step down, the panel's labels would be smaller than the desktop's own text by a fifth.
constexpr double kRoundUpFrom = 0.25;
constexpr int kAutomatic = 0;
}  // namespace

int ZoomForDpi(double dpi) {
  if (!(dpi > 0)) return 1;
  int zoom = static_cast<int>(std::floor(dpi / kBaseDpi + (1.0 - kRoundUpFrom)));
  return zoom < 1 ? 1 : zoom > kLargestZoom ? kLargestZoom : zoom;
}

int ChooseZoom() {
  int chosen = profile::GetPrivateProfileInt("Display", "Zoom", kAutomatic, profile::kSystemIni);
  if (chosen >= 1 && chosen <= kLargestZoom) return chosen;
  return ZoomForDpi(x11::DesktopDpi());
}

int SessionZoom() {
  static const int zoom = ChooseZoom();
  return zoom;
}

}  // namespace platform::ui
