// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ResourceTable.h"

#include "resources/GeneratedArt.h"

namespace tarvik::resources {

// Builds one table over the generated picture spans on the first call; later calls return it.
const platform::ui::ResourceTable& Table() {
  static const platform::ui::ResourceTable table{generated::kBitmaps, generated::kCursors, generated::kIcons};
  return table;
}

}  // namespace tarvik::resources
