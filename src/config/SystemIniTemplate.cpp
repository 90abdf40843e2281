// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/SystemIniTemplate.h"

#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"

namespace tarvik {

// The comments come before the first section, where no part of the player looks for keys.
std::string_view SystemIniTemplate() {
  return "; tarvik's machine settings, made at its first start and read at each start. Every key\n"
         "; is described in the manual and in \"man tarvik\".\n"
         ";\n"
         "; [Drives] names the changer's drives: one line per drive letter, D to Z, giving a CD\n"
         "; device, the path of a CUE sheet, a cdrdao TOC sheet or a Nero NRG image, or nothing for\n"
         "; an empty drive. The changer holds six drives, the first six letters listed. Without\n"
         "; the section the player uses the CD drives it finds, or its demo changer when there are\n"
         "; none. To name your own, copy these lines below the others without their semicolons:\n"
         ";\n"
         "; [Drives]\n"
         "; D=/dev/sr0\n"
         "; E=/home/you/Music/Album.cue\n"
         "; F=\n"
         ";\n"
         "; [Display] Zoom=1 to 4 shows the panel that many times larger; without it the zoom\n"
         "; follows the desktop's scale.\n"
         "\n"
         "[Audio]\n"
         "; default: the desktop's sound device; null: silent; a path ending in .wav: a file that\n"
         "; receives what would be heard.\n"
         "Output=default\n";
}

void WriteFirstSystemIni() {
  platform::profile::CreatePrivateProfileFile(platform::profile::kSystemIni, SystemIniTemplate());
}

}  // namespace tarvik
