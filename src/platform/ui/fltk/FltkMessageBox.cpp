// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkMessageBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "platform/ui/Resources.h"
#include "platform/ui/fltk/DisplayZoom.h"
#include "platform/ui/fltk/FltkColours.h"
#include "platform/ui/fltk/FltkDialogWidgets.h"
#include "platform/ui/fltk/FltkKeys.h"
#include "platform/ui/fltk/FltkShutdown.h"
#include "platform/ui/fltk/MessageBoxLayout.h"

namespace platform::ui {
namespace {

// Layout in pixels at zoom 1, after the desktop's classic message box; at a zoom every one of
// them is that many times larger.
constexpr int kMargin = 12;
constexpr int kTextGap = 12;        // between the icon and the text
constexpr int kMaxTextWidth = 380;  // longer lines wrap
constexpr int kMinTextWidth = 120;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
// What the window manager's frame may take of the screen's height, title bar and borders.
constexpr int kFrameAllowance = 40;
constexpr Fl_Font kFont = FL_HELVETICA;
constexpr Fl_Fontsize kFontSize = 13;

// The yellow warning triangle with its exclamation mark, drawn on a 32-pixel square enlarged
// by the zoom.
class ExclamationIcon : public Fl_Widget {
 public:
  ExclamationIcon(int x, int y, int zoom)
      : Fl_Widget(x, y, kStandardIconSize * zoom, kStandardIconSize * zoom), zoom_(zoom) {}
  void draw() override {
    const int z = zoom_;
    int cx = x() + w() / 2;
    int top = y() + z;
    int base = y() + h() - 2 * z;
    fl_color(fl_rgb_color(255, 220, 0));
    fl_polygon(cx, top, x() + w() - 1, base, x(), base);
    fl_color(FL_BLACK);
    fl_line_style(FL_SOLID, z);
    fl_loop(cx, top, x() + w() - 1, base, x(), base);
    fl_line_style(0);
    fl_rectf(cx - 2 * z, y() + 10 * z, 4 * z, 12 * z);  // the stroke
    fl_rectf(cx - 2 * z, y() + 24 * z, 4 * z, 4 * z);   // the dot
  }

 private:
  int zoom_;
};

// Text drawn as it stands: no '@' symbols, no '&' underlines.
class PlainText : public Fl_Widget {
 public:
  PlainText(int x, int y, int w, int h, std::string text, Fl_Fontsize size)
      : Fl_Widget(x, y, w, h), text_(std::move(text)), size_(size) {}
  void draw() override {
    fl_font(kFont, size_);
    fl_color(kDialogText);
    fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP | FL_ALIGN_INSIDE,
            nullptr, 0);
  }

 private:
  std::string text_;
  Fl_Fontsize size_;
};

class MessageBoxWindow : public Fl_Window {
 public:
  MessageBoxWindow(int w, int h, int cancelAnswer) : Fl_Window(w, h), cancelAnswer_(cancelAnswer) {
    callback([](Fl_Widget*, void* self) { static_cast<MessageBoxWindow*>(self)->Answer(-1); }, this);
  }
  // -1: the box was dismissed (close box, Escape, Alt+F4)
  void Answer(int answer) {
    answer_ = answer < 0 ? cancelAnswer_ : answer;
    hide();
  }
  int Result() const { return Answered() ? answer_ : cancelAnswer_; }
  bool Answered() const { return answer_ != 0; }

  int handle(int event) override {
    if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
      int key = Fl::event_key();
      bool dismissed = key == FL_Escape || IsAltF4();
      if (key == FL_Enter || key == FL_KP_Enter || dismissed) {
        Answer(dismissed ? -1 : IDOK);
        return 1;
      }
    }
    return Fl_Window::handle(event);
  }

 private:
  int cancelAnswer_;
  int answer_ = 0;
};

