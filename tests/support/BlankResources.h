#pragma once
// A resource table of blank bitmaps with the ids and sizes of the panel's images, so that
// tests can see which image lands where without the real artwork.

#include "platform/ui/Resources.h"

namespace tarvik::testing {

const platform::ui::ResourceTable& BlankResources();

// Installs BlankResources() for the lifetime of the object.
class BlankResourcesInstalled {
 public:
  BlankResourcesInstalled() { platform::ui::InstallResources(&BlankResources()); }
  ~BlankResourcesInstalled() { platform::ui::InstallResources(nullptr); }
  BlankResourcesInstalled(const BlankResourcesInstalled&) = delete;
  BlankResourcesInstalled& operator=(const BlankResourcesInstalled&) = delete;
};

}  // namespace tarvik::testing
