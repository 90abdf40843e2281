// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless host: windows kept in memory, time that moves only when a test moves it,
// message boxes answered from a script, beeps counted. A test presses panel buttons at
// panel coordinates, lets ticks pass, and looks at the picture, the caption and the logs.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Clock.h"
#include "platform/ui/Host.h"
#include "platform/ui/headless/HeadlessDialog.h"
#include "platform/ui/headless/HeadlessFileChooser.h"

namespace platform::ui {

class HeadlessHost;

struct DrawRecord {
  uint16_t id = 0;  // bitmap id
  int x = 0;
  int y = 0;
  bool operator==(const DrawRecord&) const = default;
};

struct MessageRecord {
  std::string caption;
  std::string text;
  MessageBoxButtons buttons = MessageBoxButtons::Ok;
  int answer = IDOK;
};

struct CursorState {
  bool standard = true;
  StandardCursor standardCursor = StandardCursor::Arrow;
  uint16_t resourceId = 0;
  bool operator==(const CursorState&) const = default;
};

class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(HeadlessHost& host, const WindowOptions& options);

  void SetCaption(std::string_view text) override { caption_ = std::string(text); }
  std::string Caption() const override { return caption_; }
  void SetIcon(uint16_t iconId) override { icon_ = iconId; }
  bool SetTimer(unsigned timerId, unsigned periodMs) override;
  void KillTimer(unsigned timerId) override;
  bool DrawBitmap(int x, int y, const BitmapResource& bitmap) override;
  void DrawIcon(int x, int y, uint16_t iconId) override;
  void Invalidate() override { paintPending_ = true; }
  void ShowFramed(int clientWidth, int clientHeight) override;
  void Minimize() override { minimized_ = true; }
  void Restore() override;
  void BringToFront() override;
  bool IsMinimized() const override { return minimized_; }
  bool IsActive() const override { return active_; }
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  int CaptionHeight() const override { return kCaptionHeight; }
  int BorderWidth() const override { return kBorderWidth; }
  Rect WindowRect() const override { return rect_; }
  void MoveWindow(const Rect& screenRect) override;
  void SetCursor(StandardCursor cursor) override { cursor_ = {true, cursor, 0}; }
  void SetCursor(uint16_t cursorId) override { cursor_ = {false, StandardCursor::Arrow, cursorId}; }
  void SetCapture() override { capture_ = true; }
  void ReleaseCapture() override { capture_ = false; }
  bool HasCapture() const override { return capture_; }
  void EndModal(int result) override;

  // What a test looks at.
  uint16_t BitmapAt(int x, int y) const;  // id of the bitmap last copied over that pixel, 0 none
  uint32_t PixelAt(int x, int y) const;   // its colour, 0xRRGGBB
  const std::vector<DrawRecord>& Draws() const { return draws_; }
  void ClearDraws() { draws_.clear(); }
  const std::vector<DrawRecord>& IconDraws() const { return iconDraws_; }
  uint16_t Icon() const { return icon_; }
  const CursorState& Cursor() const { return cursor_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  int FrameCount() const { return frames_; }  // times ShowFramed was called
  int RaiseCount() const { return raises_; }  // times BringToFront was called
  bool TimerRunning(unsigned timerId) const { return timers_.count(timerId) != 0; }
  unsigned TimerPeriod(unsigned timerId) const;
  void SetActive(bool active) { active_ = active; }
  void SetMinimized(bool minimized) { minimized_ = minimized; }

  static constexpr int kCaptionHeight = 18;
  static constexpr int kBorderWidth = 1;

 private:
  friend class HeadlessHost;
  struct Timer {
    unsigned period = 0;
    int64_t due = 0;
  };

  HeadlessHost& host_;
  std::string caption_;
  uint16_t icon_ = 0;
  std::map<unsigned, Timer> timers_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  std::vector<uint32_t> pixels_;
  std::vector<uint16_t> ids_;
  std::vector<DrawRecord> draws_;
  std::vector<DrawRecord> iconDraws_;
  Rect rect_;
  bool minimized_ = false;
  bool active_ = true;
  bool capture_ = false;
  bool paintPending_ = false;
  bool ended_ = false;
  int result_ = 0;
  int frames_ = 0;
  int raises_ = 0;
  CursorState cursor_;
};

class HeadlessHost final : public Host {
 public:
  // Installs itself as the host, its dialog runner and a virtual clock as the clock; the
  // destructor undoes all three.
  HeadlessHost();
  ~HeadlessHost() override;

