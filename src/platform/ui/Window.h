// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The framework's top-level window: what the player's window and dialogs use of the desktop.
// A window is created by a Host and talks to its owner through WindowEvents. All of it runs
// on the one user-interface thread; every call on a Window happens at once (drawing goes to
// the screen immediately, outside any paint cycle).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Keys.h"
#include "platform/ui/Resources.h"

namespace platform::ui {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
  bool operator==(const Rect&) const = default;
};

// System command codes of the window menu and the keyboard.
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_KEYMENU = 0xF100;

// Results of modal windows, dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

enum class StandardCursor { Arrow, Wait };

// As the desktop's timers do, a window's timer raises a shorter period to this.
inline constexpr unsigned kMinimumTimerPeriodMs = 10;

class Window;

// What the owner of a window is told. The defaults do what the platform would do by itself.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // The window exists; comes before OnInitDialog. The reference stays valid until OnDestroy.
  virtual void OnCreate(Window& window) {}
  virtual bool OnInitDialog() { return true; }
  virtual void OnPaint() {}
  virtual void OnTimer(unsigned timerId) {}
  virtual void OnLeftButtonDown(unsigned flags, Point p) {}
  virtual void OnLeftButtonUp(unsigned flags, Point p) {}
  virtual void OnLeftButtonDoubleClick(unsigned flags, Point p) {}
  virtual void OnMouseMove(unsigned flags, Point p) {}
  virtual void OnRightButtonDown(unsigned flags, Point p) {}
  virtual void OnRightButtonUp(unsigned flags, Point p) {}
  // The close box, Alt+F4 and the window menu's Close give SC_CLOSE; Alt with a character
  // key gives SC_KEYMENU with the character in the low byte of param.
  virtual void OnSysCommand(unsigned command, unsigned param) {}
  // The minimised window is about to open again; false keeps it minimised.
  virtual bool OnQueryOpen() { return true; }
  // IDOK for Enter, IDCANCEL for Escape.
  virtual void OnCommand(int id) {}
  // A character typed into the window.
  virtual void OnChar(unsigned character) {}
  // Keys while the window has the keyboard, before the character they type. Alt with a
  // character comes as SC_KEYMENU, Enter and Escape as commands, and neither as a key-down.
  // A key held down repeats its key-down; the key-up comes once, when it is let go.
  virtual void OnKeyDown(const KeyMessage& key) {}
  virtual void OnKeyUp(const KeyMessage& key) {}
  // Something dropped on the window at client point p (from a file manager, say): a local
  // path for each file, the text as it came for anything else.
  virtual void OnDropFiles(Point p, const std::vector<std::string>& items) {}
  // Another start of the program passed on a file named on its command line.
  virtual void OnOpenFile(const std::string& path) {}
  // The window is going away; the Window reference must not be used after this.
  virtual void OnDestroy() {}
};

class Window {
 public:
  virtual ~Window() = default;

  virtual void SetCaption(std::string_view text) = 0;
  virtual std::string Caption() const = 0;
  // The icon shown in the caption, the task list and while minimised.
  virtual void SetIcon(uint16_t iconId) = 0;

  // Periodic timer on the user-interface thread, its period at least kMinimumTimerPeriodMs;
  // false when it could not be started.
  virtual bool SetTimer(unsigned timerId, unsigned periodMs) = 0;
  virtual void KillTimer(unsigned timerId) = 0;

  // Copies a bitmap unscaled with its top-left corner at client point (x, y). False when
  // there was nothing to copy into (the window is not on the screen).
  virtual bool DrawBitmap(int x, int y, const BitmapResource& bitmap) = 0;
  // Draws the icon at client point (x, y), for the minimised window.
  virtual void DrawIcon(int x, int y, uint16_t iconId) = 0;
  virtual void Invalidate() = 0;  // the whole client area will be painted again

  // Shows the window with its caption frame and gives its client area that size.
  virtual void ShowFramed(int clientWidth, int clientHeight) = 0;
  virtual void Minimize() = 0;
  // Opens the minimised window again, as a click on its icon would.
  virtual void Restore() = 0;
  // Restores the minimised window (asking OnQueryOpen, as a user's restore does) and brings
  // it to the front with the input focus, as a click on its task bar button does.
  virtual void BringToFront() = 0;
  virtual bool IsMinimized() const = 0;
  virtual bool IsActive() const = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // Metrics of the frame around the client area.
  virtual int CaptionHeight() const = 0;
  virtual int BorderWidth() const = 0;
  // The window's outer rectangle in screen coordinates; an empty one when unknown.
  virtual Rect WindowRect() const = 0;
  virtual void MoveWindow(const Rect& screenRect) = 0;

  virtual void SetCursor(StandardCursor cursor) = 0;
  virtual void SetCursor(uint16_t cursorId) = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;

  // Ends the modal run of this window with the result; the window is then destroyed.
  virtual void EndModal(int result) = 0;
};

}  // namespace platform::ui
