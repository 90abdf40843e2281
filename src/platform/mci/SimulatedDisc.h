// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The discs in the drives that tests define by their table of contents: which disc is in
// which drive letter. Their audio is synthesised.

#include <optional>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

std::optional<DiscToc> SimulatedDiscIn(char letter);
void PutSimulatedDisc(char letter, std::optional<DiscToc> disc);
void ForgetSimulatedDiscs();

}  // namespace platform::mci
