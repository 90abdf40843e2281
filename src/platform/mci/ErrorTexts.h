// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The detail behind the last "the disc cannot be read" error, which its text names, so that
// a user learns which image is broken and how.

#include <string>

namespace platform::mci {

void SetMediumProblem(std::string problem);

}  // namespace platform::mci