// OK is the default button, marked as the dialogs mark theirs.
Fl_Button* AddButton(int x, int y, const char* label, MessageBoxWindow& box, int answer, int zoom) {
  Fl_Button* button = answer == IDOK
                          ? new fltk::DefaultButton(x, y, kButtonWidth * zoom, kButtonHeight * zoom, zoom)
                          : new Fl_Button(x, y, kButtonWidth * zoom, kButtonHeight * zoom);
  button->copy_label(label);
  button->color(kDialogGrey);
  button->labelcolor(kDialogText);
  button->labelfont(kFont);
  button->labelsize(kFontSize * zoom);
  button->callback(
      [](Fl_Widget* b, void* value) {
        static_cast<MessageBoxWindow*>(b->window())
            ->Answer(static_cast<int>(reinterpret_cast<intptr_t>(value)));
      },
      reinterpret_cast<void*>(static_cast<intptr_t>(answer)));
  return button;
}

}  // namespace

int RunMessageBox(std::string_view caption, std::string_view text, MessageBoxButtons buttons,
                  std::optional<Rect> owner) {
  bool withCancel = buttons == MessageBoxButtons::OkCancel;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  if (owner) {
    Fl::screen_work_area(sx, sy, sw, sh, (owner->left + owner->right) / 2, (owner->top + owner->bottom) / 2);
  } else {
    Fl::screen_work_area(sx, sy, sw, sh);
  }
  const Rect screen{sx, sy, sx + sw, sy + sh};
  // The zoom of the run, or a smaller one when a box of the widest text would not fit on the
  // screen at that zoom.
  int z = SessionZoom();
  while (z > 1 && (kMargin + kStandardIconSize + kTextGap + kMaxTextWidth + kMargin) * z > sw) --z;
  const int margin = kMargin * z, iconSize = kStandardIconSize * z, textGap = kTextGap * z;
  const int buttonWidth = kButtonWidth * z, buttonHeight = kButtonHeight * z, buttonGap = kButtonGap * z;
  const Fl_Fontsize fontSize = kFontSize * z;
  fl_font(kFont, fontSize);
  // The box stays on the screen, OK and all: a text of more lines than fit (a very long file
  // name) loses its middle.
  const int textRoom = sh - kFrameAllowance * z - 3 * margin - buttonHeight;
  const int maxLines = std::max(1, textRoom / std::max(1, fl_height()));
  std::string body = WrapTextInLines(text, kMaxTextWidth * z, maxLines, [](std::string_view piece) {
    return static_cast<int>(fl_width(piece.data(), static_cast<int>(piece.size())));
  });

  int textWidth = kMaxTextWidth * z;
  int textHeight = 0;
  fl_measure(body.c_str(), textWidth, textHeight, 0);
  textWidth = std::max(textWidth, kMinTextWidth * z);
  textHeight = std::max(textHeight, fl_height());

  int buttonCount = withCancel ? 2 : 1;
  int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonGap;
  int contentHeight = std::max(iconSize, textHeight);
  int width = std::max(margin + iconSize + textGap + textWidth + margin, buttonsWidth + 2 * margin);
  int height = margin + contentHeight + margin + buttonHeight + margin;

  MessageBoxWindow box(width, height, withCancel ? IDCANCEL : IDOK);
  box.copy_label(std::string(caption).c_str());
  box.color(kDialogGrey);
  new ExclamationIcon(margin, margin + (contentHeight - iconSize) / 2, z);
  int textTop = margin + (contentHeight - textHeight) / 2;
  new PlainText(margin + iconSize + textGap, textTop, textWidth, textHeight, body, fontSize);
  int buttonX = (width - buttonsWidth) / 2;
  int buttonY = height - margin - buttonHeight;
  Fl_Button* ok = AddButton(buttonX, buttonY, "OK", box, IDOK, z);
  if (withCancel) AddButton(buttonX + buttonWidth + buttonGap, buttonY, "Cancel", box, IDCANCEL, z);
  box.end();
  box.set_modal();

  Point place = PlaceOver(owner.value_or(screen), width, height, screen);
  box.position(place.x, place.y);
  box.show();
  ok->take_focus();
  while (!box.Answered() && box.shown() && !shutdown::Requested()) Fl::wait();
  return box.Result();
}

}  // namespace platform::ui