  // Opens the window (OnCreate, OnInitDialog), runs the modal script, and ends the run when
  // the window ends or the script returns (then with IDCANCEL); OnDestroy follows.
  int RunModal(WindowEvents& events, const WindowOptions& options) override;
  void SetModalScript(std::function<void(HeadlessHost&, HeadlessWindow&)> script);

  int MessageBox(std::string_view text, MessageBoxButtons buttons) override;
  void Beep() override { ++beeps_; }
  // There is no other copy to raise here; the requests are kept for the tests.
  bool RaiseRunningPlayer(std::string_view busName) override {
    raiseRequests_.emplace_back(busName);
    return false;
  }
  const std::vector<std::string>& RaiseRequests() const { return raiseRequests_; }

  // A window that a test drives by hand: created, OnCreate, OnInitDialog, first paint.
  // The events must outlive the window: Destroy it before they go.
  HeadlessWindow& Open(WindowEvents& events, const WindowOptions& options = {});
  // OnDestroy, and the window goes away.
  void Destroy();
  HeadlessWindow* MainWindow() const { return window_.get(); }

  // Time: fires every timer that falls due on the way, each at its own moment.
  sys::VirtualClock& Clock() { return clock_; }
  void AdvanceMs(int64_t ms);
  // Moves time to the next n firings of timer 1 (the player's tick).
  void Tick(int n = 1);

  // Input, in client coordinates. As on the desktop, each release is followed by a move to
  // the point of the release.
  void Press(Point p);
  void Release(Point p);
  void Click(Point p);
  void Move(Point p);
  void DoubleClick(Point p);
  void RightPress(Point p);
  void RightRelease(Point p);
  void SysCommand(unsigned command, unsigned param = 0);
  void AltKey(char c) { SysCommand(SC_KEYMENU, static_cast<unsigned char>(c)); }
  void Command(int id);
  void TypeChar(unsigned character);
  // Keys as the toolkit sends them: a key-down (then the character it typed, if any) and a
  // key-up without the character.
  void KeyDown(const KeyMessage& key);
  void KeyUp(const KeyMessage& key);
  void PressKey(const KeyMessage& key);  // down, then up
  // Held for ms of virtual time: the key-down repeats after the desktop's auto-repeat delay
  // and then at its rate, as a held key does, and the key-up comes at the end.
  void HoldKey(const KeyMessage& key, int64_t ms);
  static constexpr int64_t kAutoRepeatDelayMs = 660;
  static constexpr int64_t kAutoRepeatIntervalMs = 40;
  // Dropped on the window at p: paths of files, or text.
  void Drop(Point p, std::vector<std::string> items);
  // The minimised window is asked to open again; when it may, it opens and is painted.
  void Restore();
  // Delivers a pending paint, as the message loop would.
  void Pump();

  // Message boxes: answers given in order, then IDOK.
  void AnswerNextMessageBox(int answer) { answers_.push_back(answer); }
  // Called while a message box is open (with its text), as if the user waited there.
  void SetMessageBoxHook(std::function<void(const std::string&)> hook) { messageBoxHook_ = std::move(hook); }
  const std::vector<MessageRecord>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  int Beeps() const { return beeps_; }
  void ClearBeeps() { beeps_ = 0; }

  // Dialogs: one script for each dialog opened, in order (see HeadlessDialog.h).
  void QueueDialogScript(DialogScript script) { dialogs_.QueueScript(std::move(script)); }
  const HeadlessDialogRunner& Dialogs() const { return dialogs_; }

  // The file chooser: answers in order, then Cancel.
  HeadlessFileChooser& Files() { return files_; }

 private:
  friend class HeadlessWindow;
  void Deliver(const std::function<void(WindowEvents&)>& event);
  bool FireNextTimer(int64_t until);

  sys::VirtualClock clock_;
  std::unique_ptr<HeadlessWindow> window_;
  WindowEvents* events_ = nullptr;
  std::function<void(HeadlessHost&, HeadlessWindow&)> modalScript_;
  std::deque<int> answers_;
  std::function<void(const std::string&)> messageBoxHook_;
  std::vector<std::string> raiseRequests_;
  std::vector<MessageRecord> messages_;
  int beeps_ = 0;
  HeadlessDialogRunner dialogs_;
  HeadlessFileChooser files_;
};

}  // namespace platform::ui
