// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayerState.h"

namespace tarvik {
namespace {
PlayerState state;
}

PlayerState& State() { return state; }

// Assigns over the same object, so references from State() stay valid.
void ResetPlayerState() { state = PlayerState{}; }

}  // namespace tarvik
