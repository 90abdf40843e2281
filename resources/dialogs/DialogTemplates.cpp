// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/DialogTemplates.h"

#include <string>

namespace tarvik::resources {
namespace {

using platform::ui::ControlKind;
using platform::ui::ControlTemplate;
using platform::ui::DialogTemplate;
using platform::ui::kStaticControlId;
using platform::ui::StyleAutoHScroll;
using platform::ui::StyleCentred;
using platform::ui::StyleGroupStart;
using platform::ui::StyleMultiLine;
using platform::ui::StyleMultipleSelection;
using platform::ui::StyleNone;
using platform::ui::StyleTabStop;

// The dialogs' fonts: the About box speaks Japanese in its caption; the editors use the
// desktop's small sans serif.
constexpr const char* kJapaneseGothic = "ＭＳ ゴシック";
constexpr const char* kSansSerif = "MS Sans Serif";

ControlTemplate Control(int id, ControlKind kind, std::string text, int x, int y, int w, int h,
                        unsigned style = StyleNone) {
  return ControlTemplate{id, kind, std::move(text), x, y, w, h, style, 0};
}

ControlTemplate Button(int id, std::string text, int x, int y, int w, int h) {
  return Control(id, ControlKind::PushButton, std::move(text), x, y, w, h, StyleTabStop);
}

ControlTemplate DefaultButton(int id, std::string text, int x, int y, int w, int h) {
  return Control(id, ControlKind::DefaultPushButton, std::move(text), x, y, w, h, StyleTabStop);
}

ControlTemplate Label(std::string text, int x, int y, int w, int h) {
  return Control(kStaticControlId, ControlKind::StaticText, std::move(text), x, y, w, h);
}

ControlTemplate Field(int id, int x, int y, int w, int h, unsigned style = StyleNone) {
  return Control(id, ControlKind::StaticText, "", x, y, w, h, style);
}

ControlTemplate Frame(std::string text, int x, int y, int w, int h) {
  return Control(kStaticControlId, ControlKind::GroupBox, std::move(text), x, y, w, h);
}

DialogTemplate MakeAbout() {
  DialogTemplate t;
  t.id = kAboutDialogId;
  t.caption = "バージョン情報(Tarvik)";
  t.fontName = kJapaneseGothic;
  t.pointSize = 10;
  // The texts stand in one column right of the icon, a row apart; the two buttons, of one
  // size, in a column at the right edge.
  t.x = 34, t.y = 22, t.width = 271, t.height = 55;
  ControlTemplate icon = Control(kStaticControlId, ControlKind::Icon, "", 8, 8, 18, 20);
  icon.iconId = kAppIconId;
  t.controls = {
      icon,
      Label("Audio CD Changer", 36, 22, 68, 10),
      DefaultButton(platform::ui::IDOK, "OK", 223, 8, 40, 14),
      Field(about::kProgramName, 36, 8, 140, 10, StyleCentred),
      Field(about::kBuildStamp, 36, 36, 180, 10),
      Field(about::kVersion, 104, 22, 72, 10),
      Button(about::kHelp, "Help", 223, 28, 40, 14),
  };
  return t;
}

DialogTemplate MakeProgram() {
  using namespace program;
  DialogTemplate t;
  t.id = kProgramDialogId;
  t.caption = "Program ";
  t.fontName = kSansSerif;
  t.pointSize = 8;
  // Three framed columns of one height whose lists share their top and bottom edges, the move
  // buttons of one size between the first two, the values in one column right of their
  // labels, and the first frame, the disc buttons and OK and Cancel ending on one line.
  t.x = 20, t.y = 20, t.width = 340, t.height = 164;
  t.controls = {
      DefaultButton(platform::ui::IDOK, "OK", 246, 140, 40, 18),
      Button(platform::ui::IDCANCEL, "Cancel", 290, 140, 40, 18),
      Control(kFirstDiscButton + 0, ControlKind::AutoRadioButton, "1", 108, 144, 18, 10,
              StyleGroupStart | StyleTabStop),
  };
  constexpr int kDiscButtonX = 108, kDiscButtonStep = 20;
  for (int i = 1; i < 6; ++i)
    t.controls.push_back(Control(kFirstDiscButton + i, ControlKind::AutoRadioButton, std::to_string(i + 1),
                                 kDiscButtonX + kDiscButtonStep * i, 144, 18, 10));
  const ControlTemplate rest[] = {
      Control(kTrackList, ControlKind::ListBox, "", 10, 38, 78, 88,
              StyleGroupStart | StyleMultipleSelection | StyleTabStop),
      Button(kAddSelected, "Add->", 100, 38, 40, 14),
      Button(kRemoveSelected, "<-Remove", 100, 54, 40, 14),
      Button(kAddAll, "*->", 100, 86, 40, 14),
      Button(kRemoveAll, "<-*", 100, 112, 40, 14),
      Control(kProgramList, ControlKind::ListBox, "", 154, 38, 72, 88, StyleMultipleSelection | StyleTabStop),
      Control(kProgramName, ControlKind::DropDownCombo, "", 246, 28, 84, 67, StyleAutoHScroll | StyleTabStop),
      Button(kLoad, "Load Program", 246, 46, 84, 14),
      Button(kSave, "Save Program", 246, 64, 84, 14),
      Button(kDelete, "Delete Program", 246, 82, 84, 14),
      Field(kDiscNumber, 66, 16, 22, 8),
      Field(kTrackCount, 66, 132, 22, 8),
      Field(kDiscLength, 66, 144, 22, 8),
      Field(kLimits, 246, 106, 84, 18, StyleMultiLine),
      Label("Disc No.", 10, 16, 54, 8),
      Label("DiscNo. track  m:s", 10, 28, 78, 8),
      Label("DiscNo. track  m:s", 154, 28, 72, 8),
      Label("Total Time", 10, 144, 54, 8),
      Label("Total track No.", 10, 132, 54, 8),
      Label("Program Name", 246, 16, 84, 8),
      Control(kStaticControlId, ControlKind::StaticText, "Add All->", 96, 76, 48, 8, StyleCentred),
      Control(kStaticControlId, ControlKind::StaticText, "<-Remove All", 96, 102, 48, 8, StyleCentred),
      Frame("Current Disc Info.", 4, 4, 88, 154),
      Frame("Program List", 148, 4, 84, 128),
      Frame("Load/Save Program", 240, 4, 96, 128),
      Frame("Disc Select", 100, 134, 132, 24),
  };
  t.controls.insert(t.controls.end(), std::begin(rest), std::end(rest));
  return t;
}

DialogTemplate MakeDiscInfo() {
  using namespace discinfo;
  DialogTemplate t;
  t.id = kDiscInfoDialogId;
  t.caption = "Disc Info & Title";
  t.fontName = kSansSerif;
  t.pointSize = 10;
  // The track list across the top, wide enough for the tracks' titles, and under it, as wide,
  // the title of the track chosen in it; below them on the left the labels with their values
  // (in the columns of the track title's label and field) and the title with its two buttons
  // inside a frame, on the right, in a frame of their own, what the lookup found and the
  // releases to choose from.
  t.x = 40, t.y = 20, t.width = 232, t.height = 228;
  t.controls = {
      DefaultButton(platform::ui::IDOK, "Save && Quit", 52, 198, 48, 18),
      Button(platform::ui::IDCANCEL, "Cancel", 12, 198, 36, 18),
      Control(kTitle, ControlKind::Edit, "", 12, 178, 88, 12, StyleAutoHScroll | StyleTabStop),
      Control(kTrackList, ControlKind::ListBox, "", 6, 32, 220, 80, StyleTabStop),
      Field(kTrackTitleLabel, 6, 116, 54, 10),
      Control(kTrackTitle, ControlKind::Edit, "", 62, 114, 164, 12, StyleAutoHScroll | StyleTabStop),
      Control(kLookup, ControlKind::StaticText, "", 116, 142, 104, 20, StyleMultiLine),
      Control(kReleaseList, ControlKind::ListBox, "", 116, 164, 104, 32, StyleTabStop),
      Button(kUseRelease, "Use release", 116, 198, 56, 18),
      Field(kDiscNumber, 62, 6, 44, 10),
      Field(kTrackCount, 62, 134, 44, 10),
      Field(kDiscLength, 62, 148, 44, 10),
      Label("Disc No.", 6, 6, 54, 10),
      Label("DiscNo. track  m:s", 6, 20, 100, 10),
      Label("Total Time", 6, 148, 54, 10),
      Label("Total track No.", 6, 134, 54, 10),
      Frame("Disc Title", 6, 164, 100, 58),
      Frame("Online lookup", 110, 132, 116, 90),
  };
  return t;
}

}  // namespace

const DialogTemplate& AboutTemplate() {
  static const DialogTemplate t = MakeAbout();
  return t;
}

const DialogTemplate& ProgramTemplate() {
  static const DialogTemplate t = MakeProgram();
  return t;
}

const DialogTemplate& DiscInfoTemplate() {
  static const DialogTemplate t = MakeDiscInfo();
  return t;
}

}  // namespace tarvik::resources
