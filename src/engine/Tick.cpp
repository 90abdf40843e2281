// SPDX-License-Identifier: GPL-3.0-or-later
// The timer tick: everything that happens without a click. It repeats the held buttons,
// takes the start-up inventory, follows the disc leaving and coming back, polls the
// position, refreshes the LCD and caption, and runs the sequencer.

#include "app/MediaControls.h"
#include "app/PlayerWindow.h"
#include "config/MessageTexts.h"
#include "config/SettingsFileProblems.h"
#include "titles/DiscTitles.h"

namespace tarvik {
namespace {

constexpr int kBlinkPhase = 0x1;
constexpr int kBlinkDrawn = 0x8000;
constexpr uint32_t kStartupSlotMask = 0xFF;  // the slot in startupDiscRequest's low byte

void RepeatHeldButtons(PlayerWindow& window) {
  PlayerState& state = State();
  ButtonFields& buttons = window.buttons;
  auto searchedWhileStill = [&] {
    // The next PLAY starts where the search left the position.
    if (window.changer().Transport() == TransportState::Stopped ||
        window.changer().Transport() == TransportState::Paused)
      window.engine.playFromPosition = true;
  };
  if (buttons.rewHeld) {
    window.SearchBackStep();
    searchedWhileStill();
  }
  if (buttons.ffHeld) {
    window.SearchForwardStep();
    searchedWhileStill();
  }
  if (buttons.volumeEnabled && state.volumeState == VolumeNormal) {
    if (buttons.volUpHeld) window.VolumeStep(+1);
    if (buttons.volDownHeld) window.VolumeStep(-1);
  }
  if (buttons.balanceEnabled && state.volumeState == VolumeNormal) {
    if (buttons.balanceLeftHeld) window.BalanceStep(-1);
    if (buttons.balanceRightHeld) window.BalanceStep(+1);
  }
}

// While a track number is typed, the Play button blinks to ask for PLAY.
void BlinkPlayButton(PlayerWindow& window) {
  PlayerState& state = State();
  if (window.engine.trackEntryState != TrackEntryState::None) {
    state.playBlink ^= kBlinkPhase;
    window.DrawBitmapAt(window.layout.playButton,
                        (state.playBlink & kBlinkPhase) ? bitmap::kPlayUp : bitmap::kPlayBlink);
    state.playBlink |= kBlinkDrawn;
  } else if (state.playBlink & kBlinkDrawn) {
    window.DrawBitmapAt(window.layout.playButton, bitmap::kPlayUp);
    state.playBlink = 0;
  }
}

bool CurrentDriveFailed(const Changer& changer) { return changer.FailureTold(changer.CurrentDisc()); }

// "/play" named a drive with no disc in it: there is nothing to play out of sight, so the
// panel comes up, as at a start without the option.
void ShowPanelUnlessTheStartupDriveHoldsADisc(PlayerWindow& window) {
  PlayerState& state = State();
  if (state.startupDiscRequest == 0) return;
  int slot = static_cast<int>(state.startupDiscRequest & kStartupSlotMask);
  if (slot < window.changer().DriveCount() && window.changer().IsOpen(slot) &&
      window.changer().ReadMediaPresent(slot) == 0)
    return;
  state.startupDiscRequest = 0;
  window.RestoreWindow();
}

// The first tick (and every second tick while no slot holds a disc) takes the inventory.
void TakeStartupInventory(PlayerWindow& window) {
  PlayerState& state = State();
  if (window.window()) window.window()->KillTimer(window.shell.timerId);
  if (window.shell.iconState != IconState::MinimizedByPlayer) window.SetWaitCursor();
  window.RefreshIndicators();
  window.shell.startupPending = false;
  window.changer().TakeInventory();
  window.engine.changerPresent = window.changer().DriveCount() >= 2;
  window.SetArrowCursor();
  if (window.changer().OpenDeviceCount() == 0) {
    window.ShowMessage(window.MessageText(MsgNoDiscOrDriver));
    window.ExitPlayer();
    return;
  }
  if (window.StartTimer() != 0) {
    window.ExitPlayer();
    return;
  }
  ShowPanelUnlessTheStartupDriveHoldsADisc(window);
  if (window.changer().DiscsPresent() != 0) {
    window.engine.lcdCovered = false;
    window.SetWaitCursor();
    window.changer().SelectDisc(window.changer().CurrentDisc());
    window.SetArrowCursor();
    window.LcdWipeIn();
    window.RefreshIndicators();
    if (window.changer().Transport() != TransportState::NotReady) state.playCount = window.BuildDiscOrder();
    if (!window.IsMinimized()) window.FitWindowToPanel(0);
  } else {
    window.engine.lcdCovered = true;
    if (CurrentDriveFailed(window.changer())) {
      // The drive was told to have failed: its No Cd face, with its number, not the request
      // for a disc that the drive could not read.
      window.DrawBitmapAt(window.layout.lcd, bitmap::kNoCdFace);
      window.ShowLcd(0);
    } else {
      window.DrawBitmapAt(window.layout.lcd, bitmap::kNoDiscNotice);
    }
  }
}

// The current disc stopped being ready: cover the LCD with the No Cd face and wait.
void CoverForDiscGone(PlayerWindow& window) {
  window.engine.lcdCovered = true;
  window.EnableControls(0);
  window.LcdWipeOut(WipeKind::ToNotice);
  window.ModeReset();
  window.changer().ReloadDisc(window.changer().CurrentDisc());
  window.RefreshIndicators();
  window.DrawBitmapAt(window.layout.lcd, bitmap::kNoCdFace);
  window.ShowLcd(0);
  window.engine.trackEntryState = TrackEntryState::None;
  window.UpdateCaption();
}

// A disc is ready again under the covered LCD: back to TransportState::Stopped at the first entry.
void UncoverForDiscBack(PlayerWindow& window) {
  PlayerState& state = State();
  window.EnableControls(0);
  int remembered = window.changer().CurrentDisc();
  window.changer().RecountDiscs();
  window.EnableControls(window.changer().DiscsPresent() > 0 ? 1 : 0);
  window.engine.lcdCovered = false;
  window.LcdWipeIn();
  window.changer().ReadMode();
  // A program confirmed while the LCD was covered (its drive lost the disc while the editor
  // was open, and OK went on to a disc the program plays) is kept; any other mode starts over.
  if (state.modes.Program() == ProgramMode::Off) window.ModeReset();
  window.RefreshIndicators();
  window.engine.trackEntryState = TrackEntryState::None;
  window.changer().ReloadDisc(window.changer().CurrentDisc());
  window.StopPlay();
  window.changer().PointAt(remembered);
  window.SelectEntry(state.playIndex, 0);
  if (window.window()) window.window()->Invalidate();
}

void NormalTick(PlayerWindow& window) {
  PlayerState& state = State();
  if (window.engine.trackEntryState == TrackEntryState::None) window.EnableControls(1);
  window.UpdateCaption();
  bool moving = window.changer().Transport() != TransportState::Stopped &&
                window.changer().Transport() != TransportState::Paused &&
                window.changer().Transport() != TransportState::NotReady;
  if (moving && !window.changer().Busy()) window.RefreshPosition();
  window.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  if (state.startupDiscRequest != 0) {
    // "/play" named a drive: play its slot as if its first track had been typed.
    window.engine.trackEntryState = TrackEntryState::OneDigit;
    window.engine.enteredTrack = static_cast<int>(state.startupDiscRequest);
    window.PressPlay();
  }
  window.RunSequencer();
}

}  // namespace

void PlayerWindow::OnTimer(unsigned) {
  PlayerState& state = State();
  // The desktop hears of what the last tick and the clicks since then changed.
  if (mediaControls_) mediaControls_->OnTick();
  TitlesOfCurrentDisc(changer_);  // takes a lookup's answer when it has come
  PlayOpenedImageWhenReady();
  RepeatHeldButtons(*this);
  BlinkPlayButton(*this);
  ReportSettingsFileProblems();  // a volume that could not be kept, from a click or the desktop

  if (state.playIndex == -1 && state.modes.Program() == ProgramMode::Idle) {
    // A program was just loaded: show its first entry.
    state.playIndex = 0;
    SelectEntry(0, 1);
    return;
  }
  if (shell.startupPending) {
    TakeStartupInventory(*this);
    return;
  }
  if (changer_.DiscsPresent() == 0) {
    EnableControls(0);
    shell.startupPending = true;  // the next tick takes the inventory again
    return;
  }
  changer_.AdmitLateDiscs();
  if (changer_.CurrentDisc() < 0 || changer_.CurrentDisc() >= kSlotCount ||
      !changer_.IsOpen(changer_.CurrentDisc())) {
    UpdateCaption();  // a disc change may have come to an empty drive: the caption says so
    return;
  }

  changer_.ReadMode();
  if (changer_.Transport() == TransportState::NotReady) {
    if (!engine.lcdCovered && state.modes.Program() == ProgramMode::Off) {
      CoverForDiscGone(*this);
      return;
    }
    if (engine.lcdCovered) {
      LcdWipeOut(WipeKind::NoticeOnly);
      UpdateCaption();  // the LCD was already covered (a disc change, an eject): name the disc
      return;
    }
    // A loaded program may be between two discs: the tick goes on.
  } else if (engine.lcdCovered) {
    UncoverForDiscBack(*this);
    return;
  }
  NormalTick(*this);
}

}  // namespace tarvik
