#pragma once
// The panel's buttons: the bitmaps of their faces, and the press and release of each group.
// A press checks the button's condition, draws it pressed and sets its held flag; the release
// performs the action of every held button in a fixed order.

#include <cstdint>

#include "app/PlayerWindow.h"

namespace tarvik::panel {

// Faces, up (normal) and down (pressed).
inline constexpr uint16_t kRockerUp = 147;  // VOLUME and DISC CHANGE
inline constexpr uint16_t kRockerPlusDown = 148;
inline constexpr uint16_t kRockerMinusDown = 146;
inline constexpr uint16_t kBalanceUp = 153;
inline constexpr uint16_t kBalanceLeftDown = 149;
inline constexpr uint16_t kBalanceCentreDown = 290;
inline constexpr uint16_t kBalanceRightDown = 150;
inline constexpr uint16_t kPowerUp = 143;
inline constexpr uint16_t kPowerDown = 141;
inline constexpr uint16_t kIconUp = 144;
inline constexpr uint16_t kIconDown = 145;
inline constexpr uint16_t kEjectUp = 113;
inline constexpr uint16_t kEjectDown = 114;
inline constexpr uint16_t kTimeUp = 367;
inline constexpr uint16_t kTimeDown = 368;
inline constexpr uint16_t kRewUp = 125;
inline constexpr uint16_t kRewDown = 126;
inline constexpr uint16_t kFfUp = 118;
inline constexpr uint16_t kFfDown = 117;
inline constexpr uint16_t kNextUp = 129;
inline constexpr uint16_t kNextDown = 128;
inline constexpr uint16_t kPrevUp = 133;
inline constexpr uint16_t kPrevDown = 131;
inline constexpr uint16_t kPlayUp = 248;
inline constexpr uint16_t kPlayDown = 376;
inline constexpr uint16_t kStopUp = 137;
inline constexpr uint16_t kStopDown = 138;
inline constexpr uint16_t kTrackUpFirst = 300;    // + button index
inline constexpr uint16_t kTrackDownFirst = 310;  // + button index
inline constexpr uint16_t kModeButtonDown = 159;
inline constexpr uint16_t kModeLedOff = 158;
inline constexpr uint16_t kModeLedOn = 161;
inline constexpr uint16_t kLampUnlit = 163;  // CD IN and AUX IN; also their pressed face
inline constexpr uint16_t kLampLit = 164;
inline constexpr uint16_t kMuteDown = 279;
inline constexpr uint16_t kMuteLedOff = 282;
inline constexpr uint16_t kMuteLedOn = 365;

// Mode labels on the LCD, lit and blank.
inline constexpr uint16_t kRepeatLabelLit = 198;
inline constexpr uint16_t kRepeatLabelBlank = 199;
inline constexpr uint16_t kProgramLabelLit = 220;
inline constexpr uint16_t kProgramLabelBlank = 219;
inline constexpr uint16_t kShuffleLabelLit = 210;
inline constexpr uint16_t kShuffleLabelBlank = 216;
inline constexpr uint16_t kAllDiscLabelLit = 218;
inline constexpr uint16_t kAllDiscLabelBlank = 217;

// The buttons that work with or without a disc: volume, balance, POWER, the inputs, ICON,
// EJECT, MUTE, the ABOUT mark, TIME FMT and DISC CHANGE. Every one whose area holds p reacts.
void PressPanelButtons(PlayerWindow& player, Point p);

// The transport, track and mode buttons react only when the current slot's device is open
// and holds a disc (or a program spans the discs); this reads the device mode to know.
bool DiscGroupReady(PlayerWindow& player);
void PressDiscGroup(PlayerWindow& player, Point p);

// The release of every held button, in the order
// the panel performs them. False when POWER ended the player (nothing more is done then).
bool ReleaseHeldButtons(PlayerWindow& player);

}  // namespace tarvik::panel
