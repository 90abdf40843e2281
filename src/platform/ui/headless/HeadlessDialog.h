// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs in memory for the tests. Each dialog that opens takes the next script a test queued
// and runs it after OnInitDialog; the script drives the dialog as a user would (clicks a
// button, types into a field, selects rows, presses Enter or Escape, right-clicks) and reads
// what the controls show. When the script returns without the dialog having ended, the user
// is taken to have closed it: the result is IDCANCEL.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogHost.h"

namespace platform::ui {

class HeadlessDialog final : public Dialog {
 public:
  HeadlessDialog(const DialogTemplate& dialogTemplate, DialogEvents& events);

  // --- Dialog ---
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
  void SetCursor(StandardCursor cursor) override { cursor_ = cursor; }
  void EndDialog(int result) override;

  // --- What the user does ---
  // A click on a button or radio button; false when the dialog has no such clickable control.
  bool Click(int id);
  // Replaces the text of an edit field or a combo's text field by what the user types, as far
  // as the entry limit lets it in; false when there is no such field.
  bool Type(int id, std::string_view text);
  // A click on a row: toggles it in a multiple-selection list, makes it current otherwise (a
  // combo's text then shows the row; a list box tells the logic).
  bool ClickRow(int id, int row);
  void PressEnter();  // the default button
  void PressEscape();
  void Close();              // the close box
  void RightClick(Point p);  // p in dialog units

  // --- What the user sees ---
  const DialogTemplate& Template() const { return template_; }
  std::vector<std::string> Rows(int id) const;
  std::vector<int> SelectedRows(int id) const;
  int EntryLimit(int id) const;
  StandardCursor Cursor() const { return cursor_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

 private:
  struct Row {
    std::string text;
    bool selected = false;
  };
  struct Control {
    const ControlTemplate* spec = nullptr;
    std::string text;
    int entryLimit = 0;  // 0: no limit
    std::vector<Row> rows;
    int current = -1;
    bool checked = false;
  };

  Control* Find(int id);
  const Control* Find(int id) const;
  void Deliver(int commandId);

  const DialogTemplate& template_;
  DialogEvents& events_;
  std::vector<Control> controls_;
  StandardCursor cursor_ = StandardCursor::Arrow;
  bool ended_ = false;
  int result_ = IDCANCEL;
};

using DialogScript = std::function<void(HeadlessDialog&)>;

class HeadlessDialogRunner final : public DialogRunner {
 public:
  int Run(const DialogTemplate& dialogTemplate, DialogEvents& events) override;

  // The script for the next dialog that opens; dialogs without one are closed at once.
  void QueueScript(DialogScript script) { scripts_.push_back(std::move(script)); }
  size_t PendingScripts() const { return scripts_.size(); }
  // The template ids of the dialogs opened so far, in order.
  const std::vector<int>& Opened() const { return opened_; }

 private:
  std::deque<DialogScript> scripts_;
  std::vector<int> opened_;
};

}  // namespace platform::ui
