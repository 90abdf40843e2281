// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/headless/HeadlessDialog.h"

#include "platform/system/Utf8.h"

namespace platform::ui {

HeadlessDialog::HeadlessDialog(const DialogTemplate& dialogTemplate, DialogEvents& events)
    : template_(dialogTemplate), events_(events) {
  controls_.reserve(template_.controls.size());
  for (const ControlTemplate& spec : template_.controls) {
    Control control;
    control.spec = &spec;
    bool captioned = spec.kind != ControlKind::ListBox && spec.kind != ControlKind::DropDownCombo &&
                     spec.kind != ControlKind::Edit;
    if (captioned) control.text = spec.text;
    controls_.push_back(std::move(control));
  }
}

HeadlessDialog::Control* HeadlessDialog::Find(int id) {
  for (Control& c : controls_)
    if (c.spec->id == id) return &c;
  return nullptr;
}

const HeadlessDialog::Control* HeadlessDialog::Find(int id) const {
  return const_cast<HeadlessDialog*>(this)->Find(id);
}

void HeadlessDialog::SetText(int id, std::string_view text) {
  if (Control* c = Find(id)) c->text = std::string(text);
}

std::string HeadlessDialog::Text(int id) const {
  const Control* c = Find(id);
  return c ? c->text : std::string();
}

void HeadlessDialog::SetEntryLimit(int id, int characters) {
  if (Control* c = Find(id)) c->entryLimit = characters;
}

int HeadlessDialog::EntryLimit(int id) const {
  const Control* c = Find(id);
  return c ? c->entryLimit : 0;
}

int HeadlessDialog::AddRow(int id, std::string_view text) {
  Control* c = Find(id);
  if (!c) return -1;
  c->rows.push_back({std::string(text), false});
  return static_cast<int>(c->rows.size()) - 1;
}

void HeadlessDialog::DeleteRow(int id, int row) {
  Control* c = Find(id);
  if (!c || row < 0 || row >= static_cast<int>(c->rows.size())) return;
  c->rows.erase(c->rows.begin() + row);
  if (c->current == row)
    c->current = -1;
  else if (c->current > row)
    --c->current;
}

void HeadlessDialog::ResetRows(int id) {
  if (Control* c = Find(id)) {
    c->rows.clear();
    c->current = -1;
  }
}

int HeadlessDialog::RowCount(int id) const {
  const Control* c = Find(id);
  return c ? static_cast<int>(c->rows.size()) : 0;
}

std::string HeadlessDialog::RowText(int id, int row) const {
  const Control* c = Find(id);
  if (!c || row < 0 || row >= static_cast<int>(c->rows.size())) return {};
  return c->rows[static_cast<size_t>(row)].text;
}

void HeadlessDialog::SetRowText(int id, int row, std::string_view text) {
  Control* c = Find(id);
  if (c && row >= 0 && row < static_cast<int>(c->rows.size())) c->rows[static_cast<size_t>(row)].text = text;
}

bool HeadlessDialog::IsRowSelected(int id, int row) const {
  const Control* c = Find(id);
  if (!c || row < 0 || row >= static_cast<int>(c->rows.size())) return false;
  return c->rows[static_cast<size_t>(row)].selected;
}

void HeadlessDialog::SetRowSelected(int id, int row, bool selected) {
  Control* c = Find(id);
  if (!c) return;
  for (size_t i = 0; i < c->rows.size(); ++i)
    if (row == -1 || static_cast<int>(i) == row) c->rows[i].selected = selected;
}

int HeadlessDialog::CurrentSelection(int id) const {
  const Control* c = Find(id);
  return c ? c->current : -1;
}

void HeadlessDialog::SetCurrentSelection(int id, int row) {
  Control* c = Find(id);
  if (!c) return;
  c->current = row >= 0 && row < static_cast<int>(c->rows.size()) ? row : -1;
  if (c->spec->kind == ControlKind::DropDownCombo && c->current >= 0)
    c->text = c->rows[static_cast<size_t>(c->current)].text;
}

void HeadlessDialog::SetChecked(int id, bool checked) {
  if (Control* c = Find(id)) c->checked = checked;
}

bool HeadlessDialog::IsChecked(int id) const {
  const Control* c = Find(id);
  return c && c->checked;
}

void HeadlessDialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

void HeadlessDialog::Deliver(int commandId) {
  if (!ended_) events_.OnCommand(*this, commandId);
}

bool HeadlessDialog::Click(int id) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    const ControlTemplate& spec = *controls_[i].spec;
    if (spec.id != id) continue;
    bool button = spec.kind == ControlKind::PushButton || spec.kind == ControlKind::DefaultPushButton;
    if (spec.kind == ControlKind::AutoRadioButton) {
      if (ended_) return true;
      for (size_t member : RadioGroup(template_, i)) controls_[member].checked = member == i;
    } else if (!button) {
      continue;
    }
    Deliver(id);
    return true;
  }
  return false;
}

