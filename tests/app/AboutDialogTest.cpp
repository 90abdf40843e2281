// SPDX-License-Identifier: GPL-3.0-or-later
// The version box on the headless host: its texts, the ways it closes, and the Help button
// with the manual there or missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/AboutDialog.h"
#include "platform/system/HelpViewer.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "resources/dialogs/DialogIds.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;

// The project's version, as CMakeLists.txt gives it.
std::string ProjectVersion() {
  std::ifstream lists(fs::path(TARVIK_TEST_SOURCE_DIR) / ".." / "CMakeLists.txt");
  std::stringstream text;
  text << lists.rdbuf();
  std::smatch match;
  std::string all = text.str();
  return std::regex_search(all, match, std::regex(R"(project\(tarvik VERSION (\S+))")) ? match[1].str() : "";
}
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
  EXPECT_EQ(Run([](HeadlessDialog& d) {
              EXPECT_EQ(d.Template().caption, "バージョン情報(Tarvik)");
              EXPECT_EQ(d.Text(about::kProgramName), "TARVIK");
              EXPECT_EQ(d.Text(about::kVersion), "Version " + ProjectVersion());
              // Only the date a reproducible build names (SOURCE_DATE_EPOCH), never the clock's.
              std::string stamp = d.Text(about::kBuildStamp);
              EXPECT_TRUE(stamp.empty() ||
                          std::regex_match(stamp, std::regex("Compiled on [A-Z][a-z]{2} [0-3][0-9] [0-9]{4} "
                                                             "at [0-2][0-9]:[0-5][0-9]:[0-6][0-9]")))
                  << stamp;
              EXPECT_EQ(stamp.find(__TIME__), std::string::npos) << stamp;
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
      EXPECT_EQ(host.Messages().back().text,
                "Can not open the Help File manual.html: it is not in " + helpFolder.string() + ".");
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

TEST_F(AboutDialogTest, HelpWhoseViewerFailsNamesTheManualAndTheViewersAnswer) {
  WriteFile(helpFolder / "manual.html", "<html></html>");
  platform::sys::testing::SetHelpViewer("false");
  Run([](HeadlessDialog& d) {
    d.Click(about::kHelp);
    EXPECT_FALSE(d.Ended());
  });
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Can not open the Help File " + (helpFolder / "manual.html").string() +
                                         ": false ended with status 1.");
}

TEST(ManualTest, TheBuildPutsTheManualBesideTheExecutable) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(TARVIK_EXECUTABLE).parent_path() / tarvik::kHelpFile));
}

}  // namespace
