// SPDX-License-Identifier: GPL-3.0-or-later
// The ids of the program's resources, each named once: the bitmaps of the panel, the label
// cursors, the icon and the dialog templates. The artwork generator draws under these ids,
// the player draws and loads by them, and the tests look for them.
#pragma once

#include <cstdint>

namespace tarvik::resources {

inline constexpr uint16_t kAppIconId = 2;

// Dialog templates.
inline constexpr int kAboutDialogId = 100;
inline constexpr int kPlayerDialogId = 102;  // the player's own window
inline constexpr int kProgramDialogId = 246;
inline constexpr int kDiscInfoDialogId = 249;

namespace bitmap {

// The panel body, 325 x 146, with its printed captions.
inline constexpr uint16_t kPanelBody = 369;

// Button faces, up (normal) and down (pressed).
inline constexpr uint16_t kEjectUp = 113;
inline constexpr uint16_t kEjectDown = 114;
inline constexpr uint16_t kFfDown = 117;
inline constexpr uint16_t kFfUp = 118;
inline constexpr uint16_t kRewUp = 125;
inline constexpr uint16_t kRewDown = 126;
inline constexpr uint16_t kNextDown = 128;
inline constexpr uint16_t kNextUp = 129;
inline constexpr uint16_t kPrevDown = 131;
inline constexpr uint16_t kPrevUp = 133;
inline constexpr uint16_t kStopUp = 137;
inline constexpr uint16_t kStopDown = 138;
inline constexpr uint16_t kPowerDown = 141;  // its LED dark
inline constexpr uint16_t kPowerUp = 143;    // its LED lit green
inline constexpr uint16_t kIconUp = 144;
inline constexpr uint16_t kIconDown = 145;
inline constexpr uint16_t kPlayUp = 248;
inline constexpr uint16_t kPlayDown = 376;
inline constexpr uint16_t kPlayBlink = 414;  // the other phase while a track number is typed
inline constexpr uint16_t kTimeUp = 367;
inline constexpr uint16_t kTimeDown = 368;
inline constexpr uint16_t kTrackUpFirst = 300;    // + button index, 0..9
inline constexpr uint16_t kTrackDownFirst = 310;  // + button index, 0..9

// The rockers (VOLUME and DISC CHANGE) and the BALANCE bar.
inline constexpr uint16_t kRockerMinusDown = 146;
inline constexpr uint16_t kRockerUp = 147;
inline constexpr uint16_t kRockerPlusDown = 148;
inline constexpr uint16_t kVolumeRockerBlank = 299;  // no volume control
inline constexpr uint16_t kDiscRockerBlank = 412;    // no changer
inline constexpr uint16_t kBalanceLeftDown = 149;
inline constexpr uint16_t kBalanceRightDown = 150;
inline constexpr uint16_t kBalanceUp = 153;
inline constexpr uint16_t kBalanceCentreDown = 290;
inline constexpr uint16_t kWideButtonBlank = 320;  // BALANCE and MUTE when there is no volume control

// The mode buttons with their green LEDs, MUTE with its red one.
inline constexpr uint16_t kModeLedOff = 158;
inline constexpr uint16_t kModeButtonDown = 159;
inline constexpr uint16_t kModeLedOn = 161;
inline constexpr uint16_t kMuteDown = 279;
inline constexpr uint16_t kMuteLedOff = 282;
inline constexpr uint16_t kMuteLedOn = 365;

// The CD IN and AUX IN lamps; the unlit lamp is also their pressed face.
inline constexpr uint16_t kLampUnlit = 163;
inline constexpr uint16_t kLampLit = 164;
inline constexpr uint16_t kLampBlank = 321;

// Mode labels on the LCD, lit and blank.
inline constexpr uint16_t kRepeatLabelLit = 198;
inline constexpr uint16_t kRepeatLabelBlank = 199;
inline constexpr uint16_t kShuffleLabelLit = 210;
inline constexpr uint16_t kShuffleLabelBlank = 216;
inline constexpr uint16_t kAllDiscLabelBlank = 217;
inline constexpr uint16_t kAllDiscLabelLit = 218;
inline constexpr uint16_t kProgramLabelBlank = 219;
inline constexpr uint16_t kProgramLabelLit = 220;

// The TOTAL TIME and SINGLE TIME labels.
inline constexpr uint16_t kSingleTimeUnlit = 221;
inline constexpr uint16_t kSingleTimeLit = 222;
inline constexpr uint16_t kTotalTimeLit = 230;
inline constexpr uint16_t kTotalTimeUnlit = 233;

// Full-screen pictures of the LCD, 206 x 53, drawn at the LCD's corner.
inline constexpr uint16_t kStartupScreen = 234;
inline constexpr uint16_t kWipeFrames[] = {350, 351, 352, 353};  // most face first
inline constexpr uint16_t kNoDiscNotice = 378;
inline constexpr uint16_t kEmptyFace = 379;
inline constexpr uint16_t kNoCdFace = 380;

// Seven-segment figures, 14 x 20.
inline constexpr uint16_t kFirstDigit = 200;  // + digit, 0..9
inline constexpr uint16_t kDash = 413;

// Play and pause marks, 8 x 5.
inline constexpr uint16_t kPlayDim = 244;
inline constexpr uint16_t kPauseUnlit = 245;
inline constexpr uint16_t kPauseLit = 371;
inline constexpr uint16_t kPlayBright = 372;

// The volume meter's two columns: one to kMeterBars bars, and none.
inline constexpr int kMeterBars = 8;
inline constexpr uint16_t kRightColumnOneBar = 392;  // + bars - 1
inline constexpr uint16_t kLeftColumnOneBar = 402;   // + bars - 1
inline constexpr uint16_t kRightColumnBlank = 410;
inline constexpr uint16_t kLeftColumnBlank = 411;

}  // namespace bitmap

// The label cursors: an arrow with a boxed caption naming the element under the pointer.
namespace cursor {

inline constexpr uint16_t kPlay = 239;
inline constexpr uint16_t kStop = 240;
inline constexpr uint16_t kPower = 241;
inline constexpr uint16_t kDiscChange = 242;
inline constexpr uint16_t kVolume = 243;
inline constexpr uint16_t kDisplay = 244;  // selected by no element
inline constexpr uint16_t kFf = 245;
inline constexpr uint16_t kRew = 246;
inline constexpr uint16_t kTrackUp = 247;
inline constexpr uint16_t kTrackDown = 248;
inline constexpr uint16_t kDiscTitle = 249;  // selected by no element
inline constexpr uint16_t kRepeat = 250;
inline constexpr uint16_t kShuffle = 251;
inline constexpr uint16_t kProgram = 252;
inline constexpr uint16_t kAllDisc = 253;
inline constexpr uint16_t kIcon = 254;
inline constexpr uint16_t kAbout = 255;
inline constexpr uint16_t kMute = 256;
inline constexpr uint16_t kBalance = 257;
inline constexpr uint16_t kCdIn = 258;
inline constexpr uint16_t kAuxIn = 259;
inline constexpr uint16_t kTrackSelect = 260;
inline constexpr uint16_t kTimeFmt = 261;
inline constexpr uint16_t kEject = 262;

}  // namespace cursor

}  // namespace tarvik::resources

namespace tarvik {
namespace bitmap = resources::bitmap;
namespace cursor = resources::cursor;
}  // namespace tarvik
