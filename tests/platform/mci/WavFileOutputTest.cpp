// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV output writes a regular file of the user's own and nothing else: never through a
// link, never into another user's file, never into a named pipe or a device (a pipe without
// a reader would hold the player for good), and it says why it refused.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/mci/WavFileOutput.h"
#include "support/TestHome.h"
#include "support/Unprivileged.h"

namespace tarvik::testing {
namespace {

namespace fs = std::filesystem;
using platform::mci::WavFileOutput;

constexpr mode_t kPrivate = 0600;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text, mode_t mode = kPrivate) {
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, static_cast<fs::perms>(mode));
}

sf_count_t FramesIn(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return -1;
  sf_close(file);
  return info.frames;
}

TEST(WavFileOutputTest, ANewFileIsReadableByAllWhateverTheUmask) {
  const fs::path path = Home() / "new.wav";
  std::string problem;
  mode_t before = ::umask(0);
  auto output = WavFileOutput::Create(path, problem);
  ::umask(before);
  ASSERT_TRUE(output) << problem;
  output.reset();
  struct stat file {};
  ASSERT_EQ(::stat(path.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 07777, 0644u);
}

TEST(WavFileOutputTest, AnOldRecordingOfOursIsReplacedAndKeepsItsMode) {
  const fs::path path = Home() / "heard.wav";
  WriteFile(path, std::string(100000, 'x'));
  std::string problem;
  auto output = WavFileOutput::Create(path, problem);
  ASSERT_TRUE(output) << problem;
  const std::vector<int16_t> samples(20, 7);  // ten stereo samples
  output->Write(samples.data(), 10);
  output.reset();
  EXPECT_EQ(FramesIn(path), 10);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, static_cast<fs::perms>(kPrivate));
}

struct Refusal {
  const char* what;
  std::function<fs::path(const fs::path& folder)> make;  // returns the path to write
  const char* why;                                       // part of the problem told
};

TEST(WavFileOutputTest, RefusesWhatIsNoRegularFileOfOursAndSaysWhy) {
  const std::vector<Refusal> refusals = {
      {"a named pipe without a reader",
       [](const fs::path& folder) {
         fs::path pipe = folder / "pipe.wav";
         ::mkfifo(pipe.c_str(), kPrivate);
         return pipe;
       },
       "is a named pipe"},
      {"a link to a file of ours",
       [](const fs::path& folder) {
         WriteFile(folder / "target.wav", "keep");
         fs::create_symlink(folder / "target.wav", folder / "link.wav");
         return folder / "link.wav";
       },
       "is a link"},
      {"a link to nothing yet",
       [](const fs::path& folder) {
         fs::create_symlink(folder / "made.wav", folder / "dangling.wav");
         return folder / "dangling.wav";
       },
       "is a link"},
      {"a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "folder.wav");
         return folder / "folder.wav";
       },
       "is a folder"},
      {"a device", [](const fs::path&) { return fs::path("/dev/null"); }, "is a character device"},
      {"a file in a folder that does not exist",
       [](const fs::path& folder) { return folder / "no" / "x.wav"; }, "No such file or directory"},
  };
  const fs::path folder = Home();
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const fs::path path = refusal.make(folder);
    std::string problem;
    EXPECT_FALSE(WavFileOutput::Create(path, problem));
    EXPECT_EQ(problem.rfind(path.string() + ": ", 0), 0u) << problem;
    EXPECT_NE(problem.find(refusal.why), std::string::npos) << problem;
  }
  EXPECT_EQ(Contents(folder / "target.wav"), "keep");  // nothing went through the links
  EXPECT_FALSE(fs::exists(folder / "made.wav"));
}

TEST(WavFileOutputTest, ANamedPipeWithAReaderIsRefusedAndLeftUnwritten) {
  const fs::path pipe = Home() / "pipe.wav";
  ASSERT_EQ(::mkfifo(pipe.c_str(), kPrivate), 0);
  int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string problem;
  EXPECT_FALSE(WavFileOutput::Create(pipe, problem));
  EXPECT_NE(problem.find("is a named pipe"), std::string::npos) << problem;
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0);  // nothing was written into it
  ::close(reader);
}

TEST(WavFileOutputTest, AnotherUsersFileIsNeverWritten) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user is made by root";
  // A shared folder where root left a file anyone may write: nobody's player refuses it.
  const fs::path shared = Home() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all);
  fs::permissions(Home(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  const fs::path path = shared / "heard.wav";
  WriteFile(path, "theirs", 0666);
  std::string problem;
  ASSERT_TRUE(HoldsAsUnprivilegedUser([&] {
    return !WavFileOutput::Create(path, problem) &&
           problem.find("belongs to another user") != std::string::npos;
  }));
  EXPECT_EQ(Contents(path), "theirs");
}

}  // namespace
}  // namespace tarvik::testing
