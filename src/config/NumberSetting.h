// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of [Config] as a hand-edited file may hold them: the value in force for the text
// stored under a key. An empty text, or one that does not begin with a number, gives the
// setting's default; a number beyond the setting's limits is held at the nearer limit. So an
// edit can neither stop the tick nor overflow the search arithmetic, and the value written
// back is always one the player can use.

#include <climits>
#include <string_view>

namespace tarvik {

struct NumberSetting {
  std::string_view key;
  int defaultValue;
  int least = INT_MIN;
  int most = INT_MAX;
};

int NumberInForce(std::string_view stored, const NumberSetting& setting);

}  // namespace tarvik
