// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' main: every test starts with a Windows directory and a runtime folder of its
// own, a fresh player record, the real drives and full CD gain, and no test hooks or lookups
// left over from the test before, so that the whole binary also runs in one process.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/PlayerState.h"
#include "platform/auxaudio/AuxAudio.h"
#include "platform/auxaudio/CdAudioGain.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Resources.h"
#include "resources/ResourceTable.h"
#include "support/TestHome.h"
#include "titles/DiscTitles.h"

namespace {

class FreshStartListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    tarvik::testing::MakeFreshHome();
    tarvik::ResetPlayerState();
    platform::ui::InstallResources(&tarvik::resources::Table());
    platform::profile::testing::SetWriteFault(nullptr);
    platform::profile::testing::SetReadFault(std::nullopt);
    platform::mci::testing::Reset();
    platform::auxaudio::SetCdVolumeWord(platform::auxaudio::kFullVolumeWord);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    // A lookup a test started ends with it, as the window's end ends it in the program: a
    // lookup thread left to the process's exit would outlive the TLS library's own clean-up.
    tarvik::StopLookups();
    tarvik::testing::RemoveHome();
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The tests never reach the internet: a lookup goes through a proxy that refuses every
  // connection (the discard port), except to the local servers a test runs itself.
  for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
    ::setenv(name, "http://127.0.0.1:9", 1);
  for (const char* name : {"no_proxy", "NO_PROXY"}) ::setenv(name, "127.0.0.1,localhost", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStartListener);
  return RUN_ALL_TESTS();
}
