// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's embedded resources, looked up by id.
#include "platform/ui/Resources.h"

namespace tarvik::resources {

const platform::ui::ResourceTable& Table();

}  // namespace tarvik::resources
