// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/SimulatedDisc.h"

#include <map>

namespace platform::mci {
namespace {
std::map<char, DiscToc>& Discs() {
  static std::map<char, DiscToc> discs;
  return discs;
}
}  // namespace

std::optional<DiscToc> SimulatedDiscIn(char letter) {
  auto found = Discs().find(letter);
  if (found == Discs().end()) return std::nullopt;
  return found->second;
}

void PutSimulatedDisc(char letter, std::optional<DiscToc> disc) {
  if (disc)
    Discs()[letter] = *disc;
  else
    Discs().erase(letter);
}

void ForgetSimulatedDiscs() { Discs().clear(); }

}  // namespace platform::mci
