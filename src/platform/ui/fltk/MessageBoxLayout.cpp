// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaks and the place of a message box.

#include "platform/ui/fltk/MessageBoxLayout.h"

#include <algorithm>

namespace platform::ui {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A paragraph (a text without line breaks) broken into lines no wider than width.
void WrapParagraph(std::string_view paragraph, int width, const TextMeasure& measure, std::string& out) {
  std::string line;
  size_t i = 0;
  while (i < paragraph.size()) {
    size_t next = i + 1;
    while (next < paragraph.size() && IsContinuationByte(paragraph[next])) ++next;
    std::string_view character = paragraph.substr(i, next - i);
    i = next;
    if (line.empty() && character == " ") continue;  // a broken line does not start with a blank
    line += character;
    if (measure(line) <= width || line.size() == character.size()) continue;
    size_t blank = line.rfind(' ');
    if (blank != std::string::npos && blank > 0) {
      out.append(line, 0, blank);
      line.erase(0, blank + 1);
    } else {
      out.append(line, 0, line.size() - character.size());
      line = std::string(character);
    }
    out += '\n';
  }
  out += line;
}

}  // namespace

std::string WrapText(std::string_view text, int width, const TextMeasure& measure) {
  std::string out;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    WrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  width, measure, out);
    if (end == std::string_view::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

Point PlaceOver(const Rect& owner, int width, int height, const Rect& screen) {
  int x = owner.left + (owner.Width() - width) / 2;
  int y = owner.top + (owner.Height() - height) / 2;
  x = std::max(screen.left, std::min(x, screen.right - width));
  y = std::max(screen.top, std::min(y, screen.bottom - height));
  return {x, y};
}

}  // namespace platform::ui
