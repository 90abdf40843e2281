// SPDX-License-Identifier: GPL-3.0-or-later
// The version box on the headless host: its texts, the ways it closes, and the Help button
// with the manual there or missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/AboutDialog.h"
#include "platform/system/HelpViewer.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "resources/dialogs/DialogIds.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;
namespace about = tarvik::resources::about;
using platform::ui::HeadlessDialog;
using platform::ui::HeadlessHost;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using tarvik::testing::Home;
using tarvik::testing::WriteFile;

class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() {
    fs::create_directories(helpFolder);
    platform::sys::testing::SetHelpFolders({helpFolder});
    platform::sys::testing::SetHelpViewer("true");  // a viewer that starts and is content
  }
  ~AboutDialogTest() override {
    platform::sys::testing::SetHelpFolders({});
    platform::sys::testing::SetHelpViewer("");
  }
  int Run(platform::ui::DialogScript script) {
    host.QueueDialogScript(std::move(script));
    tarvik::AboutDialog dialog;
    return dialog.DoModal();
  }

  HeadlessHost host;
  const fs::path helpFolder = Home() / "doc";
};

TEST_F(AboutDialogTest, ShowsNameVersionAndBuildStampAndClosesWithOkAndEscape) {
  EXPECT_EQ(
      Run([](HeadlessDialog& d) {
        EXPECT_EQ(d.Template().caption, "バージョン情報(Tarvik)");
        EXPECT_EQ(d.Text(about::kProgramName), "TARVIK");
        EXPECT_EQ(d.Text(about::kVersion), "Version 1.00");
        EXPECT_TRUE(std::regex_match(
            d.Text(about::kBuildStamp),
            std::regex("Compiled on [A-Z][a-z]{2} [ 123][0-9] [0-9]{4} at [0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
            << d.Text(about::kBuildStamp);
        d.Click(IDOK);
      }),
      IDOK);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEscape(); }), IDCANCEL);
  EXPECT_EQ(Run([](HeadlessDialog& d) { d.PressEnter(); }), IDOK);
  EXPECT_EQ(host.Dialogs().Opened(), (std::vector<int>{100, 100, 100}));
}

TEST_F(AboutDialogTest, HelpWithTheManualMissingSaysSoOncePerPressAndChangesNothingElse) {
  Run([&](HeadlessDialog& d) {
    for (size_t press = 1; press <= 2; ++press) {
      d.Click(about::kHelp);
      ASSERT_EQ(host.Messages().size(), press);
      EXPECT_EQ(host.Messages().back().text, "Can not open a Help File(qorvane.hel)... ");
      EXPECT_EQ(host.Messages().back().buttons, platform::ui::MessageBoxButtons::Ok);
      EXPECT_FALSE(d.Ended());
    }
    EXPECT_EQ(d.Text(about::kProgramName), "TARVIK");
    d.Click(IDOK);
  });
  EXPECT_EQ(host.Beeps(), 0);
  EXPECT_TRUE(fs::is_empty(helpFolder));
  EXPECT_FALSE(fs::exists(Home() / "TARVIK.INI"));
}

TEST_F(AboutDialogTest, HelpWithTheManualThereOpensItWithoutAMessage) {
  WriteFile(helpFolder / "manual.html", "<html></html>");
  Run([](HeadlessDialog& d) {
    d.Click(about::kHelp);
    EXPECT_FALSE(d.Ended());
  });
  EXPECT_TRUE(host.Messages().empty());
}

TEST(ManualTest, TheBuildPutsTheManualBesideTheExecutable) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(TARVIK_EXECUTABLE).parent_path() / tarvik::kHelpFile));
}

}  // namespace
