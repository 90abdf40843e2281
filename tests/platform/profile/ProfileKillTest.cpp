// SPDX-License-Identifier: GPL-3.0-or-later
// A process that keeps rewriting the profile file is killed at random moments; the file must
// always hold either the old or the new content, complete.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;

constexpr const char* kFile = "TARVIK.INI";
constexpr int kTrials = 200;

// Every version the writer produces: [Big] holds 200 keys whose values all carry the same
// generation number, so a torn file shows as mixed or missing values.
std::string Value(int generation, int key) { return std::to_string(generation) + "-" + std::to_string(key); }

[[noreturn]] void WriteForever() {
  for (int generation = 1;; ++generation) {
    for (int key = 0; key < 200; ++key)
      WritePrivateProfileString("Big", "k" + std::to_string(key), Value(generation, key), kFile);
  }
}

TEST(ProfileKillTest, AKilledWriterNeverLeavesATornFile) {
  for (int key = 0; key < 200; ++key)
    ASSERT_TRUE(WritePrivateProfileString("Big", "k" + std::to_string(key), Value(0, key), kFile));
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  for (int trial = 0; trial < kTrials; ++trial) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever();
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    // Each key holds one whole value of some generation; the file parses with all 200 keys,
    // and the generations differ by at most one (the key being rewritten).
    int lowest = INT32_MAX, highest = -1;
    for (int key = 0; key < 200; ++key) {
      std::string value = GetPrivateProfileString("Big", "k" + std::to_string(key), "", kFile);
      size_t dash = value.find('-');
      ASSERT_NE(dash, std::string::npos) << "trial " << trial << " key " << key << " value '" << value << "'";
      ASSERT_EQ(value.substr(dash + 1), std::to_string(key));
      int generation = std::stoi(value.substr(0, dash));
      lowest = std::min(lowest, generation);
      highest = std::max(highest, generation);
    }
    ASSERT_LE(highest - lowest, 1) << "trial " << trial;
  }
}

}  // namespace
