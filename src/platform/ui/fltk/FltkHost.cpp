// Placeholder: the FLTK windows arrive with the desktop host.
#include "platform/ui/fltk/FltkHost.h"

#include <cstdlib>

namespace platform::ui {

struct FltkHost::Impl {};

FltkHost::FltkHost() : impl_(std::make_unique<Impl>()) { InstallHost(this); }
FltkHost::~FltkHost() { InstallHost(nullptr); }
bool FltkHost::DisplayAvailable() { return std::getenv("DISPLAY") != nullptr; }
int FltkHost::RunModal(WindowEvents&, const WindowOptions&) { return IDCANCEL; }
int FltkHost::MessageBox(std::string_view, MessageBoxButtons) { return IDOK; }
void FltkHost::Beep() {}

}  // namespace platform::ui
