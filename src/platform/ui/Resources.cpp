// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Resources.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

namespace platform::ui {
namespace {
// Finds resources by id in a borrowed table and hands out pointers into its arrays, so results
// last only as long as those do. Without a table every lookup gives null.
const ResourceTable* installed = nullptr;
// One bit for each possible uint16_t id, so no id is out of range.
std::bitset<65536> withheldBitmaps;
}  // namespace

void InstallResources(const ResourceTable* table) { installed = table; }

const BitmapResource* LoadBitmapResource(uint16_t id) {
  if (!installed || withheldBitmaps.test(id)) return nullptr;
  // The table is sorted by id.
  auto bitmaps = installed->bitmaps;
  auto it = std::lower_bound(bitmaps.begin(), bitmaps.end(), id,
                             [](const BitmapResource& b, uint16_t wanted) { return b.id < wanted; });
  return it != bitmaps.end() && it->id == id ? &*it : nullptr;
}

const CursorResource* LoadCursorResource(uint16_t id) {
  if (!installed) return nullptr;
  for (const CursorResource& c : installed->cursors)
    if (c.id == id) return &c;
  return nullptr;
}

const IconImage* LoadIconResource(uint16_t id, int size) {
  if (!installed) return nullptr;
  const IconImage* best = nullptr;
  for (const IconImage& icon : installed->icons) {
    if (icon.id != id) continue;
    // The strict comparison keeps the earlier image on a tie: asked for 24, sizes 16 and 32 both
    // differ by 8 and the first listed wins.
    if (!best || std::abs(icon.size - size) < std::abs(best->size - size)) best = &icon;
  }
  return best;
}

namespace testing {
void WithholdBitmap(uint16_t id, bool withheld) { withheldBitmaps.set(id, withheld); }
}  // namespace testing

}  // namespace platform::ui
