// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a file with the toolkit's own chooser, run from the toolkit's loop: the panel goes
// on ticking, painting and answering the media controls while it is open, and a signal or a
// lost display ends it as it ends the other dialogs. (The desktop's GTK chooser, which the
// toolkit would take where GTK is installed, runs a loop of its own that holds all of that up.)

#include "platform/ui/fltk/FltkFileChooser.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/filename.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/ui/fltk/FltkShutdown.h"

namespace platform::ui {
namespace {

// The first widget of type W in the group or its children.
template <typename W>
W* FindWidget(Fl_Group& group) {
  for (int i = 0; i < group.children(); ++i) {
    Fl_Widget* child = group.child(i);
    if (auto* found = dynamic_cast<W*>(child)) return found;
    if (Fl_Group* inner = child->as_group()) {
      if (W* found = FindWidget<W>(*inner)) return found;
    }
  }
  return nullptr;
}

// "*.cue" matching in either case, as the toolkit's patterns match letters as written:
// "*.[cC][uU][eE]"; several patterns become one "{a,b}" alternative.
std::string AnyCasePattern(const std::vector<std::string>& patterns) {
  std::string any = "{";
  for (const std::string& pattern : patterns) {
    if (any.size() > 1) any += ',';
    for (char c : pattern) {
      unsigned char letter = static_cast<unsigned char>(c);
      if (std::isalpha(letter)) {
        any += {'[', static_cast<char>(std::tolower(letter)), static_cast<char>(std::toupper(letter)), ']'};
      } else {
        any += c;
      }
    }
  }
  return any + "}";
}

// "CD images (*.cue, *.toc, *.nrg)", as the user reads the filter.
std::string FilterLabel(const FileRequest& request) {
  std::string list;
  for (const std::string& pattern : request.patterns) list += (list.empty() ? "" : ", ") + pattern;
  return request.filterName + " (" + list + ")";
}

// The folder the chooser opens in: the one asked for, else the user's home.
std::string StartFolder(const FileRequest& request) {
  if (!request.folder.empty()) return request.folder;
  char home[FL_PATH_MAX];
  fl_filename_expand(home, sizeof home, "~/");
  return home;
}

// The toolkit's chooser reads the pattern out of the filter's label, so the label would have
// to show the pattern as the toolkit writes it. The label is made readable, and the filter
// menu gives the file list the pattern itself when the user picks that line.
class ReadableFilter {
 public:
  ReadableFilter(Fl_File_Chooser& chooser, const FileRequest& request)
      : chooser_(chooser), pattern_(AnyCasePattern(request.patterns)), label_(FilterLabel(request)) {
    chooser.filter((request.filterName + " (" + pattern_ + ")").c_str());
    Fl_Group* window = chooser.newButton->window();
    menu_ = window ? FindWidget<Fl_Choice>(*window) : nullptr;
    list_ = window ? FindWidget<Fl_File_Browser>(*window) : nullptr;
    if (!menu_ || !list_) return;  // another make of the chooser: its own label stays
    menu_->replace(0, label_.c_str());
    chosen_ = menu_->callback();
    chosenData_ = menu_->user_data();
    menu_->callback(OnFilterChosen, this);
    ApplyOurs();
  }

 private:
  static void OnFilterChosen(Fl_Widget* menu, void* data) {
    auto* self = static_cast<ReadableFilter*>(data);
    if (self->menu_->value() == 0) {
      self->ApplyOurs();
    } else if (self->chosen_) {
      self->chosen_(menu, self->chosenData_);
    }
  }

  void ApplyOurs() {
    list_->filter(pattern_.c_str());
    chooser_.rescan_keep_filename();
  }

  Fl_File_Chooser& chooser_;
  std::string pattern_;
  std::string label_;
  Fl_Choice* menu_ = nullptr;
  Fl_File_Browser* list_ = nullptr;
  Fl_Callback* chosen_ = nullptr;
  void* chosenData_ = nullptr;
};

// The toolkit's chooser takes a name typed without a folder as one in the working directory;
// the user means the folder the chooser shows.
class NamesInShownFolder {
 public:
  explicit NamesInShownFolder(Fl_File_Chooser& chooser) : chooser_(chooser) {
    Fl_Group* window = chooser.newButton->window();
    input_ = window ? FindWidget<Fl_File_Input>(*window) : nullptr;
    if (!input_) return;
    typed_ = input_->callback();
    typedData_ = input_->user_data();
    input_->callback(OnTyped, this);
  }

 private:
  static void OnTyped(Fl_Widget* input, void* data) {
    auto* self = static_cast<NamesInShownFolder*>(data);
    const char* name = self->input_->value();
    const char* folder = self->chooser_.directory();
    if (name && *name && *name != '/' && *name != '~' && *name != '$' && folder && *folder) {
      std::string full = std::string(folder) + (folder[std::strlen(folder) - 1] == '/' ? "" : "/") + name;
      self->input_->value(full.c_str());
      self->input_->position(self->input_->size());
    }
    if (self->typed_) self->typed_(input, self->typedData_);
  }

  Fl_File_Chooser& chooser_;
  Fl_File_Input* input_ = nullptr;
  Fl_Callback* typed_ = nullptr;
  void* typedData_ = nullptr;
};

// The toolkit's chooser opens too narrow for a filter line that names its patterns: the line
// is cut off mid-pattern. It is widened, up to a share of the screen, until the line fits.
void WideEnoughForTheFilter(Fl_File_Chooser& chooser, const FileRequest& request) {
  Fl_Group* window = chooser.newButton->window();
  Fl_Choice* menu = window ? FindWidget<Fl_Choice>(*window) : nullptr;
  if (!menu) return;
  fl_font(menu->textfont(), menu->textsize());
  constexpr int kArrowAndMargins = 40;  // the choice's drop-down arrow and its insets
  const int wanted = static_cast<int>(fl_width(FilterLabel(request).c_str())) + kArrowAndMargins;
  const int widest = Fl::w() * 9 / 10;
  const int grow = std::min(wanted - menu->w(), widest - window->w());
  if (grow > 0) window->size(window->w() + grow, window->h());
}

}  // namespace

std::optional<std::string> FltkFileChooser::ChooseFile(const FileRequest& request) {
  std::string folder = StartFolder(request);
  Fl_File_Chooser chooser(folder.c_str(), nullptr, Fl_File_Chooser::SINGLE, request.title.c_str());
  chooser.preview(0);  // a CD image has nothing to preview
  ReadableFilter filter(chooser, request);
  NamesInShownFolder names(chooser);
  WideEnoughForTheFilter(chooser, request);
  chooser.show();
  while (chooser.shown()) {
    if (shutdown::Requested()) {
      chooser.hide();
      return std::nullopt;  // as cancelled; the window's own loop then ends the program
    }
    Fl::wait();
  }
  const char* chosen = chooser.value();
  if (!chosen || !*chosen) return std::nullopt;
  return std::string(chosen);
}

}  // namespace platform::ui
