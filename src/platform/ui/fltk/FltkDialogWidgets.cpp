// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkDialogWidgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/fltk/FontCoverage.h"

namespace platform::ui::fltk {
namespace {

// Screen resolution the point sizes are laid out for.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Free font slot for the Japanese face, and the face itself (fonts-ipafont-gothic); the
// leading blank is FLTK's mark for the regular style.
constexpr Fl_Font kJapaneseFace = FL_FREE_FONT;
constexpr const char* kJapaneseFaceName = " IPAGothic";
// Free font slot for the text fields' face, and the characters it must have glyphs for.
constexpr Fl_Font kFieldFace = FL_FREE_FONT + 1;
constexpr std::u32string_view kJapaneseSample = U"\u3042\u30A2\u65E5\u672C\u8A9E";  // あア日本語
// The toolkit's drop-down button at zoom 1: its width, and its arrow's half width and half
// height.
constexpr int kComboButtonWidth = 20;
constexpr int kComboArrowHalfWidth = 5;
constexpr int kComboArrowHalfHeight = 3;
// The average width of a character is measured over the alphabet, as dialog units are.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool WantsJapaneseFace(std::string_view name) {
  return name.find("ゴシック") != std::string_view::npos || name.find("Gothic") != std::string_view::npos ||
         name.find("ｺﾞｼｯｸ") != std::string_view::npos;
}

// A face with Japanese glyphs for the text fields, looked up once; the dialog's own face when
// no installed font has them.
Fl_Font FieldFace(Fl_Font dialogFace) {
  static const std::string faceName = [] {
    std::string family = FamilyCovering("sans-serif", kJapaneseSample);
    return family.empty() ? family : " " + family;  // the blank: FLTK's mark for the regular style
  }();
  if (faceName.empty()) return dialogFace;
  Fl::set_font(kFieldFace, faceName.c_str());
  return kFieldFace;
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
  font.fieldFace = font.face == kJapaneseFace ? font.face : FieldFace(font.face);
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

ZoomedCombo::ZoomedCombo(int x, int y, int w, int h, int zoom)
    : Fl_Input_Choice(x, y, w, h), zoom_(std::max(1, zoom)) {
  resize(x, y, w, h);
}

void ZoomedCombo::resize(int x, int y, int w, int h) {
  Fl_Group::resize(x, y, w, h);
  const int buttonWidth = std::min(kComboButtonWidth * zoom_, w / 2);
  const int innerX = x + Fl::box_dx(box()), innerY = y + Fl::box_dy(box());
  const int innerW = w - Fl::box_dw(box()), innerH = h - Fl::box_dh(box());
  input()->resize(innerX, innerY, innerW - buttonWidth, innerH);
  menubutton()->resize(innerX + innerW - buttonWidth, innerY, buttonWidth, innerH);
}

void ZoomedCombo::draw() {
  Fl_Input_Choice::draw();
  // The larger arrow covers the toolkit's own, which the button has just drawn.
  Fl_Menu_Button& button = *menubutton();
  fl_color(button.active_r() ? button.labelcolor() : fl_inactive(button.labelcolor()));
  const int xc = button.x() + button.w() / 2, yc = button.y() + button.h() / 2;
  const int dx = kComboArrowHalfWidth * zoom_, dy = kComboArrowHalfHeight * zoom_;
  fl_polygon(xc - dx, yc - dy, xc + dx, yc - dy, xc, yc + dy);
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
