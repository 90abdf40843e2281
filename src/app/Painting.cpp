// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the panel: the body, the loading screen while the first inventory is pending,
// every element's resting picture (a button's from its row, where it has one), then the lamps
// and labels of the current state. While minimised only the icon is drawn, centred in the
// client area.

#include "app/PlayerWindow.h"
#include "panel/PanelButtons.h"
#include "panel/TransportButtons.h"

namespace tarvik {
namespace {

constexpr int kIconSize = 32;  // the desktop's standard icon size
constexpr const char* kPanelCaption = "TARVIK";
constexpr const char* kBodyMissing = "Load Bitmap BODY is failure !..";

struct RestingImage {
  Point PanelLayout::*place;
  uint16_t bitmap;
};

// A button with a row rests where it takes a press, in the face its row names.
constexpr RestingImage Resting(const panel::TransportButton& button) {
  return {button.area.position, button.upFace};
}
constexpr RestingImage Resting(const panel::PanelButton& button) {
  return {button.area.position, button.RestingFace()};
}

// In the order they are drawn; the track buttons follow the DISC CHANGE rocker.
constexpr RestingImage kBeforeTrackButtons[] = {
    {&PanelLayout::volumeRocker, bitmap::kRockerUp},
    {&PanelLayout::balanceButton, bitmap::kBalanceUp},
    Resting(panel::kRewButton),
    Resting(panel::kFfButton),
    Resting(panel::kPrevButton),
    Resting(panel::kNextButton),
    Resting(panel::kPlayButton),
    Resting(panel::kStopButton),
    Resting(panel::kPowerButton),
    {&PanelLayout::cdInLamp, bitmap::kLampLit},
    {&PanelLayout::auxInLamp, bitmap::kLampLit},
    Resting(panel::kIconButton),
    Resting(panel::kEjectButton),
    {&PanelLayout::discRocker, bitmap::kDiscRockerBlank},
};
constexpr RestingImage kAfterTrackButtons[] = {
    Resting(panel::kMuteButton),
    Resting(panel::kTimeButton),
};

}  // namespace

void PlayerWindow::OnPaint() {
  if (!window_) return;
  if (window_->IsMinimized()) {
    // The desktop erases behind the icon; the pointer gets its arrow back and is let go.
    int x = (window_->ClientWidth() - kIconSize + 1) / 2;
    int y = (window_->ClientHeight() - kIconSize + 1) / 2;
    SetArrowCursor();
    window_->ReleaseCapture();
    window_->DrawIcon(x, y, shell.icon);
    return;
  }

  window_->SetIcon(shell.icon);
  window_->SetCaption(kPanelCaption);
  if (shell.iconState == 0) {
    // Just restored from the task bar: the frame and the panel's size are applied again.
    FitWindowToPanel();
    shell.iconState = -1;
  }

  if (DrawBitmapAt(0, 0, bitmap::kPanelBody) != 0) ShowMessage(kBodyMissing);
  if (shell.startupPending == 1) {
    DrawBitmapAt(layout.lcd, bitmap::kStartupScreen);
    engine.lcdCovered = 1;
  }
  for (const RestingImage& image : kBeforeTrackButtons) DrawBitmapAt(layout.*image.place, image.bitmap);
  for (int i = 0; i < kTrackButtonCount; ++i)
    DrawBitmapAt(layout.trackButtons[i], static_cast<uint16_t>(bitmap::kTrackUpFirst + i));
  for (const RestingImage& image : kAfterTrackButtons) DrawBitmapAt(layout.*image.place, image.bitmap);
  RefreshIndicators();
}

}  // namespace tarvik
