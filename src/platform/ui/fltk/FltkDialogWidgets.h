// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the FLTK dialogs need beyond FLTK's own widgets: the dialog's font and its dialog
// units, a list in which a click toggles one row, and a captioned frame.

#include <FL/Enumerations.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_Choice.H>

#include <string_view>

#include "platform/ui/fltk/FltkColours.h"

namespace platform::ui::fltk {

// Lists and text fields are white on the dialog grey.
inline constexpr Fl_Color kFieldWhite = 0xFFFFFF00;

// The template's font and the size of its dialog units: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height. At a zoom the font
// is that many times larger, and with it every dialog unit.
struct DialogFont {
  Fl_Font face = FL_HELVETICA;
  // The face of the text fields and the combo's list, which show names and titles the user
  // typed: one that has Japanese glyphs where such a font is installed, else face.
  Fl_Font fieldFace = FL_HELVETICA;
  Fl_Fontsize size = 11;
  int baseWidth = 6;
  int baseHeight = 13;
  int zoom = 1;

  int X(int units) const { return (units * baseWidth + 2) / 4; }
  int Y(int units) const { return (units * baseHeight + 4) / 8; }
  int UnitsX(int pixels) const { return pixels * 4 / baseWidth; }
  int UnitsY(int pixels) const { return pixels * 8 / baseHeight; }
};

// The face for a template's font name at its point size, enlarged by the zoom; needs the
// display to be open.
DialogFont MakeDialogFont(std::string_view fontName, int pointSize, int zoom);

// A list with multiple selection in which a click toggles the row under the pointer.
class ToggleBrowser final : public Fl_Browser {
 public:
  ToggleBrowser(int x, int y, int w, int h) : Fl_Browser(x, y, w, h) { type(FL_MULTI_BROWSER); }
  int handle(int event) override;

 private:
  bool toggling_ = false;  // the button went down over the rows, not the scroll bars
};

// The default push button: pressed by Enter as well, and marked by a dark outline as wide as
// the zoom, so that it reads the same at every size.
class DefaultButton final : public Fl_Button {
 public:
  DefaultButton(int x, int y, int w, int h, int zoom)
      : Fl_Button(x, y, w, h), outline_(zoom < 1 ? 1 : zoom) {}
  int handle(int event) override;
  void draw() override;

 private:
  int outline_;
};

// A combo box whose drop-down button and its arrow grow with the zoom, as the box and its
// text do (the toolkit's button keeps its width of 20 pixels and its arrow of 10).
class ZoomedCombo final : public Fl_Input_Choice {
 public:
  ZoomedCombo(int x, int y, int w, int h, int zoom);
  void resize(int x, int y, int w, int h) override;
  void draw() override;

 private:
  int zoom_;
};

// A group box: an engraved frame whose caption interrupts its top edge.
class GroupFrame final : public Fl_Box {
 public:
  GroupFrame(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {}
  void draw() override;
};

}  // namespace platform::ui::fltk
