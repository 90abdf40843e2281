// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ids of the controls that the dialogs' logic addresses (the templates' own ids are with
// the other resource ids).

#include "resources/ResourceIds.h"

namespace tarvik::resources {

// The About box.
namespace about {
inline constexpr int kProgramName = 1001;
inline constexpr int kBuildStamp = 1002;
inline constexpr int kVersion = 1003;
inline constexpr int kHelp = 1030;
}  // namespace about

// The current disc's box that the program editor and the disc information dialog both
// show: its number, its tracks, how many there are and its total time.
namespace discbox {
inline constexpr int kTrackList = 1004;
inline constexpr int kDiscLength = 1007;
inline constexpr int kDiscNumber = 1020;
inline constexpr int kTrackCount = 1021;
}  // namespace discbox

// The program editor.
namespace program {
using discbox::kDiscLength;
using discbox::kDiscNumber;
using discbox::kTrackCount;
using discbox::kTrackList;
inline constexpr int kProgramList = 1005;
inline constexpr int kProgramName = 1006;
inline constexpr int kAddSelected = 1008;
inline constexpr int kRemoveSelected = 1009;
inline constexpr int kAddAll = 1010;
inline constexpr int kRemoveAll = 1011;
inline constexpr int kSave = 1012;
inline constexpr int kLoad = 1013;
inline constexpr int kFirstDiscButton = 1014;  // 1014..1019 choose discs 1..6
inline constexpr int kDelete = 1022;
inline constexpr int kLimits = 1029;
}  // namespace program

// The disc information dialog.
namespace discinfo {
using discbox::kDiscLength;
using discbox::kDiscNumber;
using discbox::kTrackCount;
using discbox::kTrackList;
inline constexpr int kTitle = 1023;
inline constexpr int kLookup = 1031;           // whether and how the disc was looked up
inline constexpr int kReleaseList = 1032;      // the releases of the lookup's answer
inline constexpr int kUseRelease = 1033;       // takes the release chosen in the list
inline constexpr int kTrackTitle = 1034;       // the title of the track chosen in the list
inline constexpr int kTrackTitleLabel = 1035;  // names that track
}  // namespace discinfo

}  // namespace tarvik::resources
