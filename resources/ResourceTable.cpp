#include "resources/ResourceTable.h"

namespace tarvik::resources {

const platform::ui::ResourceTable& Table() {
  static const platform::ui::ResourceTable table{};
  return table;
}

}  // namespace tarvik::resources
