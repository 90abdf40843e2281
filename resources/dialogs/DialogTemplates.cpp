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
  t.x = 34, t.y = 22, t.width = 271, t.height = 55;
  ControlTemplate icon = Control(kStaticControlId, ControlKind::Icon, "", 12, 4, 18, 20);
  icon.iconId = 2;  // the application's icon
  t.controls = {
      icon,
      Label("Audio CD Changer", 40, 21, 73, 8),
      DefaultButton(platform::ui::IDOK, "OK", 231, 4, 32, 14),
      Field(about::kProgramName, 40, 8, 113, 10, StyleCentred),
      Field(about::kBuildStamp, 36, 40, 164, 12),
      Field(about::kVersion, 114, 21, 104, 13),
      Button(about::kHelp, "Help", 231, 28, 30, 19),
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
  t.x = 20, t.y = 20, t.width = 340, t.height = 162;
  t.controls = {
      DefaultButton(platform::ui::IDOK, "OK", 303, 135, 33, 22),
      Button(platform::ui::IDCANCEL, "Cancel", 303, 110, 33, 22),
      Control(kFirstDiscButton + 0, ControlKind::AutoRadioButton, "1", 120, 145, 16, 10,
              StyleGroupStart | StyleTabStop),
  };
  constexpr int kOtherDiscButtonX[] = {148, 173, 198, 223, 248};
  for (int i = 0; i < 5; ++i)
    t.controls.push_back(Control(kFirstDiscButton + 1 + i, ControlKind::AutoRadioButton,
                                 std::to_string(i + 2), kOtherDiscButtonX[i], 145, 17, 9));
  const ControlTemplate rest[] = {
      Control(kTrackList, ControlKind::ListBox, "", 8, 36, 68, 86,
              StyleGroupStart | StyleMultipleSelection | StyleTabStop),
      Button(kAddSelected, "Add->", 104, 16, 37, 14),
      Button(kRemoveSelected, "<-Remove", 104, 40, 37, 14),
      Button(kAddAll, "*->", 112, 80, 22, 14),
      Button(kRemoveAll, "<-*", 112, 108, 21, 14),
      Control(kProgramList, ControlKind::ListBox, "", 152, 36, 68, 86, StyleMultipleSelection | StyleTabStop),
      Control(kProgramName, ControlKind::DropDownCombo, "", 240, 32, 84, 67, StyleAutoHScroll | StyleTabStop),
      Button(kLoad, "Load Program", 240, 48, 63, 14),
      Button(kSave, "Save Program", 240, 68, 63, 14),
      Button(kDelete, "Delete Program", 240, 88, 63, 14),
      Field(kDiscNumber, 52, 12, 23, 8),
      Field(kTrackCount, 72, 124, 16, 8),
      Field(kDiscLength, 52, 140, 32, 12),
      Field(kLimits, 233, 111, 65, 26, StyleMultiLine),
      Label("Disc No.", 8, 12, 40, 8),
      Label("DiscNo. track  m:s", 8, 24, 68, 8),
      Label("DiscNo. track  m:s", 152, 25, 68, 8),
      Label("Total Time", 8, 140, 42, 8),
      Label("Total track No.", 8, 124, 62, 8),
      Label("Program Name", 240, 20, 60, 8),
      Label("Add All->", 104, 68, 40, 8),
      Label("<-Remove All", 96, 96, 50, 8),
      Frame("Current Disc Info.", 2, 0, 90, 157),
      Frame("Program List", 148, 4, 80, 124),
      Frame("Load/Save Program", 236, 6, 93, 101),
      Frame("Disc Select", 116, 136, 156, 24),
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
  t.x = 40, t.y = 20, t.width = 106, t.height = 208;
  t.controls = {
      DefaultButton(platform::ui::IDOK, "Save && Quit", 46, 182, 52, 20),
      Button(platform::ui::IDCANCEL, "Cancel", 10, 182, 32, 14),
      Control(kTitle, ControlKind::Edit, "", 10, 162, 86, 12, StyleAutoHScroll | StyleTabStop),
      Control(kTrackList, ControlKind::ListBox, "", 4, 36, 96, 76, StyleTabStop),
      Field(kDiscNumber, 48, 8, 25, 9),
      Field(kTrackCount, 78, 115, 22, 11),
      Field(kDiscLength, 60, 130, 38, 13),
      Label("Disc No.", 7, 6, 40, 9),
      Label("DiscNo. track  m:s", 15, 20, 84, 9),
      Label("Total Time", 9, 135, 48, 9),
      Label("Total track No.", 7, 118, 70, 9),
      Frame("Disc Title", 6, 150, 94, 56),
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
