// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/DialogHost.h"

#include <cstdio>
#include <cstdlib>

namespace platform::ui {
namespace {
// Passes every dialog to the one runner held here, which must be set before the first dialog runs,
// and sorts out a template's controls by their kind and order alone.
DialogRunner* installed = nullptr;
}

void InstallDialogRunner(DialogRunner* runner) { installed = runner; }
DialogRunner* InstalledDialogRunner() { return installed; }

int RunDialog(const DialogTemplate& dialogTemplate, DialogEvents& events) {
  if (!installed) {
    std::fputs("tarvik: no dialog runner installed\n", stderr);
    std::abort();
  }
  return installed->Run(dialogTemplate, events);
}

std::vector<size_t> RadioGroup(const DialogTemplate& dialogTemplate, size_t at) {
  const auto& controls = dialogTemplate.controls;
  std::vector<size_t> group;
  if (at >= controls.size() || controls[at].kind != ControlKind::AutoRadioButton) return group;
  // Falls back to index 0 when no start is marked. With starts at 2 and 5, asking at 4 gives first
  // = 2 and the loop below stops at 5.
  size_t first = at;
  while (first > 0 && !(controls[first].style & StyleGroupStart)) --first;
  for (size_t i = first; i < controls.size(); ++i) {
    // The group's own start must not end it, hence i > first.
    if (i > first && (controls[i].style & StyleGroupStart)) break;
    if (controls[i].kind == ControlKind::AutoRadioButton) group.push_back(i);
  }
  return group;
}

bool TakesClicks(ControlKind kind) {
  switch (kind) {
    case ControlKind::StaticText:
    case ControlKind::GroupBox:
    case ControlKind::Icon: return false;
    default: return true;
  }
}

}  // namespace platform::ui
