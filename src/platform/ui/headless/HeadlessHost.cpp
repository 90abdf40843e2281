// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/headless/HeadlessHost.h"

#include <algorithm>
#include <limits>

namespace platform::ui {

using sys::kMicrosPerMs;

HeadlessWindow::HeadlessWindow(HeadlessHost& host, const WindowOptions& options)
    : host_(host),
      caption_(options.caption),
      clientWidth_(options.clientWidth),
      clientHeight_(options.clientHeight) {
  // Both buffers hold one entry per client pixel, row by row, at index y * width + x, and must be
  // resized together.
  pixels_.assign(static_cast<size_t>(std::max(0, clientWidth_ * clientHeight_)), 0);
  ids_.assign(pixels_.size(), 0);
  // The outer width has a border on each side, the outer height just the caption: a client area of
  // 100 by 50 gives a window of 102 by 68.
  rect_ = {options.x, options.y, options.x + clientWidth_ + 2 * kBorderWidth,
           options.y + clientHeight_ + kCaptionHeight};
  minimized_ = options.startMinimized;
}

// Setting an id that is already running replaces its period and restarts its wait from now.
// Deadlines are kept in microseconds, periods in milliseconds.
bool HeadlessWindow::SetTimer(unsigned timerId, unsigned periodMs) {
  unsigned period = std::max(periodMs, kMinimumTimerPeriodMs);
  timers_[timerId] = {period, host_.clock_.NowMicros() + period * kMicrosPerMs};
  return true;
}

void HeadlessWindow::KillTimer(unsigned timerId) { timers_.erase(timerId); }

unsigned HeadlessWindow::TimerPeriod(unsigned timerId) const {
  auto it = timers_.find(timerId);
  return it == timers_.end() ? 0 : it->second.period;
}

bool HeadlessWindow::DrawBitmap(int x, int y, const BitmapResource& bitmap) {
  if (minimized_) return false;
  draws_.push_back({bitmap.id, x, y});
  // Clipped to the client area once, then copied row by row.
  int left = std::max(x, 0), right = std::min(x + bitmap.width, clientWidth_);
  int top = std::max(y, 0), bottom = std::min(y + bitmap.height, clientHeight_);
  for (int py = top; py < bottom; ++py) {
    // Skips the source rows above and the columns left of the client area: at x = -3, left is 0
    // and each row starts at its fourth pixel.
    const uint8_t* source = bitmap.pixels + static_cast<size_t>(py - y) * bitmap.width + (left - x);
    size_t at = static_cast<size_t>(py) * static_cast<size_t>(clientWidth_) + static_cast<size_t>(left);
    uint32_t* colours = pixels_.data() + at;
    uint16_t* ids = ids_.data() + at;
    // Runs zero times when the bitmap lies wholly to one side. A source byte is one pixel, whose
    // low four bits pick the palette colour.
    for (int n = right - left; n > 0; --n) {
      *colours++ = bitmap.palette[*source++ & 0x0F];
      *ids++ = bitmap.id;
    }
  }
  return true;
}

void HeadlessWindow::DrawIcon(int x, int y, uint16_t iconId) { iconDraws_.push_back({iconId, x, y}); }

// The picture is wiped only when the size changes; framing again at the same size keeps it. The
// top left corner stays put.
void HeadlessWindow::ShowFramed(int clientWidth, int clientHeight) {
  ++frames_;
  if (clientWidth != clientWidth_ || clientHeight != clientHeight_) {
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    pixels_.assign(static_cast<size_t>(clientWidth_ * clientHeight_), 0);
    ids_.assign(pixels_.size(), 0);
  }
  rect_.right = rect_.left + clientWidth_ + 2 * kBorderWidth;
  rect_.bottom = rect_.top + clientHeight_ + kCaptionHeight;
}

void HeadlessWindow::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  paintPending_ = true;  // delivered when the current event is done, as the loop would
}

void HeadlessWindow::MoveWindow(const Rect& screenRect) {
  rect_ = screenRect;
  paintPending_ = true;
}

