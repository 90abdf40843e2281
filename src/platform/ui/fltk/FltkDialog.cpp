// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkDialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/Utf8.h"
#include "platform/ui/Resources.h"
#include "platform/ui/fltk/DisplayZoom.h"
#include "platform/ui/fltk/FltkDialogWidgets.h"
#include "platform/ui/fltk/FltkImages.h"
#include "platform/ui/fltk/FltkShutdown.h"
#include "platform/ui/fltk/MenuText.h"

namespace platform::ui {
namespace {

using fltk::DialogFont;

// Pixels a static text needs beyond its letters' width at zoom 1: the toolkit keeps 3 at
// either side.
constexpr int kStaticTextSlack = 8;
// Pixels a combo's one-line box is higher than its font at zoom 1.
constexpr int kComboPadding = 8;

class FltkDialog;

// One control: its template, its widget, and what FLTK's widgets do not keep themselves.
struct Control {
  FltkDialog* dialog = nullptr;
  size_t index = 0;  // in the template
  const ControlTemplate* spec = nullptr;
  Fl_Widget* widget = nullptr;
  int entryLimit = 0;
  // A combo's list: its rows, the menu FLTK shows for them, and the row picked from it.
  std::vector<std::string> rows;
  std::vector<std::string> menuLabels;  // the rows as the menu shows them
  std::vector<Fl_Menu_Item> menu;
  int current = -1;
  int fieldWidth = 0;  // a static text's width as laid out
  std::unique_ptr<Fl_RGB_Image> icon;
  std::vector<unsigned char> iconPixels;
};

class DialogWindow final : public Fl_Double_Window {
 public:
  DialogWindow(FltkDialog& dialog, int w, int h) : Fl_Double_Window(w, h), dialog_(dialog) {}
  int handle(int event) override;

 private:
  FltkDialog& dialog_;
};

class FltkDialog final : public Dialog {
 public:
  FltkDialog(const DialogTemplate& dialogTemplate, DialogEvents& events);
  ~FltkDialog() override { delete window_; }

  int Run();

  void SetText(int id, std::string_view text) override;
  std::string Text(int id) const override;
  void SetEntryLimit(int id, int characters) override;
  int AddRow(int id, std::string_view text) override;
  void DeleteRow(int id, int row) override;
  void ResetRows(int id) override;
  int RowCount(int id) const override;
  std::string RowText(int id, int row) const override;
  void SetRowText(int id, int row, std::string_view text) override;
  bool IsRowSelected(int id, int row) const override;
  void SetRowSelected(int id, int row, bool selected) override;
  int CurrentSelection(int id) const override;
  void SetCurrentSelection(int id, int row) override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void SetCursor(StandardCursor cursor) override;
  void EndDialog(int result) override;

  void Command(int id);
  void Clicked(Control& control);
  void RowChosen(Control& list);
  // The right button over the dialog's own surface; false when a control keeps the click.
  bool RightButtonUp(int x, int y);

 private:
  void Build();
  Fl_Widget* MakeWidget(Control& control);
  Control* Find(int id);
  const Control* Find(int id) const { return const_cast<FltkDialog*>(this)->Find(id); }
  Fl_Browser* Browser(int id) const;
  Fl_Input* TextField(int id) const;
  void RebuildMenu(Control& combo);
  void FitOneLine(Control& text);

