// SPDX-License-Identifier: GPL-3.0-or-later
// The whole panel put together from the artwork and the panel's layout, as the player paints
// it, for reviewing the artwork and for the manual's picture.

#pragma once

#include "ArtSet.h"

namespace art {

// The panel as the first paint leaves it: body, loading screen, the resting images, and the
// lamps and LEDs of a player that has just started.
Image FirstPaintMock(const ArtSet& art);
// A disc playing: disc 1, track 07 at 03:25, REPEAT and SHUFFLE on, the volume high.
Image PlayingMock(const ArtSet& art);

}  // namespace art