// Only marks the end: the window object stays until Destroy, but Deliver, Pump and FireNextTimer
// pass it by from now on.
void HeadlessWindow::EndModal(int result) {
  ended_ = true;
  result_ = result;
}

uint16_t HeadlessWindow::BitmapAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= clientWidth_ || y >= clientHeight_) return 0;
  return ids_[static_cast<size_t>(y * clientWidth_ + x)];
}

uint32_t HeadlessWindow::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= clientWidth_ || y >= clientHeight_) return 0;
  return pixels_[static_cast<size_t>(y * clientWidth_ + x)];
}

HeadlessHost::HeadlessHost() {
  InstallHost(this);
  InstallDialogRunner(&dialogs_);
  InstallFileChooser(&files_);
  sys::InstallClock(&clock_);
}

HeadlessHost::~HeadlessHost() {
  // The window goes first, so that OnDestroy still finds the host and the clock installed.
  if (window_) Destroy();
  sys::InstallClock(nullptr);
  InstallFileChooser(nullptr);
  InstallDialogRunner(nullptr);
  InstallHost(nullptr);
}

void HeadlessHost::SetModalScript(std::function<void(HeadlessHost&, HeadlessWindow&)> script) {
  modalScript_ = std::move(script);
}

int HeadlessHost::RunModal(WindowEvents& events, const WindowOptions& options) {
  HeadlessWindow& window = Open(events, options);
  if (modalScript_ && !window.Ended()) modalScript_(*this, window);
  int result = window.Ended() ? window.Result() : IDCANCEL;
  Destroy();
  return result;
}

HeadlessWindow& HeadlessHost::Open(WindowEvents& events, const WindowOptions& options) {
  if (window_) Destroy();
  window_ = std::make_unique<HeadlessWindow>(*this, options);
  events_ = &events;
  events.OnCreate(*window_);
  events.OnInitDialog();
  window_->paintPending_ = true;
  Pump();
  return *window_;
}

void HeadlessHost::Destroy() {
  if (!window_) return;
  // Called while window_ is still there, so the handler can use it one last time.
  events_->OnDestroy();
  window_.reset();
  events_ = nullptr;
}

void HeadlessHost::Pump() {
  if (window_ && window_->paintPending_ && !window_->ended_) {
    // Cleared before OnPaint, so an Invalidate made while painting stays pending for the next
    // Pump.
    window_->paintPending_ = false;
    events_->OnPaint();
  }
}

void HeadlessHost::Deliver(const std::function<void(WindowEvents&)>& event) {
  if (!window_ || window_->ended_) return;
  event(*events_);
  Pump();
}

bool HeadlessHost::FireNextTimer(int64_t until) {
  if (!window_ || window_->ended_) return false;
  auto next = window_->timers_.end();
  for (auto it = window_->timers_.begin(); it != window_->timers_.end(); ++it) {
    // The strict comparison lets the lowest id win a tie, since the map runs in id order.
    if (next == window_->timers_.end() || it->second.due < next->second.due) next = it;
  }
  if (next == window_->timers_.end() || next->second.due > until) return false;
  // The id is copied and the next deadline set before the handler runs, since the handler may kill
  // the timer and leave the iterator dangling.
  unsigned id = next->first;
  clock_.Set(next->second.due);
  next->second.due += next->second.period * kMicrosPerMs;
  Deliver([id](WindowEvents& e) { e.OnTimer(id); });
  return true;
}

void HeadlessHost::AdvanceMs(int64_t ms) {
  int64_t until = clock_.NowMicros() + ms * kMicrosPerMs;
  // Handlers may set or kill timers, so the earliest one is sought afresh each time. A 100 ms
  // timer started at 0 fires at 100 and 200 in AdvanceMs(250), and the clock ends at 250.
  while (FireNextTimer(until)) {
  }
  clock_.Set(until);
}

void HeadlessHost::Tick(int n) {
  for (int i = 0; i < n; ++i) {
    if (!window_ || !window_->TimerRunning(1)) return;
    FireNextTimer(window_->timers_.at(1).due);
  }
}

