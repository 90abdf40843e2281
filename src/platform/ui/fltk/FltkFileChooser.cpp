// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a file with the toolkit's native chooser.

#include "platform/ui/fltk/FltkFileChooser.h"

#include <FL/Fl_Native_File_Chooser.H>

#include "platform/system/LetterCase.h"

namespace platform::ui {
namespace {

// The chooser matches its patterns as written, so each one is given in lower and in upper
// case as well: "*.cue" finds "DISC.CUE" too. The line reads "CD images\t{*.cue,*.CUE,...}".
std::string FilterLine(const FileRequest& request) {
  std::string alternatives;
  for (const std::string& pattern : request.patterns) {
    alternatives += (alternatives.empty() ? "" : ",") + pattern + "," + sys::ToUpper(pattern);
  }
  return request.filterName + "\t{" + alternatives + "}";
}

}  // namespace

std::optional<std::string> FltkFileChooser::ChooseFile(const FileRequest& request) {
  Fl_Native_File_Chooser chooser;
  chooser.type(Fl_Native_File_Chooser::BROWSE_FILE);
  chooser.title(request.title.c_str());
  std::string filter = FilterLine(request);
  chooser.filter(filter.c_str());
  if (!request.folder.empty()) chooser.directory(request.folder.c_str());
  // 0 chosen, 1 cancelled, -1 failed (the failure leaves nothing chosen either).
  if (chooser.show() != 0 || !chooser.filename() || !*chooser.filename()) return std::nullopt;
  return std::string(chooser.filename());
}

}  // namespace platform::ui
