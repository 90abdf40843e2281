// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PanelLayout.h"

namespace tarvik {

PanelLayout MakePanelLayout() {
  constexpr int kTrackButtonX = 57;  // the first track button's left edge
  PanelLayout layout{};
  layout.volumeRocker = {271, 74};
  layout.balanceButton = {274, 124};
  layout.rewButton = {57, 85};
  layout.ffButton = {93, 85};
  layout.prevButton = {196, 85};
  layout.nextButton = {232, 85};
  layout.playButton = {129, 85};
  layout.stopButton = {170, 85};
  layout.powerButton = {12, 14};
  layout.cdInLamp = {177, 63};
  layout.auxInLamp = {235, 63};
  layout.iconButton = {294, 11};
  layout.ejectButton = {267, 11};
  layout.repeatButton = {12, 47};
  layout.programButton = {12, 72};
  layout.shuffleButton = {12, 97};
  layout.allDiscButton = {12, 122};
  layout.discRocker = {303, 74};
  for (int i = 0; i < kTrackButtonCount; ++i)
    layout.trackButtons[i] = {kTrackButtonX + kTrackButtonPitch * i, 122};
  layout.muteButton = {99, 64};
  layout.timeButton = {267, 47};
  layout.aboutMark = {307, 40};
  layout.totalTimeLabel = {145, 14};
  layout.singleTimeLabel = {195, 14};
  layout.playIndicator = {81, 14};
  layout.pauseIndicator = {91, 14};
  layout.repeatLabel = {80, 50};
  layout.shuffleLabel = {135, 50};
  layout.allDiscLabel = {176, 50};
  layout.programLabel = {207, 50};
  layout.volumeMeter = {58, 19};
  layout.discDigit = {83, 28};
  layout.minuteDigits = {158, 28};
  layout.trackDigits = {110, 28};
  layout.secondDigits = {214, 28};
  layout.lcd = {55, 6};
  return layout;
}

}  // namespace tarvik
