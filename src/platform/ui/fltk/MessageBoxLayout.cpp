// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaks and the place of a message box.

#include "platform/ui/fltk/MessageBoxLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform::ui {
namespace {

constexpr std::string_view kEllipsis = "\u2026";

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

// Where each UTF-8 character of the text begins, and the text's end.
std::vector<size_t> CharacterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (!IsContinuationByte(text[i])) starts.push_back(i);
  starts.push_back(text.size());
  return starts;
}

size_t LineCount(std::string_view wrapped) {
  return 1 + static_cast<size_t>(std::ranges::count(wrapped, '\n'));
}

// The longest run of the text without a blank or line break: [begin, end) in bytes.
std::pair<size_t, size_t> LongestWord(std::string_view text) {
  std::pair<size_t, size_t> longest{0, 0};
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
    if (i - begin > longest.second - longest.first) longest = {begin, i};
    begin = i + 1;
  }
  return longest;
}

// The text with the middle of [begin, end) elided, so that the fewest of its characters go
// while the wrapped text keeps to maxLines; empty when even the shortest form takes more.
std::string ElideMiddle(std::string_view text, size_t begin, size_t end, int width, size_t maxLines,
                        const TextMeasure& measure) {
  const std::string_view span = text.substr(begin, end - begin);
  const std::vector<size_t> starts = CharacterStarts(span);
  const size_t characters = starts.size() - 1;
  auto elided = [&](size_t kept) {
    const size_t head = (kept + 1) / 2, tail = kept / 2;
    std::string out(text.substr(0, begin));
    out.append(span.substr(0, starts[head]));
    out += kEllipsis;
    out.append(span.substr(starts[characters - tail]));
    out.append(text.substr(end));
    return WrapText(out, width, measure);
  };
  // Every character is a pixel wide at least, so no more than this many can be shown.
  size_t high = std::min(characters, maxLines * static_cast<size_t>(std::max(width, 1)));
  if (high == characters && high > 0) --high;  // at least one character goes for the ellipsis
  std::string best = elided(0);
  if (LineCount(best) > maxLines) return {};
  for (size_t low = 0; low < high;) {
    const size_t mid = low + (high - low + 1) / 2;
    std::string candidate = elided(mid);
    if (LineCount(candidate) <= maxLines) {
      best = std::move(candidate);
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

}  // namespace

std::string WrapTextInLines(std::string_view text, int width, int maxLines, const TextMeasure& measure) {
  const size_t lines = static_cast<size_t>(std::max(maxLines, 1));
  // A text of more characters than the lines could hold at a pixel each is not wrapped whole.
  if (text.size() <= lines * static_cast<size_t>(std::max(width, 1))) {
    std::string wrapped = WrapText(text, width, measure);
    if (LineCount(wrapped) <= lines) return wrapped;
  }
  auto [begin, end] = LongestWord(text);
  std::string elided = ElideMiddle(text, begin, end, width, lines, measure);
  if (elided.empty()) elided = ElideMiddle(text, 0, text.size(), width, lines, measure);
  return elided;
}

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
