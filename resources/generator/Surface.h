// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What many pictures share: the brushed panel at panel coordinates (so an element's picture
// continues the body's grain around it), the raised and pressed button caps lit from the top
// left, and the engraved frames of the button groups.

#include "Image.h"
#include "app/PanelLayout.h"

namespace art {

using tarvik::PanelLayout;

const PanelLayout& Layout();

// The brushed aluminium at panel pixel (x, y).
Rgb BrushAt(int x, int y);
// A picture of size w x h whose top-left lies at panel point (x, y), filled with the panel.
Image PanelPatch(tarvik::Point at, int w, int h);

enum class Cap { Raised, Pressed, Disabled };

// Draws a button cap whose raised face is `face`; the picture needs one more pixel to the
// right and below for the cast shadow. Returns the offset the cap's marking moves by.
int DrawCap(Image& image, const Box& face, Cap state, int radius);
// The colour a marking on a cap of that state is printed in.
Rgb SymbolColour(Cap state);

// An engraved line around a button group: dark above and left, lit below and right.
void EngraveFrame(Image& image, const Box& box);
// The same with a gap in the top edge where a caption sits, centred.
void EngraveFrameWithTitle(Image& image, const Box& box, int gapWidth);

}  // namespace art
