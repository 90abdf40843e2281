// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel's colours. Each picture uses a handful of them, never more than sixteen.

#include "Image.h"

namespace art::colour {

// Brushed aluminium of the panel: three tones of streak, and the printing on it.
inline constexpr Rgb kBrushLight = 0xCBCDCF;
inline constexpr Rgb kBrushMid = 0xC2C4C6;
inline constexpr Rgb kBrushDark = 0xBABCBE;
inline constexpr Rgb kPrint = 0x202224;
inline constexpr Rgb kEngraveDark = 0x808386;   // the shadowed side of a groove
inline constexpr Rgb kEngraveLight = 0xF0F1F2;  // the lit side of a groove
inline constexpr Rgb kCastShadow = 0x7E8184;    // what a raised part throws to the lower right

// Buttons: satin graphite caps with a lit upper-left edge.
inline constexpr Rgb kCapEdge = 0x1C1D1F;
inline constexpr Rgb kCapTop = 0x8C9095;
inline constexpr Rgb kCapFace = 0x55595E;
inline constexpr Rgb kCapFaceLow = 0x4A4E53;
inline constexpr Rgb kCapBottom = 0x303235;
inline constexpr Rgb kCapPressed = 0x3E4145;
inline constexpr Rgb kCapDisabled = 0x6C7075;
inline constexpr Rgb kSymbol = 0xEDEFF1;
inline constexpr Rgb kSymbolPressed = 0xBFC2C5;
inline constexpr Rgb kHole = 0x141516;  // the dark gap around a pressed cap

// LEDs and lamps.
inline constexpr Rgb kGreenLit = 0x5CFF5A;
inline constexpr Rgb kGreenGlow = 0xC8FFC0;
inline constexpr Rgb kGreenMid = 0x25B82A;
inline constexpr Rgb kGreenOff = 0x1E3F22;
inline constexpr Rgb kGreenOffRim = 0x132816;
inline constexpr Rgb kRedLit = 0xFF3A2A;
inline constexpr Rgb kRedGlow = 0xFFC0B0;
inline constexpr Rgb kRedOff = 0x4A1714;
inline constexpr Rgb kRedOffRim = 0x2C0E0C;
inline constexpr Rgb kChrome = 0xE4E6E8;
inline constexpr Rgb kChromeDark = 0x6E7276;

// The LCD: a yellow face, faint ghosts of the unlit segments, dark ink.
inline constexpr Rgb kLcdBezel = 0x161718;
inline constexpr Rgb kLcdFace = 0xE6D46A;
inline constexpr Rgb kLcdGhost = 0xDECC64;
inline constexpr Rgb kLcdShadow = 0xB9A84B;
inline constexpr Rgb kLcdInk = 0x2A2714;
inline constexpr Rgb kLcdInkSoft = 0x5C5530;
inline constexpr Rgb kLcdGreenDim = 0x3E6B2A;
inline constexpr Rgb kLcdGreenBright = 0x4FD23A;
inline constexpr Rgb kLcdRed = 0xD0241C;

// The LCD's notice screens on grey.
inline constexpr Rgb kNoticeGrey = 0xB8BDB9;
inline constexpr Rgb kNoticeShadow = 0x969B97;
inline constexpr Rgb kNoticeStrip = 0x343A38;
inline constexpr Rgb kNoticeStripText = 0xF2E27A;
inline constexpr Rgb kNoticeText = 0x1F2423;
inline constexpr Rgb kNoticeRed = 0xC4161A;

// Cursors.
inline constexpr Rgb kCursorClear = 0xFF00FF;
inline constexpr Rgb kCursorBlack = 0x000000;
inline constexpr Rgb kCursorWhite = 0xFFFFFF;

}  // namespace art::colour
