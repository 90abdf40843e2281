// SPDX-License-Identifier: GPL-3.0-or-later
// The manual's picture of the panel: the panel at 2x as the player paints it, every control
// marked with a numbered badge, and the numbers named in a list beside it.

#pragma once

#include <string>
#include <vector>

#include "ArtSet.h"

namespace art {

struct LegendEntry {
  int number;
  std::string name;
};

// The controls in the order they are numbered.
std::vector<LegendEntry> LegendEntries(const ArtSet& art);

// The picture, true colour.
Image PanelLegend(const ArtSet& art);

}  // namespace art
