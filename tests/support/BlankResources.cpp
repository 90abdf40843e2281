/*
 * Builds a resource table whose bitmaps carry only an id and a size, every pixel being index 0 of
 * one shared palette. The size groups are flattened into one entry per id, sorted, and put into a
 * table whose other two lists are empty. This happens once, on the first call, and every caller
 * gets the same table. The data lives in function-local statics, so the pointers in the entries
 * stay good after the call returns.
 */
#include "support/BlankResources.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarvik::testing {
namespace {

struct Group {
  std::vector<uint16_t> ids;
  uint16_t width;
  uint16_t height;
};

// Every image the LCD, the lamps and the buttons draw, at its size.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {{234, 350, 351, 352, 353, 378, 379, 380}, 206, 53},
      {{200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 413}, 14, 20},
      {{244, 372, 245, 371}, 8, 5},
      {{230, 233}, 49, 5},
      {{222, 221}, 55, 5},
      {{198, 199}, 54, 7},
      {{210, 216}, 40, 7},
      {{218, 217}, 30, 7},
      {{220, 219}, 43, 7},
      {{392, 393, 394, 395, 396, 397, 398, 399, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411}, 10, 33},
      {{158, 159, 161, 282, 365}, 33, 14},
      {{163, 164, 321}, 17, 17},
      {{147, 412, 299}, 16, 33},
      {{320}, 41, 16},
      {{129, 133}, 32, 22},
      {{248, 414}, 39, 24},
      {{137}, 22, 23},
      // The faces of the other buttons, up and down.
      {{117, 118, 125, 126, 128, 131}, 32, 22},
      {{376}, 39, 24},
      {{138}, 22, 23},
      {{141, 143}, 43, 18},
      {{144, 145}, 24, 19},
      {{113, 114, 367, 368}, 31, 19},
      {{146, 148}, 16, 33},
      {{149, 150, 153, 290}, 41, 16},
      {{279}, 33, 14},
      {{300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319}, 20, 15},
  };
  return groups;
}

}  // namespace

const platform::ui::ResourceTable& BlankResources() {
  static const std::array<uint32_t, 16> palette{};
  // One buffer serves every bitmap, so it must hold the largest: 206 * 53 = 10918 bytes. A group
  // with a larger area needs a larger buffer, or its readers would run past the end.
  static const std::vector<uint8_t> pixels(206 * 53, 0);
  static const std::vector<platform::ui::BitmapResource> bitmaps = [] {
    std::vector<platform::ui::BitmapResource> list;
    for (const Group& group : Groups())
      for (uint16_t id : group.ids) list.push_back({id, group.width, group.height, pixels.data(), palette.data()});
    // The lookups search a table sorted by id.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return list;
  }();
  static const platform::ui::ResourceTable table{bitmaps, {}, {}};
  return table;
}

}  // namespace tarvik::testing
