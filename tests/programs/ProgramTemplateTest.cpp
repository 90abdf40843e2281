// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor's template holds what its logic relies on.

#include <gtest/gtest.h>

#include <set>

#include "platform/ui/DialogHost.h"
#include "resources/dialogs/DialogTemplates.h"

namespace {

using namespace platform::ui;
namespace ids = tarvik::resources::program;

TEST(ProgramTemplateTest, TheSixDiscButtonsAreOneRadioGroupAndAddressedIdsAreUnique) {
  const DialogTemplate& t = tarvik::resources::ProgramTemplate();
  size_t first = 0;
  while (t.controls[first].id != ids::kFirstDiscButton) ++first;
  std::set<int> group;
  for (size_t i : RadioGroup(t, first)) group.insert(t.controls[i].id);
  EXPECT_EQ(group, (std::set<int>{1014, 1015, 1016, 1017, 1018, 1019}));

  std::set<int> seen;
  for (const ControlTemplate& c : t.controls)
    if (c.id != kStaticControlId) {
      EXPECT_TRUE(seen.insert(c.id).second) << c.id;
    }
  EXPECT_EQ(t.Find(IDOK)->kind, ControlKind::DefaultPushButton);
  EXPECT_TRUE(t.Find(ids::kTrackList)->style & StyleMultipleSelection);
  EXPECT_TRUE(t.Find(ids::kProgramList)->style & StyleMultipleSelection);
  EXPECT_EQ(t.Find(ids::kProgramName)->kind, ControlKind::DropDownCombo);
}

}  // namespace
