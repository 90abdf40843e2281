// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// $XDG_RUNTIME_DIR, the folder of this user's running programs: the instance lock lives there,
// and without a bus address of its own the session bus is the socket "bus" in it. Trusted only
// when it is the user's own (see PrivateFolderProblem): in a folder shared with others another
// user could hold the lock or serve the bus, and so keep the player from starting or end it.

#include <filesystem>
#include <string>

namespace platform::sys {

// The runtime folder, or an empty path when there is none or it must not be used; problem
// then says why (empty when XDG_RUNTIME_DIR is not set).
std::filesystem::path PrivateRuntimeFolder(std::string& problem);

// False when the session bus would be reached through a runtime folder that is not ours.
bool SessionBusIsOurs();

}  // namespace platform::sys