void HeadlessHost::Press(Point p) {
  Deliver([p](WindowEvents& e) { e.OnLeftButtonDown(1, p); });
}
// The desktop follows every release with a move to the point where the pointer is.
void HeadlessHost::Release(Point p) {
  Deliver([p](WindowEvents& e) { e.OnLeftButtonUp(0, p); });
  Move(p);
}
void HeadlessHost::Click(Point p) {
  Press(p);
  Release(p);
}
void HeadlessHost::Move(Point p) {
  Deliver([p](WindowEvents& e) { e.OnMouseMove(0, p); });
}
void HeadlessHost::DoubleClick(Point p) {
  Click(p);
  Deliver([p](WindowEvents& e) { e.OnLeftButtonDoubleClick(1, p); });
  Release(p);
}
void HeadlessHost::RightPress(Point p) {
  Deliver([p](WindowEvents& e) { e.OnRightButtonDown(2, p); });
}
void HeadlessHost::RightRelease(Point p) {
  Deliver([p](WindowEvents& e) { e.OnRightButtonUp(0, p); });
  Move(p);
}
void HeadlessHost::SysCommand(unsigned command, unsigned param) {
  Deliver([command, param](WindowEvents& e) { e.OnSysCommand(command, param); });
}
void HeadlessHost::Command(int id) {
  Deliver([id](WindowEvents& e) { e.OnCommand(id); });
}
void HeadlessHost::TypeChar(unsigned character) {
  Deliver([character](WindowEvents& e) { e.OnChar(character); });
}

// The character is a second event: a paint may come between, and it is dropped if the key-down
// ended the window.
void HeadlessHost::KeyDown(const KeyMessage& key) {
  Deliver([key](WindowEvents& e) { e.OnKeyDown(key); });
  if (key.character != 0) TypeChar(key.character);
}

void HeadlessHost::KeyUp(const KeyMessage& key) {
  KeyMessage up{key.key, 0, key.modifiers};
  Deliver([up](WindowEvents& e) { e.OnKeyUp(up); });
}

void HeadlessHost::PressKey(const KeyMessage& key) {
  KeyDown(key);
  KeyUp(key);
}

// Waits are taken as differences from the time already held. With ms = 750 the key goes down at 0,
// 660, 700 and 740, then 10 ms pass before the key-up; at ms = 660 there is no repeat.
void HeadlessHost::HoldKey(const KeyMessage& key, int64_t ms) {
  KeyDown(key);
  int64_t held = 0;
  for (int64_t next = kAutoRepeatDelayMs; next < ms; next += kAutoRepeatIntervalMs) {
    AdvanceMs(next - held);
    held = next;
    KeyDown(key);
  }
  AdvanceMs(ms - held);
  KeyUp(key);
}

void HeadlessHost::Drop(Point p, std::vector<std::string> items) {
  Deliver([p, &items](WindowEvents& e) { e.OnDropFiles(p, items); });
}

// Goes through the host, so OnQueryOpen may refuse; the raise is counted and the window made
// active even then.
void HeadlessWindow::BringToFront() {
  ++raises_;
  host_.Restore();
  active_ = true;
}

void HeadlessHost::Restore() {
  if (!window_ || !window_->minimized_) return;
  bool mayOpen = events_->OnQueryOpen();
  if (!mayOpen) return;
  window_->minimized_ = false;
  window_->paintPending_ = true;
  Pump();
}

int HeadlessHost::MessageBox(std::string_view text, MessageBoxButtons buttons) {
  MessageRecord record{ApplicationTitle(), std::string(text), buttons, IDOK};
  // A queued answer is used up by an Ok box too, though that box returns IDOK.
  if (!answers_.empty()) {
    record.answer = answers_.front();
    answers_.pop_front();
  }
  if (buttons == MessageBoxButtons::Ok) record.answer = IDOK;
  messages_.push_back(record);
  // The record is stored and the answer fixed before the hook runs: the hook finds this box in
  // Messages(), and answers it queues go to later boxes.
  if (messageBoxHook_) messageBoxHook_(record.text);
  return record.answer;
}

}  // namespace platform::ui
