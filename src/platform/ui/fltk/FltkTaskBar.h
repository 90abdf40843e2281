// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What task bars, docks and pagers go by: the class a window is grouped under, and asking
// the window manager to bring a window to the front.

class Fl_Window;

namespace platform::ui::x11 {

// Writes the window's WM_CLASS with the name as both its instance and its class, so that the
// desktop entry's StartupWMClass matches it exactly (the toolkit would capitalise the class).
void SetWindowClass(const Fl_Window& window, const char* name);

// Asks the window manager to restore the window and give it the focus, as a pager does;
// without a window manager it is mapped and raised directly.
void ActivateWindow(const Fl_Window& window);

// Activates every top-level window of another program whose WM_CLASS has that class, in the
// order they were mapped; false when there is none.
bool ActivateWindowsOfClass(const char* name);

}  // namespace platform::ui::x11
