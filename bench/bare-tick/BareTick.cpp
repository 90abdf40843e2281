// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the panel's size whose timer fires as often as the player's tick and does
// nothing: what a stopped player costs at the least, for bench/measure to show beside it.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace {
constexpr double kTickSeconds = 0.2;  // the player's tick by default
constexpr int kPanelWidth = 325, kPanelHeight = 146;

void Tick(void*) { Fl::repeat_timeout(kTickSeconds, Tick); }
}  // namespace

int main() {
  Fl_Window window(kPanelWidth, kPanelHeight, "bare tick");
  window.show();
  Fl::add_timeout(kTickSeconds, Tick);
  return Fl::run();
}
