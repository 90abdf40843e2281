#pragma once
// Bitmap ids of the LCD, its number fields and the indicators around it.

#include <cstdint>

namespace tarvik::lcd {

// Full-screen pictures of the LCD, 206 x 53, drawn at the LCD's corner.
inline constexpr uint16_t kStartupScreen = 234;
inline constexpr uint16_t kWipeFrames[] = {350, 351, 352, 353};  // most face first
inline constexpr uint16_t kNoDiscNotice = 378;
inline constexpr uint16_t kEmptyFace = 379;
inline constexpr uint16_t kNoCdFace = 380;

// Seven-segment figures, 14 x 20.
inline constexpr uint16_t kFirstDigit = 200;  // 200 + digit
inline constexpr uint16_t kDash = 413;
inline constexpr int kUnitsDigitOffset = 20;  // the units digit stands right of the tens

// Play and pause marks, 8 x 5.
inline constexpr uint16_t kPlayDim = 244;
inline constexpr uint16_t kPlayBright = 372;
inline constexpr uint16_t kPauseUnlit = 245;
inline constexpr uint16_t kPauseLit = 371;

}  // namespace tarvik::lcd
