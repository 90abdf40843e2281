#include "platform/ui/fltk/FltkMessageBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "platform/ui/fltk/FltkColours.h"
#include "platform/ui/fltk/MessageBoxLayout.h"
#include "platform/ui/fltk/FltkShutdown.h"

namespace platform::ui {
namespace {

// Layout in pixels, after the desktop's classic message box.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kTextGap = 12;       // between the icon and the text
constexpr int kMaxTextWidth = 380;  // longer lines wrap
constexpr int kMinTextWidth = 120;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr Fl_Font kFont = FL_HELVETICA;
constexpr Fl_Fontsize kFontSize = 13;
constexpr int kAltF4 = FL_F + 4;

// The yellow warning triangle with its exclamation mark.
class ExclamationIcon : public Fl_Widget {
 public:
  ExclamationIcon(int x, int y) : Fl_Widget(x, y, kIconSize, kIconSize) {}
  void draw() override {
    int cx = x() + w() / 2;
    int top = y() + 1;
    int base = y() + h() - 2;
    fl_color(fl_rgb_color(255, 220, 0));
    fl_polygon(cx, top, x() + w() - 1, base, x(), base);
    fl_color(FL_BLACK);
    fl_loop(cx, top, x() + w() - 1, base, x(), base);
    fl_rectf(cx - 2, y() + 10, 4, 12);  // the stroke
    fl_rectf(cx - 2, y() + 24, 4, 4);   // the dot
  }
};

// Text drawn as it stands: no '@' symbols, no '&' underlines.
class PlainText : public Fl_Widget {
 public:
  PlainText(int x, int y, int w, int h, std::string text) : Fl_Widget(x, y, w, h), text_(std::move(text)) {}
  void draw() override {
    fl_font(kFont, kFontSize);
    fl_color(kDialogText);
    fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_WRAP | FL_ALIGN_INSIDE,
            nullptr, 0);
  }

 private:
  std::string text_;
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
      bool dismissed = key == FL_Escape || (key == kAltF4 && Fl::event_state(FL_ALT));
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

Fl_Button* AddButton(int x, int y, const char* label, MessageBoxWindow& box, int answer) {
  auto* button = new Fl_Button(x, y, kButtonWidth, kButtonHeight, label);
  button->color(kDialogGrey);
  button->labelcolor(kDialogText);
  button->labelfont(kFont);
  button->labelsize(kFontSize);
  button->callback([](Fl_Widget* b, void* value) {
    static_cast<MessageBoxWindow*>(b->window())->Answer(static_cast<int>(reinterpret_cast<intptr_t>(value)));
  }, reinterpret_cast<void*>(static_cast<intptr_t>(answer)));
  return button;
}

}  // namespace

int RunMessageBox(std::string_view caption, std::string_view text, MessageBoxButtons buttons,
                  std::optional<Rect> owner) {
  bool withCancel = buttons == MessageBoxButtons::OkCancel;
  fl_font(kFont, kFontSize);
  std::string body = WrapText(text, kMaxTextWidth, [](std::string_view piece) {
    return static_cast<int>(fl_width(piece.data(), static_cast<int>(piece.size())));
  });

  int textWidth = kMaxTextWidth;
  int textHeight = 0;
  fl_measure(body.c_str(), textWidth, textHeight, 0);
  textWidth = std::max(textWidth, kMinTextWidth);
  textHeight = std::max(textHeight, fl_height());

  int buttonCount = withCancel ? 2 : 1;
  int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
  int contentHeight = std::max(kIconSize, textHeight);
  int width = std::max(kMargin + kIconSize + kTextGap + textWidth + kMargin, buttonsWidth + 2 * kMargin);
  int height = kMargin + contentHeight + kMargin + kButtonHeight + kMargin;

  MessageBoxWindow box(width, height, withCancel ? IDCANCEL : IDOK);
  box.copy_label(std::string(caption).c_str());
  box.color(kDialogGrey);
  new ExclamationIcon(kMargin, kMargin + (contentHeight - kIconSize) / 2);
  int textTop = kMargin + (contentHeight - textHeight) / 2;
  new PlainText(kMargin + kIconSize + kTextGap, textTop, textWidth, textHeight, body);
  int buttonX = (width - buttonsWidth) / 2;
  int buttonY = height - kMargin - kButtonHeight;
  Fl_Button* ok = AddButton(buttonX, buttonY, "OK", box, IDOK);
  if (withCancel) AddButton(buttonX + kButtonWidth + kButtonGap, buttonY, "Cancel", box, IDCANCEL);
  box.end();
  box.set_modal();

  int sx = 0, sy = 0, sw = 0, sh = 0;
  if (owner) {
    Fl::screen_work_area(sx, sy, sw, sh, (owner->left + owner->right) / 2, (owner->top + owner->bottom) / 2);
  } else {
    Fl::screen_work_area(sx, sy, sw, sh);
  }
  Rect screen{sx, sy, sx + sw, sy + sh};
  Point place = PlaceOver(owner.value_or(screen), width, height, screen);
  box.position(place.x, place.y);
  box.show();
  ok->take_focus();
  while (!box.Answered() && box.shown() && !shutdown::Requested()) Fl::wait();
  return box.Result();
}

}  // namespace platform::ui
