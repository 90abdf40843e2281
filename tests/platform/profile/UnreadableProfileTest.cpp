// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files that are there but cannot be read whole: their reads give the defaults, they
// are never written, and each is named once.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"
#include "support/Unprivileged.h"

namespace {

using namespace platform::profile;
using tarvik::testing::HoldsAsUnprivilegedUser;
using tarvik::testing::Home;
using tarvik::testing::kNobody;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace fs = std::filesystem;

constexpr const char* kFile = "TARVIK.INI";

fs::path FilePath() { return Home() / kFile; }

// A settings file of about 127 KB: many programs, a title, and [Config] at the very end.
std::string LargeSettings() {
  std::string text;
  for (int n = 0; n < 1000; ++n)
    text += "[Program " + std::to_string(n) +
            "]\ndiscNo=1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4 5 6 1 2\n"
            "trackNo=1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22\n";
  return text + "[Config]\nTimer=350\n";
}

// Nothing read, nothing written, and one report naming the file.
void ExpectRefusedWhole(const std::string& reason) {
  EXPECT_EQ(GetPrivateProfileInt("Config", "Timer", 200, kFile), 200);
  EXPECT_FALSE(WritePrivateProfileInt("Config", "Timer", 200, kFile));
  EXPECT_NE(LastWriteError().find(FilePath().string()), std::string::npos) << LastWriteError();
  std::vector<UnreadableFile> reported = TakeNewUnreadableFiles();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].path, FilePath().string());
  EXPECT_NE(reported[0].reason.find(reason), std::string::npos) << reported[0].reason;
  GetPrivateProfileInt("Config", "Timer", 200, kFile);
  EXPECT_TRUE(TakeNewUnreadableFiles().empty()) << "named a second time";
}

TEST(UnreadableProfileTest, AReadErrorPartwayLeavesTheWholeFileAlone) {
  const std::string original = LargeSettings();
  ASSERT_GT(original.size(), 120'000u);
  WriteFile(FilePath(), original);
  platform::profile::testing::SetReadFault(std::pair<size_t, int>{64 * 1024, EIO});
  ExpectRefusedWhole("Input/output error");
  platform::profile::testing::SetReadFault(std::nullopt);
  EXPECT_TRUE(ReadFile(FilePath()) == original) << "the file changed";
}

TEST(UnreadableProfileTest, NonRegularFilesAreNamedForWhatTheyAre) {
  struct Case {
    const char* reason;
    std::function<void()> make;
  } cases[] = {
      {"named pipe", [] { ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0); }},
      {"folder", [] { fs::create_directory(FilePath()); }},
      {"device", [] { fs::create_symlink("/dev/null", FilePath()); }},
      {"socket",
       [] {
         int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         FilePath().string().copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    tarvik::testing::MakeFreshHome();
    c.make();
    ExpectRefusedWhole(c.reason);  // and the pipe holds nothing up: no writer ever comes
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(FilePath())));
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(UnreadableProfileTest, AFileOver16MegabytesIsRefused) {
  {
    int fd = ::open(FilePath().c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxProfileBytes) + 1), 0);
    ::close(fd);
  }
  ExpectRefusedWhole("larger than 16 MB");
  EXPECT_EQ(fs::file_size(FilePath()), kMaxProfileBytes + 1);
}

// The player's own writes never make a file the next start would refuse.
TEST(UnreadableProfileTest, AWriteThatWouldPassThe16MegabytesIsRefused) {
  const std::string header = "[Config]\n";
  const size_t keyLine = std::string("Timer=200\n").size();
  const std::string padding = ";" + std::string(kMaxProfileBytes - header.size() - keyLine - 2, 'x') + "\n";
  WriteFile(FilePath(), header + padding);
  ASSERT_TRUE(WritePrivateProfileString("Config", "Timer", "200", kFile)) << "up to the limit";
  ASSERT_EQ(fs::file_size(FilePath()), kMaxProfileBytes);
  const std::string full = ReadFile(FilePath());
  EXPECT_FALSE(WritePrivateProfileString("Config", "SkipTime", "10", kFile));
  EXPECT_EQ(LastWriteError(), "It would grow larger than 16 MB");
  EXPECT_TRUE(ReadFile(FilePath()) == full) << "the file changed";
  EXPECT_EQ(GetPrivateProfileInt("Config", "Timer", 0, kFile), 200);
  EXPECT_TRUE(TakeNewUnreadableFiles().empty());
}

TEST(UnreadableProfileTest, UndecodableUtf16IsRefused) {
  const std::string loneSurrogate("\xFF\xFE[\0x\0]\0\x00\xD8", 10);
  WriteFile(FilePath(), loneSurrogate);
  ExpectRefusedWhole("UTF-16");
  EXPECT_EQ(ReadFile(FilePath()), loneSurrogate);
}

// As root, a file of mode 200 is still readable; its owner, another user, cannot read it.
TEST(UnreadableProfileTest, AWriteOnlyFileKeepsAllItsKeys) {
  const std::string original = "[Config]\nTimer=350\nSkipTime=5\n[Message]\nmsg5=Check it\n";
  WriteFile(FilePath(), original);
  ::chmod(FilePath().c_str(), 0200);
  bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(::chown(Home().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(FilePath().c_str(), kNobody, kNobody), 0);
  }
  EXPECT_TRUE(HoldsAsUnprivilegedUser([] {
    return GetPrivateProfileInt("Config", "Timer", 200, kFile) == 200 &&
           !WritePrivateProfileInt("Config", "Timer", 200, kFile) && TakeNewUnreadableFiles().size() == 1;
  }));
  EXPECT_EQ(ReadFile(FilePath()), original);
}

}  // namespace
