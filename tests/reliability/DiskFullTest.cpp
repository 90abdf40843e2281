// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk never damages the profile file that is already there: on a small tmpfs filled
// to different levels (where this machine lets the test mount one), else with the write made
// to fail at each of its steps, every write either lands whole or fails and leaves the old
// file as it was, with nothing left beside it.

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace fs = std::filesystem;
namespace fault = platform::profile::testing;
using fault::WriteStep;

constexpr const char* kFile = "TARVIK.INI";
constexpr size_t kDiskBytes = 64 * 1024;
constexpr int kFillLevels = 40;  // from a nearly empty disk to one without a free byte

std::string Settings(int generation) {
  std::string text = "[Config]\nTimer=200\n";
  for (int key = 0; key < 120; ++key)
    text += "k" + std::to_string(key) + "=" + std::to_string(generation) + " of the settings\n";
  return text;
}

// Only what the player writes, or what was there: never a part of either.
void ExpectWholeFile(const fs::path& folder, const std::string& before, const std::string& after, int trial) {
  std::string now = ReadFile(folder / kFile);
  EXPECT_TRUE(now == before || now == after) << "trial " << trial << ": " << now.size() << " bytes";
  EXPECT_FALSE(fs::exists(folder / ".TARVIK.INI.new")) << "trial " << trial;
}

class SmallDisk {
 public:
  SmallDisk() : folder_(Home() / "small-disk") {
    fs::create_directories(folder_);
    std::string options = "size=" + std::to_string(kDiskBytes);
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  const fs::path& Folder() const { return folder_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

TEST(DiskFullTest, AFullDiskNeverDamagesTheFileOnATmpfs) {
  SmallDisk disk;
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here; the injected failures below stand in";
  const fs::path file = disk.Folder() / kFile;
  int failures = 0, successes = 0;
  for (int trial = 0; trial < kFillLevels; ++trial) {
    fs::remove(disk.Folder() / "filler");
    WriteFile(file, Settings(trial));
    // Fill the rest of the disk but for a share that shrinks trial by trial.
    size_t room = kDiskBytes - static_cast<size_t>(fs::file_size(file));
    size_t leave = room * static_cast<size_t>(kFillLevels - 1 - trial) / kFillLevels;
    WriteFile(disk.Folder() / "filler", std::string(room - std::min(room, leave), 'x'));
    const std::string before = ReadFile(file);
    bool written =
        WritePrivateProfileString("Config", "k7", "a longer value than the disk has room for", file.string());
    const std::string after = ReadFile(file);
    if (written) {
      ++successes;
      EXPECT_NE(after.find("k7=a longer value"), std::string::npos);
    } else {
      ++failures;
      EXPECT_EQ(after, before) << "trial " << trial;
      EXPECT_NE(LastWriteError().find("No space left on device"), std::string::npos) << LastWriteError();
    }
    ExpectWholeFile(disk.Folder(), before, after, trial);
  }
  std::cout << "disk full: " << kFillLevels << " trials on a " << kDiskBytes / 1024 << " KiB tmpfs, "
            << failures << " writes refused for lack of space, " << successes << " written whole\n";
  EXPECT_GT(failures, 0) << "the disk never filled up";
}

// The same on any machine: the write fails for lack of space while the data is written,
// while it is flushed, or while the new file replaces the old.
TEST(DiskFullTest, AWriteThatRunsOutOfSpaceKeepsTheOldFile) {
  for (WriteStep step :
       {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::FlushData, WriteStep::ReplaceFile}) {
    WriteFile(Home() / kFile, Settings(1));
    fault::SetWriteFault([step](WriteStep at) { return at == step; });
    EXPECT_FALSE(WritePrivateProfileString("Config", "k7", "new", kFile));
    fault::SetWriteFault(nullptr);
    EXPECT_EQ(ReadFile(Home() / kFile), Settings(1)) << "step " << static_cast<int>(step);
    EXPECT_FALSE(fs::exists(Home() / ".TARVIK.INI.new"));
  }
}

}  // namespace
