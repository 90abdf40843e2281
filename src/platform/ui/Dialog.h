// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal dialogs built from templates: the template as data (the dialog's caption, font, frame
// and its controls, placed in dialog units), the Dialog through which the dialog's logic
// reaches its controls by id, and the DialogEvents that the logic receives. RunDialog (in
// DialogHost.h) turns a template into a dialog on the screen or, for the tests, in memory.
//
// Dialog units follow the font of the template: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height, so a dialog keeps its
// proportions whatever the font.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Window.h"

namespace platform::ui {

// Controls that nobody addresses (labels, frames, the icon) share this id.
inline constexpr int kStaticControlId = -1;

enum class ControlKind {
  PushButton,
  DefaultPushButton,  // pressed by Enter as well
  AutoRadioButton,    // checked by a click, unchecking the others of its group
  ListBox,
  DropDownCombo,  // an editable text with a list that drops down
  Edit,           // one line of text
  StaticText,
  GroupBox,  // a frame with a caption around other controls
  Icon,
};

// Control styles, combined as bits.
enum ControlStyle : unsigned {
  StyleNone = 0,
  StyleGroupStart = 1u << 0,         // the first radio button of a group; the group runs to the next
  StyleMultipleSelection = 1u << 1,  // list box: a click toggles one row; without it one row is current
  StyleCentred = 1u << 2,            // static text
  StyleMultiLine = 1u << 3,          // static text that may run over several lines
  StyleAutoHScroll = 1u << 4,        // edit or combo text scrolls sideways as one types
  StyleTabStop = 1u << 5,
};

struct ControlTemplate {
  int id = kStaticControlId;
  ControlKind kind = ControlKind::StaticText;
  std::string text;  // caption of a button, label or frame
  int x = 0, y = 0;  // dialog units from the dialog's client origin
  int width = 0, height = 0;
  unsigned style = StyleNone;
  uint16_t iconId = 0;  // the icon resource of an Icon control
};

// Dialog styles, combined as bits.
enum DialogStyle : unsigned {
  DialogPopup = 1u << 0,
  DialogCaption = 1u << 1,
  DialogSystemMenu = 1u << 2,
  DialogModalFrame = 1u << 3,
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  std::string fontName;
  int pointSize = 8;
  int x = 0, y = 0;  // dialog units from the screen's origin (the dialog has no parent)
  int width = 0, height = 0;
  unsigned style = DialogPopup | DialogCaption | DialogSystemMenu | DialogModalFrame;
  std::vector<ControlTemplate> controls;

  const ControlTemplate* Find(int controlId) const {
    for (const ControlTemplate& c : controls)
      if (c.id == controlId) return &c;
    return nullptr;
  }
};

// The dialog as its logic sees it. Rows belong to list boxes and to the list of a combo box;
// they are numbered from 0 and kept in the order they were added. Calls naming an id that the
// dialog does not have, or a row it does not hold, do nothing and read as empty.
class Dialog {
 public:
  virtual ~Dialog() = default;

  // The text of a static, button, edit field or a combo's text field.
  virtual void SetText(int id, std::string_view text) = 0;
  virtual std::string Text(int id) const = 0;
  // The most characters the user may type into an edit field or a combo's text field.
  virtual void SetEntryLimit(int id, int characters) = 0;

  // Appends a row at the end; returns its index, or -1.
  virtual int AddRow(int id, std::string_view text) = 0;
  virtual void DeleteRow(int id, int row) = 0;
  virtual void ResetRows(int id) = 0;
  virtual int RowCount(int id) const = 0;
  virtual std::string RowText(int id, int row) const = 0;
  // Replaces the text of a row in place: its selection, and where the list is scrolled, stay.
  virtual void SetRowText(int id, int row, std::string_view text) = 0;
  // Multiple-selection list boxes: whether a row is selected; row -1 stands for every row.
  virtual bool IsRowSelected(int id, int row) const = 0;
  virtual void SetRowSelected(int id, int row, bool selected) = 0;
  // Single-selection list boxes and combo boxes: the current row, -1 when there is none.
  virtual int CurrentSelection(int id) const = 0;
  virtual void SetCurrentSelection(int id, int row) = 0;

  // Radio buttons.
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) const = 0;

  virtual void SetCursor(StandardCursor cursor) = 0;

  // Ends the dialog with this result once the handler that calls it has returned.
  virtual void EndDialog(int result) = 0;
};

// What the dialog's logic is told.
class DialogEvents {
 public:
  virtual ~DialogEvents() = default;
  // The controls exist and are empty; true lets the dialog put the focus on the first control.
  virtual bool OnInitDialog(Dialog& dialog) { return true; }
  // A button or radio button was clicked (a radio button is already checked then); Enter gives
  // the default button's id (IDOK), Escape and the close box give IDCANCEL.
  virtual void OnCommand(Dialog& dialog, int id) {
    if (id == IDOK || id == IDCANCEL) dialog.EndDialog(id);
  }
  // The right button was released over the dialog's own surface (a frame or label counts as
  // surface; buttons, lists and text fields keep their clicks). p in dialog units.
  virtual void OnRightButtonUp(Dialog& dialog, Point p) {}
  // The user made another row current in a single-selection list box (a click, an arrow key);
  // rows made current by the logic itself are not told.
  virtual void OnRowChosen(Dialog& dialog, int listId) {}
};

}  // namespace platform::ui
