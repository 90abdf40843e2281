// SPDX-License-Identifier: GPL-3.0-or-later
// How the changer reports a failure: the driver's own text for a failed query, a fixed text
// naming the failed command for whoever runs the player with "/debug", and the user's "please
// check the disc" message where a failure must not pass unnoticed.

#include "device/Changer.h"

namespace tarvik {

// The driver's text for the error code, then the fixed text in debug mode. Both are left out
// when the drive failed the same way the last time, so that a drive the player looks at again
// and again is not told about every time.
void Changer::ShowDriverFailure(platform::mci::MCIERROR error, std::string_view debugText) {
  if (InChanger(currentDisc_)) {
    // The inventory looks at a drive without a disc every other tick: the same failure again
    // is the state the user was told about, not news.
    uint32_t& told = toldFailure_[static_cast<size_t>(currentDisc_)];
    if (told == error) return;
    told = error;
  }
  if (view_) view_->Tell(platform::mci::mciGetErrorString(error));
  ShowDebugText(debugText);
}

// The slot's drive gave a clear answer (a disc, no disc, not ready): a failure it shows next is
// told again.
void Changer::ForgetDriverFailure(int slot) {
  if (InChanger(slot)) toldFailure_[static_cast<size_t>(slot)] = 0;
}

void Changer::ShowDebugText(std::string_view text) {
  if (view_ && view_->NamesFailedCommands()) view_->Tell(text);
}

void Changer::ShowDebugOrUserText(std::string_view text) {
  if (!view_) return;
  if (view_->NamesFailedCommands())
    view_->Tell(text);
  else
    view_->TellCheckDisc();
}

// A query that failed: the driver's text always, the command's name for "/debug".
DeviceResult Changer::FailQuery(platform::mci::MCIERROR error, std::string_view debugText) {
  ShowDriverFailure(error, debugText);
  return DeviceResult::QueryFailed;
}

// The drive gave a clear answer: a failure after it is news again.
DeviceResult Changer::Answered(int slot, DeviceResult result) {
  ForgetDriverFailure(slot);
  return result;
}

}  // namespace tarvik
