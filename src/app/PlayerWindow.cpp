// SPDX-License-Identifier: GPL-3.0-or-later
// The player window's shell: construction, initialisation, the frame, the tick timer, the
// system commands and keyboard shortcuts, the exit and the clean-up.

#include "app/PlayerWindow.h"

#include "app/MediaControls.h"
#include "app/ProgramTitle.h"
#include "config/MciEntries.h"
#include "config/MessageTexts.h"
#include "config/SettingsFileProblems.h"
#include "panel/VolumeButtons.h"
#include "platform/ui/Host.h"
#include "titles/DiscTitles.h"

namespace tarvik {

using platform::ui::CurrentHost;

PlayerWindow::PlayerWindow(Changer& changer) : changer_(changer) {
  changer_.Attach(this);
  shell.icon = resources::kAppIconId;
  engine.resumeRequest = false;
  engine.indexAdvanced = false;
  engine.lastStartedTrack = 255;
  engine.lastStartedDisc = 255;
  State().skippedBack = false;
  layout = MakePanelLayout();
  LoadSettings();
}

PlayerWindow::~PlayerWindow() {
  StopWatchingModes();
  changer_.Attach(nullptr);
}

int PlayerWindow::DoModal() {
  platform::ui::WindowOptions options;
  options.caption = kProgramTitle;
  options.clientWidth = kPanelWidth;
  options.clientHeight = kPanelHeight;
  options.startMinimized = State().startupDiscRequest != 0;
  return CurrentHost().RunModal(*this, options);
}

void PlayerWindow::OnCreate(platform::ui::Window& window) {
  window_ = &window;
  State().modes.Watch(this);
}

void PlayerWindow::StopWatchingModes() {
  PlayModes& modes = State().modes;
  if (modes.Watcher() == this) modes.Watch(nullptr);
}

bool PlayerWindow::OnInitDialog() {
  buttons = ButtonFields{};  // every held flag, lamp, hover and drag state cleared
  engine.skipRequest = SkipRequest::None;
  engine.enteredTrack = 0;
  engine.trackEntryState = TrackEntryState::None;
  engine.playFromPosition = false;
  State().playBlink = 0;
  shell.iconState = IconState::Framed;
  shell.startupPending = false;
  EnableControls(0);
  engine.changerPresent = false;
  buttons.totalTimeMode = false;
  State().volumeState = VolumeNormal;
  StartTimer();
  shell.startupPending = true;
  if (State().startupDiscRequest != 0) {
    shell.icon = resources::kAppIconId;
    if (window_) {
      window_->SetIcon(shell.icon);
      window_->Minimize();
    }
    shell.iconState = IconState::MinimizedByPlayer;
  } else {
    FitWindowToPanel();
  }
  ReadAuxVolume();
  mediaControls_ = MediaControls::Attach(*this);
  return true;
}

void PlayerWindow::FitWindowToPanel(int) {
  shell.icon = resources::kAppIconId;
  if (!window_) return;
  window_->SetIcon(shell.icon);
  window_->ShowFramed(kPanelWidth, kPanelHeight);
  window_->Invalidate();
}

void PlayerWindow::RestoreWindow() {
  if (window_) window_->Restore();
  shell.iconState = IconState::Framed;
  FitWindowToPanel();
}

int PlayerWindow::StartTimer() {
  bool started = window_ && window_->SetTimer(kTickTimerId, static_cast<unsigned>(settings.timerInterval));
  if (started) {
    shell.timerId = kTickTimerId;
    return 0;
  }
  ShowMessage(MessageText(MsgTimerFailed));
  return -1;
}

void PlayerWindow::ExitPlayer() {
  FitWindowToPanel();
  RestoreMciEntries();
  SaveAuxMode();
  panel::GiveBackMutedLevel(*this);
  ReportSettingsFileProblems();  // [mci] not put back, the input choice or the level not kept
  if (window_) window_->EndModal(platform::ui::IDOK);
}

void PlayerWindow::DisplayPause(int) {
  // The display animations hand their pause here; the panel never waits.
}

void PlayerWindow::OnSysCommand(unsigned command, unsigned param) {
  SetArrowCursor();
  if (command == platform::ui::SC_CLOSE) ExitPlayer();
  if (command == platform::ui::SC_KEYMENU) OnKeyShortcut(param);
}

void PlayerWindow::OnKeyShortcut(unsigned param) {
  switch (static_cast<char>(param & 0xFF)) {
    case '<':
    case 'l': PressPrevious(); break;
    case '>':
    case 'r': PressNext(); break;
    case 'M':
    case 'm': PressMute(); break;
    case 'P':
    case 'p': PressPlay(); break;
    case 'S':
    case 's': PressStop(); break;
    case '[':
    case 'd': PressDiscDown(); break;
    case ']':
    case 'u': PressDiscUp(); break;
    default: break;
  }
}

bool PlayerWindow::OnQueryOpen() {
  shell.iconState = IconState::FrameAgainAtPaint;
  return true;
}

void PlayerWindow::OnCommand(int) {
  // Enter and Escape do not close the player.
}

void PlayerWindow::OnChar(unsigned) {
  // Typed characters are swallowed.
}

void PlayerWindow::OnDestroy() {
  StopWatchingModes();     // nothing is drawn any more
  mediaControls_.reset();  // the player leaves the bus before its devices close
  StopLookups();
  if (window_) window_->KillTimer(kTickTimerId);
  changer_.CloseAll();
  window_ = nullptr;
}

bool PlayerWindow::IsMinimized() const { return window_ && window_->IsMinimized(); }

void PlayerWindow::SetWaitCursor() {
  if (window_) window_->SetCursor(platform::ui::StandardCursor::Wait);
}

void PlayerWindow::SetArrowCursor() {
  if (window_) window_->SetCursor(platform::ui::StandardCursor::Arrow);
}

int PlayerWindow::ShowMessage(std::string_view text, bool okCancel) {
  return CurrentHost().MessageBox(
      text, okCancel ? platform::ui::MessageBoxButtons::OkCancel : platform::ui::MessageBoxButtons::Ok);
}

void PlayerWindow::Beep() { CurrentHost().Beep(); }

void PlayerWindow::Tell(std::string_view text) { ShowMessage(text); }

void PlayerWindow::TellCheckDisc() { ShowMessage(MessageText(MsgCheckDisc)); }

void PlayerWindow::ShowWaitCursor() {
  if (shell.iconState != IconState::MinimizedByPlayer) SetWaitCursor();
}

bool PlayerWindow::NamesFailedCommands() const { return RunModeOf(State()) == RunMode::Debug; }

}  // namespace tarvik
