// SPDX-License-Identifier: GPL-3.0-or-later
// The headless dialogs as the tests drive them: the ways a dialog ends, radio groups, entry
// limits, list and combo rows, and which right-clicks reach the dialog's surface.

#include <gtest/gtest.h>

#include "platform/ui/DialogHost.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace {

using namespace platform::ui;

constexpr int kFirstRadio = 10;
constexpr int kOtherGroupRadio = 20;
constexpr int kList = 30;
constexpr int kCombo = 31;
constexpr int kEdit = 32;
constexpr int kChoice = 33;
constexpr int kApply = 40;

DialogTemplate SmallTemplate() {
  DialogTemplate t;
  t.id = 7;
  t.caption = "Small";
  t.width = 200;
  t.height = 100;
  t.controls = {
      {IDOK, ControlKind::DefaultPushButton, "OK", 150, 5, 40, 14, StyleTabStop, 0},
      {IDCANCEL, ControlKind::PushButton, "Cancel", 150, 25, 40, 14, StyleTabStop, 0},
      {kApply, ControlKind::PushButton, "Apply", 150, 45, 40, 14, StyleTabStop, 0},
      {kFirstRadio, ControlKind::AutoRadioButton, "a", 5, 80, 20, 10, StyleGroupStart, 0},
      {kFirstRadio + 1, ControlKind::AutoRadioButton, "b", 30, 80, 20, 10, StyleNone, 0},
      {kFirstRadio + 2, ControlKind::AutoRadioButton, "c", 55, 80, 20, 10, StyleNone, 0},
      {kOtherGroupRadio, ControlKind::AutoRadioButton, "x", 80, 80, 20, 10, StyleGroupStart, 0},
      {kList, ControlKind::ListBox, "", 5, 5, 60, 60, StyleMultipleSelection, 0},
      {kCombo, ControlKind::DropDownCombo, "", 70, 5, 60, 50, StyleAutoHScroll, 0},
      {kEdit, ControlKind::Edit, "", 70, 60, 60, 12, StyleAutoHScroll, 0},
      {kChoice, ControlKind::ListBox, "", 150, 65, 40, 30, StyleNone, 0},
      {kStaticControlId, ControlKind::GroupBox, "Frame", 0, 0, 140, 75, StyleNone, 0},
  };
  return t;
}

// Logic that records what it is told and applies nothing of its own.
struct Recorder : DialogEvents {
  std::vector<int> commands;
  std::vector<Point> rightClicks;
  std::vector<int> chosenRows;  // the current row of kChoice as each choice was told
  void OnCommand(Dialog& dialog, int id) override {
    commands.push_back(id);
    DialogEvents::OnCommand(dialog, id);
  }
  void OnRightButtonUp(Dialog&, Point p) override { rightClicks.push_back(p); }
  void OnRowChosen(Dialog& dialog, int id) override {
    if (id == kChoice) chosenRows.push_back(dialog.CurrentSelection(id));
  }
};

class HeadlessDialogTest : public ::testing::Test {
 protected:
  HeadlessHost host;
  DialogTemplate small = SmallTemplate();
  Recorder events;

  int Run(DialogScript script) {
    host.QueueDialogScript(std::move(script));
    return RunDialog(small, events);
  }
};

TEST_F(HeadlessDialogTest, EnterEscapeAndTheCloseBoxEndTheDialogByDefault) {
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEnter(); }), IDOK);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEscape(); }), IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.Close(); }), IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.Click(IDOK); }), IDOK);
  EXPECT_EQ(events.commands, (std::vector<int>{IDOK, IDCANCEL, IDCANCEL, IDOK}));
}

TEST_F(HeadlessDialogTest, AScriptThatLeavesTheDialogOpenCancelsItAndOtherButtonsDoNotEndIt) {
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              EXPECT_TRUE(d.Click(kApply));
              EXPECT_FALSE(d.Ended());
            }),
            IDCANCEL);
  EXPECT_EQ(events.commands, (std::vector<int>{kApply}));
  // Without a script the dialog closes at once.
  EXPECT_EQ(RunDialog(small, events), IDCANCEL);
  EXPECT_EQ(host.Dialogs().Opened(), (std::vector<int>{7, 7}));
}

TEST_F(HeadlessDialogTest, NothingReachesTheLogicAfterTheDialogEnded) {
  Run([](HeadlessDialog& d) {
    d.PressEnter();
    d.Click(kApply);
    d.PressEscape();
  });
  EXPECT_EQ(events.commands, (std::vector<int>{IDOK}));
}

TEST_F(HeadlessDialogTest, ARadioClickChecksItAndUnchecksOnlyItsOwnGroup) {
  Run([](HeadlessDialog& d) {
    d.SetChecked(kOtherGroupRadio, true);
    d.Click(kFirstRadio);
    d.Click(kFirstRadio + 2);
    EXPECT_FALSE(d.IsChecked(kFirstRadio));
    EXPECT_FALSE(d.IsChecked(kFirstRadio + 1));
    EXPECT_TRUE(d.IsChecked(kFirstRadio + 2));
    EXPECT_TRUE(d.IsChecked(kOtherGroupRadio));
  });
  EXPECT_EQ(events.commands, (std::vector<int>{kFirstRadio, kFirstRadio + 2}));
}

