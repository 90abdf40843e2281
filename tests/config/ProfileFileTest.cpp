// SPDX-License-Identifier: GPL-3.0-or-later
// The profile file's name follows the program's, except where it would be the platform's own.

#include <gtest/gtest.h>

#include "config/ProfileFile.h"

namespace {

TEST(ProfileFileTest, TheNameComesFromTheProgramButIsNeverSystemIni) {
  struct Case {
    const char* program;
    const char* file;
  } cases[] = {
      {"/usr/bin/tarvik", "TARVIK.INI"}, {"./player", "PLAYER.INI"},    {"/opt/cd.bin", "CD.INI"},
      {"/tmp/SYSTEM", "TARVIK.INI"},     {"/tmp/system", "TARVIK.INI"}, {"System.exe", "TARVIK.INI"},
  };
  for (const Case& c : cases) {
    tarvik::SetProfileFileFromProgram(c.program);
    EXPECT_EQ(tarvik::ProfileFile(), c.file) << c.program;
  }
  tarvik::SetProfileFileFromProgram("tarvik");
}

}  // namespace
