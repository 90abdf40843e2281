// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' layout: every control inside its dialog and clear of the others, each control
// wholly inside a frame or wholly outside it, and every value in line with its label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/dialogs/DialogTemplates.h"

namespace {

using namespace platform::ui;
namespace res = tarvik::resources;

// A combo's template height holds its dropped-down list; on the dialog it is one line high.
constexpr int kComboLineHeight = 12;

// The right and bottom edges are exclusive: a control at x 10 with width 40 has right 50, the
// first column past it.
struct Area {
  int left, top, right, bottom;
  // The strict comparisons let neighbours touch: an area ending at x 50 and one starting at x 50
  // do not overlap.
  bool Overlaps(const Area& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  // Shared edges count as inside, so a control may reach right up to the border of its dialog or
  // frame.
  bool Inside(const Area& o) const {
    return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
  }
};

Area AreaOf(const ControlTemplate& c) {
  int height = c.kind == ControlKind::DropDownCombo ? kComboLineHeight : c.height;
  return {c.x, c.y, c.x + c.width, c.y + height};
}

// Labels the failure messages; a control without text, which would print as nothing, is named by
// its id.
std::string Name(const ControlTemplate& c) {
  return c.text.empty() ? "control " + std::to_string(c.id) : c.text;
}

const DialogTemplate* const kDialogs[] = {&res::AboutTemplate(), &res::ProgramTemplate(),
                                          &res::DiscInfoTemplate()};

TEST(DialogLayoutTest, ControlsLieInsideTheDialogAndClearOfEachOther) {
  for (const DialogTemplate* t : kDialogs) {
    SCOPED_TRACE(t->caption);
    const Area dialog{0, 0, t->width, t->height};
    for (size_t i = 0; i < t->controls.size(); ++i) {
      const ControlTemplate& a = t->controls[i];
      EXPECT_TRUE(AreaOf(a).Inside(dialog)) << Name(a);
      for (size_t j = i + 1; j < t->controls.size(); ++j) {
        const ControlTemplate& b = t->controls[j];
        // A frame overlaps the controls it encloses by design, so it is left out here;
        // NoControlStraddlesTheEdgeOfAFrame checks that relation instead.
        if (a.kind == ControlKind::GroupBox || b.kind == ControlKind::GroupBox) continue;
        EXPECT_FALSE(AreaOf(a).Overlaps(AreaOf(b))) << Name(a) << " and " << Name(b);
      }
    }
  }
}

TEST(DialogLayoutTest, NoControlStraddlesTheEdgeOfAFrame) {
  for (const DialogTemplate* t : kDialogs) {
    SCOPED_TRACE(t->caption);
    for (const ControlTemplate& frame : t->controls) {
      if (frame.kind != ControlKind::GroupBox) continue;
      for (const ControlTemplate& c : t->controls) {
        // A control clear of the frame passes; one that overlaps it must be wholly inside. Other
        // frames are tested too, so a frame nested in a larger one fails when the larger is taken
        // as c.
        if (&c == &frame || !AreaOf(c).Overlaps(AreaOf(frame))) continue;
        EXPECT_TRUE(AreaOf(c).Inside(AreaOf(frame))) << Name(c) << " crosses " << Name(frame);
      }
    }
  }
}

// Finds the first control whose text matches exactly, or nullptr. The pointer refers into the
// template itself, so it is good only as long as the template.
const ControlTemplate* Labelled(const DialogTemplate& t, const std::string& text) {
  for (const ControlTemplate& c : t.controls)
    if (c.text == text) return &c;
  return nullptr;
}

TEST(DialogLayoutTest, ValuesStandInLineWithTheirLabelsInOneColumn) {
  struct Case {
    const DialogTemplate* dialog;
    std::vector<std::pair<std::string, int>> rows;  // label, the value it names
  };
  const Case cases[] = {
      {&res::ProgramTemplate(),
       {{"Disc No.", res::program::kDiscNumber},
        {"Total track No.", res::program::kTrackCount},
        {"Total Time", res::program::kDiscLength}}},
      {&res::DiscInfoTemplate(),
       {{"Disc No.", res::discinfo::kDiscNumber},
        {"Total track No.", res::discinfo::kTrackCount},
        {"Total Time", res::discinfo::kDiscLength}}},
      {&res::AboutTemplate(), {{"Audio CD Changer", res::about::kVersion}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog->caption);
    // The first row sets the two columns; every row of the case is then held to its label x and
    // its value x.
    const ControlTemplate* firstValue = c.dialog->Find(c.rows.front().second);
    const ControlTemplate* firstLabel = Labelled(*c.dialog, c.rows.front().first);
    ASSERT_TRUE(firstValue && firstLabel);
    for (const auto& [text, id] : c.rows) {
      const ControlTemplate* label = Labelled(*c.dialog, text);
      const ControlTemplate* value = c.dialog->Find(id);
      ASSERT_TRUE(label && value) << text;
      EXPECT_EQ(value->y, label->y) << text;
      EXPECT_EQ(label->x, firstLabel->x) << text;
      EXPECT_EQ(value->x, firstValue->x) << text;
      // For whole numbers this means the label may end exactly where the value begins: a label
      // ending at 50 passes with a value at 50 (50 < 51) and fails with one at 49.
      EXPECT_LT(label->x + label->width, value->x + 1) << text;
    }
  }
}

TEST(DialogLayoutTest, TheProgramEditorsListsShareTheirTopAndBottomEdges) {
  const DialogTemplate& t = res::ProgramTemplate();
  const ControlTemplate* tracks = t.Find(res::program::kTrackList);
  const ControlTemplate* program = t.Find(res::program::kProgramList);
  ASSERT_TRUE(tracks && program);
  EXPECT_EQ(tracks->y, program->y);
  // With the tops already equal, this holds only when the two heights are equal as well.
  EXPECT_EQ(tracks->y + tracks->height, program->y + program->height);
}

}  // namespace
