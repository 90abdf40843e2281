// SPDX-License-Identifier: GPL-3.0-or-later
// Points on the panel's buttons, where the tests click.
#pragma once

#include "app/PanelLayout.h"

namespace tarvik::testing {

constexpr Point kLcd{100, 20};
constexpr Point kPlay{130, 86};
constexpr Point kStop{171, 86};
constexpr Point kNext{233, 86};
constexpr Point kPrev{197, 86};
constexpr Point kRew{58, 86};
constexpr Point kFf{94, 86};
constexpr Point kRepeat{13, 48};
constexpr Point kProgram{13, 73};
constexpr Point kShuffle{13, 98};
constexpr Point kAllDisc{13, 123};
constexpr Point kPower{13, 15};
constexpr Point kCdIn{178, 64};
constexpr Point kAuxIn{236, 64};
constexpr Point kIcon{310, 15};
constexpr Point kEject{270, 15};
constexpr Point kIconAndEject{295, 15};
constexpr Point kMute{100, 65};
constexpr Point kAbout{308, 41};
constexpr Point kTime{268, 48};
constexpr Point kDiscUp{304, 75};
constexpr Point kDiscDown{304, 95};
constexpr Point kVolumeUp{272, 75};
constexpr Point kVolumeDown{272, 100};
constexpr Point kBalanceLeft{276, 130};
constexpr Point kBalanceCentre{292, 130};
constexpr Point kBalanceRight{305, 130};
inline Point TrackButton(int i) { return {58 + 21 * i, 123}; }

}  // namespace tarvik::testing
