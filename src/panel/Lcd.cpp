// SPDX-License-Identifier: GPL-3.0-or-later
// The number face of the LCD: the disc digit, the track, minutes and seconds, and the
// play and pause marks.

#include <algorithm>

#include "app/PlayerWindow.h"
#include "resources/ResourceIds.h"

namespace tarvik {
namespace {

// The fields hold two digits; a larger value would index past the digit images.
constexpr unsigned kLargestTwoDigitValue = 99;

void DrawTwoDigits(PlayerWindow& window, Point field, unsigned value) {
  value = std::min(value, kLargestTwoDigitValue);
  window.DrawBitmapAt(field, static_cast<uint16_t>(bitmap::kFirstDigit + value / 10));
  window.DrawBitmapAt(field.x + kUnitsDigitOffset, field.y,
                      static_cast<uint16_t>(bitmap::kFirstDigit + value % 10));
}

void DrawDashes(PlayerWindow& window, Point field) {
  window.DrawBitmapAt(field, bitmap::kDash);
  window.DrawBitmapAt(field.x + kUnitsDigitOffset, field.y, bitmap::kDash);
}

// The disc digit, then the dashes when asked for; true when the caller is done.
bool DrawDiscDigitOrDashes(PlayerWindow& window, int parts) {
  const PanelLayout& layout = window.layout;
  int slot = std::clamp(window.changer().CurrentDisc(), 0, kSlotCount - 1);
  window.DrawBitmapAt(layout.discDigit, static_cast<uint16_t>(bitmap::kFirstDigit + 1 + slot));
  if (parts != LcdDashes) return false;
  DrawDashes(window, layout.minuteDigits);
  DrawDashes(window, layout.secondDigits);
  return true;
}

void DrawTransportMarks(PlayerWindow& window) {
  const PlayerState& state = State();
  const PanelLayout& layout = window.layout;
  uint16_t play = bitmap::kPlayBright;
  uint16_t pause = bitmap::kPauseUnlit;
  if (window.changer().Transport() == TransportState::Playing) {
    // The triangle blinks once a second while the disc plays.
    if (state.trackTime.seconds % 2 == 1) play = bitmap::kPlayDim;
  } else if (window.changer().Transport() == TransportState::Paused) {
    pause = bitmap::kPauseLit;
  }
  window.DrawBitmapAt(layout.playIndicator, play);
  window.DrawBitmapAt(layout.pauseIndicator, pause);
}

}  // namespace

void PlayerWindow::ShowLcd(int parts) {
  if (IsMinimized()) return;
  if (DrawDiscDigitOrDashes(*this, parts)) return;
  const PlayerState& state = State();
  if (parts & LcdTrack) DrawTwoDigits(*this, layout.trackDigits, state.currentTrack);
  const device::MsfTime shown = buttons.totalTimeMode ? state.discTime : state.trackTime;
  if (parts & LcdMinutes) DrawTwoDigits(*this, layout.minuteDigits, static_cast<unsigned>(shown.minutes));
  if (parts & LcdSeconds) DrawTwoDigits(*this, layout.secondDigits, static_cast<unsigned>(shown.seconds));
  if (parts == 0) return;
  DrawTransportMarks(*this);
}

void PlayerWindow::ShowLcdValues(int parts, unsigned track, unsigned minutes, unsigned seconds) {
  if (IsMinimized()) return;
  if (DrawDiscDigitOrDashes(*this, parts)) return;
  if (parts & LcdTrack) DrawTwoDigits(*this, layout.trackDigits, track);
  if (parts & LcdMinutes) DrawTwoDigits(*this, layout.minuteDigits, minutes);
  if (parts & LcdSeconds) DrawTwoDigits(*this, layout.secondDigits, seconds);
}

}  // namespace tarvik
