// SPDX-License-Identifier: GPL-3.0-or-later
// Menu item labels that show their text as it stands.

#include "platform/ui/fltk/MenuText.h"

namespace platform::ui {

std::string MenuItemLabel(std::string_view text) {
  std::string label;
  label.reserve(text.size());
  for (char c : text) {
    if (c == '&' || c == '@') label += c;
    label += c;
  }
  return label;
}

}  // namespace platform::ui