TEST_F(HeadlessDialogTest, TypingStopsAtTheEntryLimitInCharacters) {
  Run([](HeadlessDialog& d) {
    d.SetEntryLimit(kEdit, 4);
    d.Type(kEdit, "abcdef");
    EXPECT_EQ(d.Text(kEdit), "abcd");
    d.Type(kEdit, "äöüßx");  // two bytes each, cut after the fourth character
    EXPECT_EQ(d.Text(kEdit), "äöüß");
    // The program's own texts are not limited.
    d.SetText(kEdit, "longer text");
    EXPECT_EQ(d.Text(kEdit), "longer text");
  });
}

TEST_F(HeadlessDialogTest, AClickTogglesOneRowOfAMultipleSelectionList) {
  Run([](HeadlessDialog& d) {
    for (const char* row : {"r0", "r1", "r2"}) d.AddRow(kList, row);
    d.ClickRow(kList, 0);
    d.ClickRow(kList, 2);
    d.ClickRow(kList, 0);
    EXPECT_EQ(d.SelectedRows(kList), (std::vector<int>{2}));
    d.DeleteRow(kList, 1);
    EXPECT_EQ(d.Rows(kList), (std::vector<std::string>{"r0", "r2"}));
    EXPECT_TRUE(d.IsRowSelected(kList, 1));
    d.SetRowSelected(kList, -1, false);
    EXPECT_TRUE(d.SelectedRows(kList).empty());
  });
}

TEST_F(HeadlessDialogTest, ChoosingAnotherRowIsToldAndARowsTextChangesInPlace) {
  Run([](HeadlessDialog& d) {
    for (const char* row : {"r0", "r1", "r2"}) d.AddRow(kChoice, row);
    d.ClickRow(kChoice, 1);
    d.ClickRow(kChoice, 1);             // the row that is current already: nothing to tell
    d.SetCurrentSelection(kChoice, 2);  // the logic's own choice is not told back
    d.ClickRow(kChoice, 0);
    d.SetRowText(kChoice, 0, "r0 retitled");
    d.SetRowText(kChoice, 3, "past the end");
    EXPECT_EQ(d.Rows(kChoice), (std::vector<std::string>{"r0 retitled", "r1", "r2"}));
    EXPECT_EQ(d.CurrentSelection(kChoice), 0);
  });
  EXPECT_EQ(events.chosenRows, (std::vector<int>{1, 0}));
}

TEST_F(HeadlessDialogTest, PickingAComboRowShowsItAndTypingLeavesNoRowCurrent) {
  Run([](HeadlessDialog& d) {
    d.AddRow(kCombo, "Rock");
    d.AddRow(kCombo, "Jazz");
    d.ClickRow(kCombo, 1);
    EXPECT_EQ(d.Text(kCombo), "Jazz");
    EXPECT_EQ(d.CurrentSelection(kCombo), 1);
    d.DeleteRow(kCombo, 0);
    EXPECT_EQ(d.CurrentSelection(kCombo), 0);  // Jazz moved up and stays current
    d.Type(kCombo, "Blues");
    EXPECT_EQ(d.CurrentSelection(kCombo), -1);
  });
}

TEST_F(HeadlessDialogTest, RightClicksOnFramesAndBareSurfaceReachTheDialogOthersDoNot) {
  Run([](HeadlessDialog& d) {
    d.RightClick({100, 90});  // bare surface
    d.RightClick({2, 70});    // on the frame, outside the list
    d.RightClick({10, 10});   // on the list
    d.RightClick({160, 10});  // on OK
  });
  EXPECT_EQ(events.rightClicks, (std::vector<Point>{{100, 90}, {2, 70}}));
}

TEST_F(HeadlessDialogTest, EachDialogTakesTheNextQueuedScript) {
  std::vector<std::string> seen;
  host.QueueDialogScript([&](HeadlessDialog& d) {
    seen.push_back("first");
    d.PressEnter();
  });
  host.QueueDialogScript([&](HeadlessDialog& d) { seen.push_back("second"); });
  EXPECT_EQ(RunDialog(small, events), IDOK);
  EXPECT_EQ(RunDialog(small, events), IDCANCEL);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(host.Dialogs().PendingScripts(), 0u);
}

}  // namespace

namespace {

// The main window's timer keeps ticking while a dialog is open.
struct TickCounter : platform::ui::WindowEvents {
  platform::ui::Window* window = nullptr;
  int ticks = 0;
  void OnCreate(platform::ui::Window& w) override { window = &w; }
  bool OnInitDialog() override { return window->SetTimer(1, 200); }
  void OnTimer(unsigned) override { ++ticks; }
};

TEST_F(HeadlessDialogTest, TheMainWindowKeepsTickingWhileADialogIsOpen) {
  TickCounter main;
  host.Open(main);
  Run([&](HeadlessDialog&) { host.AdvanceMs(1000); });
  EXPECT_EQ(main.ticks, 5);
  host.Destroy();  // the window goes before its owner does
}

}  // namespace
