// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's cursor and icon resources given to a toolkit window.

#include <cstdint>
#include <vector>

class Fl_Window;

namespace platform::ui {

struct IconImage;

// The toolkit's true-colour pictures hold four bytes a pixel: red, green, blue, alpha.
inline constexpr int kRgbaBytes = 4;

// The icon's pixels in the toolkit's byte order, for a picture of icon.size x icon.size.
std::vector<unsigned char> IconRgba(const IconImage& icon);

// Shows the cursor resource over the window, each of its pixels zoom screen pixels wide;
// false when there is no such resource.
bool ShowResourceCursor(Fl_Window& window, uint16_t cursorId, int zoom = 1);
// Gives the window the sizes of the icon resource that the desktop shows (caption, task
// list, minimised window); false when there is no such icon.
bool ApplyIcon(Fl_Window& window, uint16_t iconId);

}  // namespace platform::ui