  const DialogTemplate& template_;
  DialogEvents& events_;
  DialogFont font_;
  DialogWindow* window_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  bool ended_ = false;
  int result_ = IDCANCEL;
};

int DialogWindow::handle(int event) {
  if ((event == FL_PUSH || event == FL_RELEASE) && Fl::event_button() == FL_RIGHT_MOUSE) {
    if (event == FL_PUSH) {
      // Claim the press when it is on the surface, so the release comes here too.
      if (dialog_.RightButtonUp(-1, -1)) return 1;
    } else if (dialog_.RightButtonUp(Fl::event_x(), Fl::event_y())) {
      return 1;
    }
  }
  return Fl_Double_Window::handle(event);
}

void OnWidget(Fl_Widget*, void* data) {
  auto* control = static_cast<Control*>(data);
  control->dialog->Clicked(*control);
}

void OnRowChosen(Fl_Widget*, void* data) {
  auto* control = static_cast<Control*>(data);
  control->dialog->RowChosen(*control);
}

void OnWindow(Fl_Widget*, void* data) {
  // Escape and the close box.
  static_cast<FltkDialog*>(data)->Command(IDCANCEL);
}

// Text typed into an edit field or a combo's text field: held to the entry limit, and for a
// combo no longer the row picked from its list.
void OnTyped(Fl_Widget* widget, void* data) {
  auto* control = static_cast<Control*>(data);
  auto* input = static_cast<Fl_Input*>(widget);
  if (control->entryLimit > 0) {
    std::string_view text = input->value();
    std::string_view kept = sys::Utf8PrefixChars(text, static_cast<size_t>(control->entryLimit));
    if (kept.size() < text.size()) {
      std::string copy(kept);
      input->value(copy.c_str());
      input->position(input->size());
    }
  }
  control->current = -1;
  // The field draws only the letters that changed, clipped to its line height; the descenders
  // of a Japanese face reach below that and would stay cut off.
  input->redraw();
}

void OnComboPick(Fl_Widget* widget, void* data) {
  auto* control = static_cast<Control*>(data);
  auto* menu = static_cast<Fl_Menu_Button*>(widget);
  int row = menu->value();
  if (row < 0 || row >= static_cast<int>(control->rows.size())) return;
  static_cast<Fl_Input_Choice*>(control->widget)
      ->input()
      ->value(control->rows[static_cast<size_t>(row)].c_str());
  control->current = row;
}

// The dialog's font at the zoom of the run, or at a smaller one when the dialog would not fit
// on the screen at that zoom (a tall dialog on a small screen whose desktop asks for 2x).
DialogFont FittingFont(const DialogTemplate& t) {
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh);
  for (int zoom = SessionZoom();; --zoom) {
    DialogFont font = fltk::MakeDialogFont(t.fontName, t.pointSize, zoom);
    if (zoom <= 1 || (font.X(t.width) <= sw && font.Y(t.height) <= sh)) return font;
  }
}

FltkDialog::FltkDialog(const DialogTemplate& dialogTemplate, DialogEvents& events)
    : template_(dialogTemplate), events_(events) {
  fl_open_display();
  font_ = FittingFont(template_);
  Build();
}

void FltkDialog::Build() {
  window_ = new DialogWindow(*this, font_.X(template_.width), font_.Y(template_.height));
  window_->copy_label(template_.caption.c_str());
  window_->color(kDialogGrey);
  window_->position(font_.X(template_.x), font_.Y(template_.y));
  window_->callback(OnWindow, this);
  window_->set_modal();
  for (size_t i = 0; i < template_.controls.size(); ++i) {
    auto control = std::make_unique<Control>();
    control->dialog = this;
    control->index = i;
    control->spec = &template_.controls[i];
    controls_.push_back(std::move(control));
  }
  // Frames first, so that what they surround is drawn over them.
  for (bool frames : {true, false})
    for (auto& control : controls_)
      if ((control->spec->kind == ControlKind::GroupBox) == frames) control->widget = MakeWidget(*control);
  window_->end();
  // A modal frame: the dialog keeps its size.
  window_->resizable(nullptr);
  window_->size_range(window_->w(), window_->h(), window_->w(), window_->h());
}

Fl_Widget* FltkDialog::MakeWidget(Control& control) {
  const ControlTemplate& s = *control.spec;
  const int x = font_.X(s.x), y = font_.Y(s.y), w = font_.X(s.width), h = font_.Y(s.height);
  Fl_Widget* widget = nullptr;
  switch (s.kind) {
    case ControlKind::PushButton: widget = new Fl_Button(x, y, w, h); break;
    case ControlKind::DefaultPushButton: widget = new fltk::DefaultButton(x, y, w, h, font_.zoom); break;
    case ControlKind::AutoRadioButton: widget = new Fl_Round_Button(x, y, w, h); break;
    case ControlKind::ListBox: {
      Fl_Browser* list = nullptr;
      if (s.style & StyleMultipleSelection) {
        list = new fltk::ToggleBrowser(x, y, w, h);
      } else {
        list = new Fl_Hold_Browser(x, y, w, h);
        list->when(FL_WHEN_CHANGED);  // told as the current row moves, by the mouse or the keys
        list->callback(OnRowChosen, &control);
      }
      list->format_char(0);  // rows are shown as they stand
      list->textfont(font_.face);
      list->textsize(font_.size);
      list->color(fltk::kFieldWhite);
      list->selection_color(fl_rgb_color(0, 0, 128));
      list->scrollbar_size(Fl::scrollbar_size() * font_.zoom);
      widget = list;
      break;
    }
    case ControlKind::DropDownCombo: {
      // The template's height includes the dropped-down list; the box itself is one line.
      auto* combo = new fltk::ZoomedCombo(x, y, w, std::min(h, font_.baseHeight + kComboPadding * font_.zoom),
                                          font_.zoom);
      combo->input()->textfont(font_.fieldFace);
      combo->input()->textsize(font_.size);
      combo->input()->color(fltk::kFieldWhite);
      combo->input()->when(FL_WHEN_CHANGED);
      combo->input()->callback(OnTyped, &control);
      combo->menubutton()->callback(OnComboPick, &control);
      combo->menubutton()->color(kDialogGrey);
      combo->menubutton()->textfont(font_.fieldFace);
      combo->menubutton()->textsize(font_.size);
      widget = combo;
      break;
    }
    case ControlKind::Edit: {
      auto* input = new Fl_Input(x, y, w, h);
      input->textfont(font_.fieldFace);
      input->textsize(font_.size);
      input->color(fltk::kFieldWhite);
      input->when(FL_WHEN_CHANGED);
      input->callback(OnTyped, &control);
      widget = input;
      break;
    }
    case ControlKind::StaticText: {
      auto* text = new Fl_Box(FL_FLAT_BOX, x, y, w, h, nullptr);
      Fl_Align along = (s.style & StyleCentred) ? FL_ALIGN_CENTER : FL_ALIGN_LEFT;
      text->align(along | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP | FL_ALIGN_CLIP);
      control.fieldWidth = w;
      widget = text;
      break;
    }
    case ControlKind::GroupBox: widget = new fltk::GroupFrame(x, y, w, h); break;
    case ControlKind::Icon: {
      const int iconSize = kStandardIconSize * font_.zoom;
      auto* box = new Fl_Box(x, y, iconSize, iconSize);
      if (const IconImage* icon = LoadIconResource(s.iconId, iconSize)) {
        control.iconPixels = IconRgba(*icon);
        control.icon =
            std::make_unique<Fl_RGB_Image>(control.iconPixels.data(), icon->size, icon->size, kRgbaBytes);
        box->image(control.icon.get());
      }
      widget = box;
      break;
    }
  }
  if (s.kind != ControlKind::ListBox && s.kind != ControlKind::Edit && s.kind != ControlKind::DropDownCombo)
    widget->color(kDialogGrey);
  widget->labelfont(font_.face);
  widget->labelsize(font_.size);
  widget->labelcolor(kDialogText);
  if (!s.text.empty()) widget->copy_label(s.text.c_str());
  if (s.kind == ControlKind::PushButton || s.kind == ControlKind::DefaultPushButton ||
      s.kind == ControlKind::AutoRadioButton)
    widget->callback(OnWidget, &control);
  return widget;
}

Control* FltkDialog::Find(int id) {
  for (auto& c : controls_)
    if (c->spec->id == id) return c.get();
  return nullptr;
}

Fl_Browser* FltkDialog::Browser(int id) const {
  const Control* c = Find(id);
  return c && c->spec->kind == ControlKind::ListBox ? static_cast<Fl_Browser*>(c->widget) : nullptr;
}

Fl_Input* FltkDialog::TextField(int id) const {
  const Control* c = Find(id);
  if (!c) return nullptr;
  if (c->spec->kind == ControlKind::Edit) return static_cast<Fl_Input*>(c->widget);
  if (c->spec->kind == ControlKind::DropDownCombo) return static_cast<Fl_Input_Choice*>(c->widget)->input();
  return nullptr;
}

void FltkDialog::RebuildMenu(Control& combo) {
  // Items built by hand keep their text as it stands (add() would read '/' as a submenu), and
  // their labels have the characters the toolkit would read as marks doubled.
  combo.menu.assign(combo.rows.size() + 1, Fl_Menu_Item{});
  combo.menuLabels.clear();
  for (const std::string& row : combo.rows) combo.menuLabels.push_back(MenuItemLabel(row));
  for (size_t i = 0; i < combo.rows.size(); ++i) {
    combo.menu[i].text = combo.menuLabels[i].c_str();
    combo.menu[i].labelfont_ = font_.fieldFace;
    combo.menu[i].labelsize_ = font_.size;
  }
  static_cast<Fl_Input_Choice*>(combo.widget)->menubutton()->menu(combo.menu.data());
}

void FltkDialog::SetText(int id, std::string_view text) {
  Control* c = Find(id);
  if (!c) return;
  std::string copy(text);
  if (Fl_Input* input = TextField(id)) {
    input->value(copy.c_str());
    input->position(0);  // a text longer than the field shows its start, not its end
    input->redraw();     // whole, as after typing: the old text's descenders reach below the line
  } else {
    c->widget->copy_label(copy.c_str());
    if (c->spec->kind == ControlKind::StaticText) FitOneLine(*c);
    c->widget->redraw();
  }
}

void FltkDialog::FitOneLine(Control& c) {
  // A one-line value wider than its one-line field ("unknown" in a field laid out for a disc
  // number) runs on to the right as far as the dialog allows, rather than being cut off. A
  // field of several lines wraps its text as before.
  Fl_Widget& field = *c.widget;
  const char* text = field.label() ? field.label() : "";
  int width = c.fieldWidth;
  fl_font(field.labelfont(), field.labelsize());
  bool oneLineField = field.h() < 2 * fl_height();
  if (oneLineField && !std::strchr(text, '\n')) {
    int needed = static_cast<int>(fl_width(text)) + kStaticTextSlack * font_.zoom;
    int room = field.window() ? field.window()->w() - field.x() : needed;
    width = std::max(c.fieldWidth, std::min(needed, room));
  }
  if (width == field.w()) return;
  field.size(width, field.h());
  if (field.window()) field.window()->redraw();  // what the wider field covered or left
}

std::string FltkDialog::Text(int id) const {
  if (Fl_Input* input = TextField(id)) return input->value();
  const Control* c = Find(id);
  return c && c->widget->label() ? c->widget->label() : "";
}

void FltkDialog::SetEntryLimit(int id, int characters) {
  if (Control* c = Find(id)) c->entryLimit = characters;
}

int FltkDialog::AddRow(int id, std::string_view text) {
  std::string copy(text);
  if (Fl_Browser* list = Browser(id)) {
    list->add(copy.c_str());
    return list->size() - 1;
  }
  Control* c = Find(id);
  if (!c || c->spec->kind != ControlKind::DropDownCombo) return -1;
  c->rows.push_back(std::move(copy));
  RebuildMenu(*c);
  return static_cast<int>(c->rows.size()) - 1;
}

void FltkDialog::DeleteRow(int id, int row) {
  if (Fl_Browser* list = Browser(id)) {
    if (row >= 0 && row < list->size()) list->remove(row + 1);
    return;
  }
  Control* c = Find(id);
  if (!c || row < 0 || row >= static_cast<int>(c->rows.size())) return;
  c->rows.erase(c->rows.begin() + row);
  if (c->current == row)
    c->current = -1;
  else if (c->current > row)
    --c->current;
  RebuildMenu(*c);
}

void FltkDialog::ResetRows(int id) {
  if (Fl_Browser* list = Browser(id)) {
    list->clear();
    return;
  }
  if (Control* c = Find(id); c && c->spec->kind == ControlKind::DropDownCombo) {
    c->rows.clear();
    c->current = -1;
    RebuildMenu(*c);
  }
}

int FltkDialog::RowCount(int id) const {
  if (Fl_Browser* list = Browser(id)) return list->size();
  const Control* c = Find(id);
  return c ? static_cast<int>(c->rows.size()) : 0;
}

std::string FltkDialog::RowText(int id, int row) const {
  if (Fl_Browser* list = Browser(id)) {
    const char* text = row >= 0 && row < list->size() ? list->text(row + 1) : nullptr;
    return text ? text : "";
  }
  const Control* c = Find(id);
  return c && row >= 0 && row < static_cast<int>(c->rows.size()) ? c->rows[static_cast<size_t>(row)] : "";
}

void FltkDialog::SetRowText(int id, int row, std::string_view text) {
  Fl_Browser* list = Browser(id);
  if (!list || row < 0 || row >= list->size()) return;
  std::string copy(text);
  list->text(row + 1, copy.c_str());
}

bool FltkDialog::IsRowSelected(int id, int row) const {
  Fl_Browser* list = Browser(id);
  return list && row >= 0 && row < list->size() && list->selected(row + 1);
}

void FltkDialog::SetRowSelected(int id, int row, bool selected) {
  Fl_Browser* list = Browser(id);
  if (!list) return;
  for (int line = 1; line <= list->size(); ++line)
    if (row == -1 || line == row + 1) list->select(line, selected ? 1 : 0);
}

int FltkDialog::CurrentSelection(int id) const {
  if (Fl_Browser* list = Browser(id)) return list->value() - 1;
  const Control* c = Find(id);
  return c ? c->current : -1;
}

void FltkDialog::SetCurrentSelection(int id, int row) {
  if (Fl_Browser* list = Browser(id)) {
    list->value(row >= 0 && row < list->size() ? row + 1 : 0);
    return;
  }
  Control* c = Find(id);
  if (!c || c->spec->kind != ControlKind::DropDownCombo) return;
  c->current = row >= 0 && row < static_cast<int>(c->rows.size()) ? row : -1;
  if (c->current >= 0) TextField(id)->value(c->rows[static_cast<size_t>(c->current)].c_str());
}

void FltkDialog::SetChecked(int id, bool checked) {
  Control* c = Find(id);
  if (c && c->spec->kind == ControlKind::AutoRadioButton)
    static_cast<Fl_Button*>(c->widget)->value(checked ? 1 : 0);
}

bool FltkDialog::IsChecked(int id) const {
  const Control* c = Find(id);
  return c && c->spec->kind == ControlKind::AutoRadioButton &&
         static_cast<Fl_Button*>(c->widget)->value() != 0;
}

void FltkDialog::SetCursor(StandardCursor cursor) {
  window_->cursor(cursor == StandardCursor::Wait ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
  Fl::flush();  // shown before the slow work that follows
}

void FltkDialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

void FltkDialog::Command(int id) {
  if (ended_) return;
  events_.OnCommand(*this, id);
  if (ended_) window_->hide();
}

void FltkDialog::Clicked(Control& control) {
  if (control.spec->kind == ControlKind::AutoRadioButton) {
    // A click checks the button (a second click does not uncheck it) and unchecks the rest.
    for (size_t member : RadioGroup(template_, control.index))
      static_cast<Fl_Button*>(controls_[member]->widget)->value(member == control.index ? 1 : 0);
  }
  Command(control.spec->id);
}

void FltkDialog::RowChosen(Control& list) {
  if (ended_) return;
  events_.OnRowChosen(*this, list.spec->id);
  if (ended_) window_->hide();
}

bool FltkDialog::RightButtonUp(int x, int y) {
  const int px = x < 0 ? Fl::event_x() : x, py = y < 0 ? Fl::event_y() : y;
  for (auto& c : controls_) {
    Fl_Widget* w = c->widget;
    bool inside = px >= w->x() && px < w->x() + w->w() && py >= w->y() && py < w->y() + w->h();
    if (TakesClicks(c->spec->kind) && inside) return false;
  }
  if (x >= 0 && !ended_) {
    events_.OnRightButtonUp(*this, {font_.UnitsX(px), font_.UnitsY(py)});
    if (ended_) window_->hide();
  }
  return true;
}

int FltkDialog::Run() {
  events_.OnInitDialog(*this);
  if (ended_) return result_;
  window_->show();
  // The nested loop: the main window's timer keeps firing while the dialog is open.
  while (window_->shown() && !ended_ && !shutdown::Requested()) Fl::wait();
  window_->hide();
  return ended_ ? result_ : IDCANCEL;
}

}  // namespace

int FltkDialogRunner::Run(const DialogTemplate& dialogTemplate, DialogEvents& events) {
  FltkDialog dialog(dialogTemplate, events);
  return dialog.Run();
}

}  // namespace platform::ui
