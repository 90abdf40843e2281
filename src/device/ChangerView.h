// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the changer tells the one who shows it: what the user must see (a message, a beep, the
// wait cursor) and what it has read of a disc, as it reads it, so that the panel can show the
// disc's start and build its play order.

#include <string_view>

#include "device/MsfTime.h"

namespace tarvik {

class ChangerView {
 public:
  // A message box the user must close.
  virtual void Tell(std::string_view text) = 0;
  // The user's "please check the disc" message.
  virtual void TellCheckDisc() = 0;
  virtual void Beep() = 0;
  // A disc change takes a moment: the wait cursor, where the panel is in view.
  virtual void ShowWaitCursor() = 0;
  // Whether failures name the command that failed ("/debug").
  virtual bool NamesFailedCommands() const = 0;

  // The disc in the current slot starts at that track and time; the track is that long.
  virtual void DiscStartRead(unsigned track, device::MsfTime time, device::MsfTime trackLength) = 0;
  // The disc's tracks are counted: an order of them can be built.
  virtual void DiscTracksCounted() = 0;
  // The time elapsed from the start of the disc (0:00 on a stopped disc).
  virtual void DiscElapsedRead(device::MsfTime elapsed) = 0;

 protected:
  ~ChangerView() = default;
};

}  // namespace tarvik
