// SPDX-License-Identifier: GPL-3.0-or-later
// A small drag source for the end-to-end tests, as a file manager is one: a window named
// "drop sender" that, while the left button is held on it, drags the text given on its
// command line (file:// addresses are offered as a URI list) until the button is let go.

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstring>

namespace {

class SenderWindow final : public Fl_Window {
 public:
  SenderWindow(const char* text) : Fl_Window(10, 10, 120, 80, "drop sender"), text_(text) { end(); }

  int handle(int event) override {
    if (event == FL_PUSH) {
      Fl::copy(text_, static_cast<int>(std::strlen(text_)), 0);
      Fl::dnd();  // runs until the button comes up over the target
      return 1;
    }
    return Fl_Window::handle(event);
  }

 private:
  const char* text_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  SenderWindow window(argv[1]);
  window.show();
  return Fl::run();
}
