// SPDX-License-Identifier: GPL-3.0-or-later
// The window caption: the disc, track and time being played, or why nothing plays.

#include <cstdio>

#include "app/PlayerWindow.h"
#include "app/ProgramTitle.h"

namespace tarvik {

void PlayerWindow::UpdateCaption() {
  PlayerState& state = State();
  char* text = state.captionText.data();
  const size_t size = state.captionText.size();
  int disc = changer_.CurrentDisc() + 1;
  if (changer_.Transport() == TransportState::NotReady) {
    std::snprintf(text, size, "%s [D%1d %s]", kProgramTitle, disc, "Not Ready...");
  } else if (changer_.DiscsPresent() == 0) {
    std::snprintf(text, size, "%s [D%1d %s]", kProgramTitle, disc, "No Disc ?");
  } else {
    // Always the time in the track, whatever the LCD shows.
    std::snprintf(text, size, "%s [D%1d T%2.2u %2.2d:%2.2d]", kProgramTitle, disc, state.currentTrack,
                  state.trackTime.minutes, state.trackTime.seconds);
  }
  if (window()) window()->SetCaption(text);
}

}  // namespace tarvik
