// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four discs of the demo changer, which stands in when the machine has no CD drive.

#include <memory>

#include "platform/mci/MediaSource.h"

namespace platform::mci {

inline constexpr int kDemoDiscCount = 4;

// The table of contents of demo disc `index` (0 to 3): 5 to 20 tracks of 2 to 6 minutes.
DiscToc DemoDiscToc(int index);
std::unique_ptr<MediaSource> MakeDemoDisc(int index);

}  // namespace platform::mci
