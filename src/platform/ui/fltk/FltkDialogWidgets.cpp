// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkDialogWidgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::ui::fltk {
namespace {

// Screen resolution the point sizes are laid out for.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Free font slot for the Japanese face, and the face itself (fonts-ipafont-gothic); the
// leading blank is FLTK's mark for the regular style.
constexpr Fl_Font kJapaneseFace = FL_FREE_FONT;
constexpr const char* kJapaneseFaceName = " IPAGothic";
// The average width of a character is measured over the alphabet, as dialog units are.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool WantsJapaneseFace(std::string_view name) {
  return name.find("ゴシック") != std::string_view::npos || name.find("Gothic") != std::string_view::npos ||
         name.find("ｺﾞｼｯｸ") != std::string_view::npos;
}

bool IsEnterKey() { return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter; }

}  // namespace

DialogFont MakeDialogFont(std::string_view fontName, int pointSize, int zoom) {
  DialogFont font;
  font.zoom = std::max(1, zoom);
  if (WantsJapaneseFace(fontName)) {
    Fl::set_font(kJapaneseFace, kJapaneseFaceName);
    font.face = kJapaneseFace;
  }
  font.size = static_cast<Fl_Fontsize>(std::lround(pointSize * kPixelsPerPoint * font.zoom));
  fl_font(font.face, font.size);
  std::string alphabet(kAlphabet);
  font.baseWidth = std::max(1, static_cast<int>(std::lround(fl_width(alphabet.c_str()) / kAlphabet.size())));
  font.baseHeight = std::max(1, fl_height());
  return font;
}

int ToggleBrowser::handle(int event) {
  switch (event) {
    case FL_KEYBOARD:
      // Enter belongs to the default button: the list would take it to select one row only,
      // dropping the rest of the selection.
      if (IsEnterKey()) return 0;
      break;
    case FL_PUSH: {
      bool onScrollBar = (scrollbar.visible() && Fl::event_inside(&scrollbar)) ||
                         (hscrollbar.visible() && Fl::event_inside(&hscrollbar));
      if (onScrollBar) break;
      toggling_ = true;
      if (Fl::visible_focus()) take_focus();
      if (void* item = find_item(Fl::event_y())) {
        int line = lineno(item);
        select(line, !selected(line));
      }
      return 1;
    }
    case FL_DRAG:
      if (toggling_) return 1;
      break;
    case FL_RELEASE:
      if (toggling_) {
        toggling_ = false;
        return 1;
      }
      break;
    default: break;
  }
  return Fl_Browser::handle(event);
}

int DefaultButton::handle(int event) {
  if (event == FL_SHORTCUT && IsEnterKey()) {
    simulate_key_action();
    do_callback();
    return 1;
  }
  return Fl_Button::handle(event);
}

void DefaultButton::draw() {
  Fl_Button::draw();
  fl_color(FL_BLACK);
  for (int i = 0; i < outline_; ++i) fl_rect(x() + i, y() + i, w() - 2 * i, h() - 2 * i);
}

void GroupFrame::draw() {
  // The parent's grey shows through; only the frame and its caption are drawn.
  fl_font(labelfont(), labelsize());
  const int captionHeight = fl_height();
  const int top = y() + captionHeight / 2;
  fl_draw_box(FL_ENGRAVED_FRAME, x(), top, w(), h() - (top - y()), color());
  if (!label() || !*label()) return;
  const int inset = std::max(4, captionHeight / 2);
  int textWidth = 0, textHeight = 0;
  fl_measure(label(), textWidth, textHeight, 0);
  fl_color(color());
  fl_rectf(x() + inset - 2, y(), textWidth + 4, captionHeight);
  fl_color(labelcolor());
  fl_draw(label(), x() + inset, y(), textWidth, captionHeight, FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
}

}  // namespace platform::ui::fltk
