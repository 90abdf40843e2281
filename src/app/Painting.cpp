// Painting of the panel: the body, the loading screen while the first inventory is pending,
// every element's resting picture, then the lamps and labels of the current state. While
// minimised only the icon is drawn, centred in the client area.

#include "app/PlayerWindow.h"

namespace tarvik {
namespace {

constexpr uint16_t kBodyBitmap = 369;
constexpr uint16_t kLoadingScreen = 234;
constexpr uint16_t kFirstTrackButton = 300;  // the track buttons are 300 to 309
constexpr int kIconSize = 32;                // the desktop's standard icon size
constexpr const char* kPanelCaption = "TARVIK";
constexpr const char* kBodyMissing = "Load Bitmap BODY is failure !..";

struct RestingImage {
  Point PanelLayout::*place;
  uint16_t bitmap;
};

// In the order they are drawn; the track buttons follow the DISC CHANGE rocker.
constexpr RestingImage kBeforeTrackButtons[] = {
    {&PanelLayout::volumeRocker, 147}, {&PanelLayout::balanceButton, 153}, {&PanelLayout::rewButton, 125},
    {&PanelLayout::ffButton, 118},     {&PanelLayout::prevButton, 133},    {&PanelLayout::nextButton, 129},
    {&PanelLayout::playButton, 248},   {&PanelLayout::stopButton, 137},    {&PanelLayout::powerButton, 143},
    {&PanelLayout::cdInLamp, 164},     {&PanelLayout::auxInLamp, 164},     {&PanelLayout::iconButton, 144},
    {&PanelLayout::ejectButton, 113},  {&PanelLayout::discRocker, 412},
};
constexpr RestingImage kAfterTrackButtons[] = {
    {&PanelLayout::muteButton, 282},
    {&PanelLayout::timeButton, 367},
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

  if (DrawBitmapAt(0, 0, kBodyBitmap) != 0) ShowMessage(kBodyMissing);
  if (shell.startupPending == 1) {
    DrawBitmapAt(layout.lcd, kLoadingScreen);
    engine.lcdCovered = 1;
  }
  for (const RestingImage& image : kBeforeTrackButtons) DrawBitmapAt(layout.*image.place, image.bitmap);
  for (int i = 0; i < kTrackButtonCount; ++i)
    DrawBitmapAt(layout.trackButtons[i], static_cast<uint16_t>(kFirstTrackButton + i));
  for (const RestingImage& image : kAfterTrackButtons) DrawBitmapAt(layout.*image.place, image.bitmap);
  RefreshIndicators();
}

}  // namespace tarvik
