// The label cursors: the arrow, and under it a boxed caption naming the element below the
// pointer. Black and white on transparency, 32 x 32, hot spot at the arrow's tip (0, 0).

#include <algorithm>
#include <string>
#include <vector>

#include "ArtSet.h"
#include "Colours.h"
#include "Font.h"

namespace art {
namespace {

using namespace colour;

// 'X' black outline, '.' white body, ' ' transparent.
constexpr const char* kArrow[] = {
    "X",          "XX",         "X.X",         "X..X",      "X...X",     "X....X",
    "X.....X",    "X......X",   "X.......X",   "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X",   "XX  X..X",   "X    X..X",   "     X..X",  "      XX",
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

Image LabelCursor(const std::string& caption) {
  Image im(kCursorSize, kCursorSize, kCursorClear);
  for (int row = 0; row < kArrowRows; ++row)
    for (int col = 0; kArrow[row][col]; ++col) {
      char c = kArrow[row][col];
      if (c != ' ') im.Set(col, row, c == 'X' ? kCursorBlack : kCursorWhite);
    }
  std::vector<std::string> lines = Lines(caption);
  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, TextWidth(FontSize::Small, line));
  int lineHeight = FontHeight(FontSize::Small) + kLineGap;
  int pad = textWidth + 4 <= kCursorSize - 1 ? 1 : 0;  // the widest words go without padding
  int boxWidth = textWidth + 2 + 2 * pad;
  int boxHeight = static_cast<int>(lines.size()) * lineHeight - kLineGap + 4;
  Box box{pad ? 1 : 0, kArrowRows, boxWidth, boxHeight};
  im.Fill(box, kCursorWhite);
  im.Frame(box, kCursorBlack);
  int y = box.y + 2;
  for (const std::string& line : lines) {
    DrawTextCentred(im, FontSize::Small, box, y, line, kCursorBlack);
    y += lineHeight;
  }
  return im;
}

struct Label {
  uint16_t id;
  const char* caption;
};

// 244 and 249 are cursors that no element selects; they name the display and the disc title.
constexpr Label kLabels[] = {
    {239, "PLAY"},        {240, "STOP"},      {241, "POWER"},      {242, "DISC CHANGE"},
    {243, "VOLUME"},      {244, "DISPLAY"},   {245, "FF 10"},      {246, "REW 10"},
    {247, "TRACK UP"},    {248, "TRACK DOWN"}, {249, "DISC TITLE"}, {250, "REPEAT"},
    {251, "SHUFFLE"},     {252, "PROGRAM"},   {253, "ALLDISC"},    {254, "ICON"},
    {255, "ABOUT"},       {256, "MUTE"},      {257, "BALANCE"},    {258, "CD IN"},
    {259, "AUX IN"},      {260, "TRACK SELECT"}, {261, "TIME FMT."}, {262, "EJECT"},
};

}  // namespace

void DrawCursors(ArtSet& art) {
  for (const Label& label : kLabels) art.AddCursor(label.id, LabelCursor(label.caption));
}

}  // namespace art