bool HeadlessDialog::Type(int id, std::string_view text) {
  Control* c = Find(id);
  if (!c || (c->spec->kind != ControlKind::Edit && c->spec->kind != ControlKind::DropDownCombo)) return false;
  if (ended_) return true;
  c->text = c->entryLimit > 0 ? std::string(sys::Utf8PrefixChars(text, static_cast<size_t>(c->entryLimit)))
                              : std::string(text);
  // The typed text is no longer the row picked from the list.
  if (c->spec->kind == ControlKind::DropDownCombo) c->current = -1;
  return true;
}

bool HeadlessDialog::ClickRow(int id, int row) {
  Control* c = Find(id);
  if (!c || row < 0 || row >= static_cast<int>(c->rows.size())) return false;
  if (ended_) return true;
  if (c->spec->kind == ControlKind::ListBox && (c->spec->style & StyleMultipleSelection)) {
    Row& r = c->rows[static_cast<size_t>(row)];
    r.selected = !r.selected;
  } else {
    const bool moved = c->current != row;
    SetCurrentSelection(id, row);
    if (moved && c->spec->kind == ControlKind::ListBox) events_.OnRowChosen(*this, id);
  }
  return true;
}

void HeadlessDialog::PressEnter() {
  int id = IDOK;
  for (const Control& c : controls_)
    if (c.spec->kind == ControlKind::DefaultPushButton) id = c.spec->id;
  Deliver(id);
}

void HeadlessDialog::PressEscape() { Deliver(IDCANCEL); }

void HeadlessDialog::Close() { Deliver(IDCANCEL); }

void HeadlessDialog::RightClick(Point p) {
  if (ended_) return;
  for (const Control& c : controls_) {
    const ControlTemplate& s = *c.spec;
    Rect area{s.x, s.y, s.x + s.width, s.y + s.height};
    if (TakesClicks(s.kind) && area.Contains(p)) return;
  }
  events_.OnRightButtonUp(*this, p);
}

std::vector<std::string> HeadlessDialog::Rows(int id) const {
  std::vector<std::string> rows;
  if (const Control* c = Find(id))
    for (const Row& r : c->rows) rows.push_back(r.text);
  return rows;
}

std::vector<int> HeadlessDialog::SelectedRows(int id) const {
  std::vector<int> selected;
  if (const Control* c = Find(id))
    for (size_t i = 0; i < c->rows.size(); ++i)
      if (c->rows[i].selected) selected.push_back(static_cast<int>(i));
  return selected;
}

int HeadlessDialogRunner::Run(const DialogTemplate& dialogTemplate, DialogEvents& events) {
  opened_.push_back(dialogTemplate.id);
  DialogScript script;
  if (!scripts_.empty()) {
    script = std::move(scripts_.front());
    scripts_.pop_front();
  }
  HeadlessDialog dialog(dialogTemplate, events);
  events.OnInitDialog(dialog);
  if (script && !dialog.Ended()) script(dialog);
  return dialog.Ended() ? dialog.Result() : IDCANCEL;
}

}  // namespace platform::ui
