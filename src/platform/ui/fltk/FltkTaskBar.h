// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What task bars, docks and pagers go by: the class a window is grouped under, and asking
// the window manager to bring a window to the front.

#include <string>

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

// The property a second start writes a file's path into (UTF-8), on the running copy's windows.
inline constexpr const char* kPassedFileProperty = "_TARVIK_OPEN_FILE";
// Writes the path into that property of every top-level window of that class; false when
// there is none.
bool PassFileToWindowsOfClass(const char* name, const std::string& path);

}  // namespace platform::ui::x11
