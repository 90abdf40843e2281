// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a file with the toolkit's native chooser.

#include "platform/ui/fltk/FltkFileChooser.h"

#include <FL/Fl_Native_File_Chooser.H>

#include <cctype>

namespace platform::ui {
namespace {

// The chooser matches its patterns as written, so each letter is given in both cases:
// "*.cue" becomes "*.[Cc][Uu][Ee]" and finds "DISC.CUE" as well.
std::string AnyCase(const std::string& pattern) {
  std::string out;
  for (char c : pattern) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      out += '[';
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

// "CD images\t*.{[Cc][Uu][Ee],...}": the chooser's filter line for the request.
std::string FilterLine(const FileRequest& request) {
  std::string line = request.filterName + "\t";
  if (request.patterns.size() == 1) return line + AnyCase(request.patterns.front());
  line += "{";
  for (size_t i = 0; i < request.patterns.size(); ++i) {
    if (i > 0) line += ",";
    line += AnyCase(request.patterns[i]);
  }
  return line + "}";
}

}  // namespace

std::optional<std::string> FltkFileChooser::ChooseFile(const FileRequest& request) {
  Fl_Native_File_Chooser chooser;
  chooser.type(Fl_Native_File_Chooser::BROWSE_FILE);
  chooser.title(request.title.c_str());
  std::string filter = FilterLine(request);
  chooser.filter(filter.c_str());
  // 0 chosen, 1 cancelled, -1 failed (the failure leaves nothing chosen either).
  if (chooser.show() != 0 || !chooser.filename() || !*chooser.filename()) return std::nullopt;
  return std::string(chooser.filename());
}

}  // namespace platform::ui
