// SPDX-License-Identifier: GPL-3.0-or-later
// The label cursors: the arrow, and under it a boxed caption naming the element below the
// pointer, with the key that presses it set white on black beneath the name. Black and white
// on transparency, 32 x 32, hot spot at the arrow's tip (0, 0).

#include <algorithm>
#include <string>
#include <vector>

#include "ArtSet.h"
#include "Colours.h"
#include "Font.h"

namespace art {
namespace {

using namespace colour;

// 'X' black outline, '.' white body, ' ' transparent. Short enough to leave room under it
// for three lines of caption and key.
constexpr const char* kArrow[] = {
    "X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X..XXXX", "X.X..X", "XX X..X", "X   XX",
};
constexpr int kArrowRows = static_cast<int>(sizeof(kArrow) / sizeof(kArrow[0]));
constexpr int kLineGap = 1;

// Long captions are set on two lines, split at their last space.
std::vector<std::string> Lines(const std::string& caption) {
  constexpr int kOneLineLimit = 26;
  size_t space = caption.rfind(' ');
  if (TextWidth(FontSize::Small, caption) <= kOneLineLimit || space == std::string::npos) return {caption};
  return {caption.substr(0, space), caption.substr(space + 1)};
}

int WidestLine(const std::vector<std::string>& lines) {
  int width = 0;
  for (const std::string& line : lines) width = std::max(width, TextWidth(FontSize::Small, line));
  return width;
}

Image LabelCursor(const std::string& caption, const std::vector<std::string>& keys) {
  Image im(kCursorSize, kCursorSize, kCursorClear);
  for (int row = 0; row < kArrowRows; ++row)
    for (int col = 0; kArrow[row][col]; ++col) {
      char c = kArrow[row][col];
      if (c != ' ') im.Set(col, row, c == 'X' ? kCursorBlack : kCursorWhite);
    }
  std::vector<std::string> lines = Lines(caption);
  int textWidth = std::max(WidestLine(lines), WidestLine(keys));
  int lineHeight = FontHeight(FontSize::Small) + kLineGap;
  int pad = textWidth + 4 <= kCursorSize - 1 ? 1 : 0;  // the widest words go without padding
  int boxWidth = textWidth + 2 + 2 * pad;
  int rows = static_cast<int>(lines.size() + keys.size());
  int boxHeight = rows * lineHeight - kLineGap + 4;
  Box box{pad ? 1 : 0, kArrowRows, boxWidth, boxHeight};
  im.Fill(box, kCursorWhite);
  im.Frame(box, kCursorBlack);
  int y = box.y + 2;
  for (const std::string& line : lines) {
    DrawTextCentred(im, FontSize::Small, box, y, line, kCursorBlack);
    y += lineHeight;
  }
  if (!keys.empty()) {
    // The key's band runs from just under the name to the box's lower edge.
    im.Fill({box.x, y - 1, box.w, box.y + box.h - (y - 1)}, kCursorBlack);
    for (const std::string& key : keys) {
      DrawTextCentred(im, FontSize::Small, box, y, key, kCursorWhite);
      y += lineHeight;
    }
  }
  return im;
}

struct Label {
  uint16_t id;
  const char* caption;
  std::vector<std::string> keys;  // the key's name, a line each; none for the display
};

// cursor::kDisplay and cursor::kDiscTitle are selected by no element; they name the display
// and the disc title.
const Label kLabels[] = {
    {cursor::kPlay, "PLAY", {"SPACE"}},         {cursor::kStop, "STOP", {"S / ."}},
    {cursor::kPower, "POWER", {"ALT+F4"}},      {cursor::kDiscChange, "DISC CHANGE", {"PGUP/DN"}},
    {cursor::kVolume, "VOLUME", {"UP/DOWN"}},   {cursor::kDisplay, "DISPLAY", {}},
    {cursor::kFf, "FF 10", {"SHIFT", "RIGHT"}}, {cursor::kRew, "REW 10", {"SHIFT", "LEFT"}},
    {cursor::kTrackUp, "TRACK UP", {"RIGHT"}},  {cursor::kTrackDown, "TRACK DOWN", {"LEFT"}},
    {cursor::kDiscTitle, "DISC TITLE", {"I"}},  {cursor::kRepeat, "REPEAT", {"R"}},
    {cursor::kShuffle, "SHUFFLE", {"H"}},       {cursor::kProgram, "PROGRAM", {"P"}},
    {cursor::kAllDisc, "ALLDISC", {"A"}},       {cursor::kIcon, "ICON", {"N"}},
    {cursor::kAbout, "ABOUT", {"F1"}},          {cursor::kMute, "MUTE", {"M"}},
    {cursor::kBalance, "BALANCE", {"[ B ]"}},   {cursor::kCdIn, "CD IN", {"C"}},
    {cursor::kAuxIn, "AUX IN", {"X"}},          {cursor::kTrackSelect, "TRACK SELECT", {"0 - 9"}},
    {cursor::kTimeFmt, "TIME FMT.", {"T"}},     {cursor::kEject, "EJECT", {"E"}},
};

}  // namespace

void DrawCursors(ArtSet& art) {
  for (const Label& label : kLabels) art.AddCursor(label.id, LabelCursor(label.caption, label.keys));
}

}  // namespace art
