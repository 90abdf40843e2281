// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's one window: a front panel of 325 x 146 pixels painted from bitmaps, whose
// operations are spread over the subsystem folders (the tick in engine/, the LCD, buttons
// and volume in panel/, painting and the shell in app/). The changer it is handed (owned by
// the app) reaches the drives; the window is its view.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/PanelLayout.h"
#include "device/Changer.h"
#include "engine/PlayerState.h"
#include "platform/ui/Window.h"
#include "resources/ResourceIds.h"

namespace tarvik {

inline constexpr unsigned kTickTimerId = 1;

// LCD parts for ShowLcd: a small bit set, or the whole value LcdDashes.
enum LcdParts : int {
  LcdSeconds = 1,
  LcdMinutes = 2,
  LcdTrack = 4,
  LcdDashes = 8,
};

// How the LCD is covered (LcdWipeOut).
enum class WipeKind : int {
  ToNotice = 0,      // wiped, then the notice of the disc's state
  ChangingDisc = 1,  // wiped, then the loading screen until the new disc is read
  NoticeOnly = 2,    // the notice stays: redrawn without the wipe
};

// How the window stands towards the task bar.
enum class IconState : int {
  Framed = -1,            // shown with its frame
  FrameAgainAtPaint = 0,  // just restored: the next paint puts the frame back
  MinimizedByPlayer = 1,  // ICON minimised it
};

// Fields of the window itself.
struct ShellFields {
  uint16_t icon = 0;  // icon resource shown in the caption and while minimised
  unsigned timerId = 0;
  IconState iconState = IconState::Framed;
  bool startupPending = false;  // set until the first tick has taken the inventory
};

// Settings of [Config].
struct Settings {
  int timerInterval = 200;
  int totalDspTime = 10000;
  int skipTime = 10;
  int skipWaitTime = 16384;
  bool auxInSelected = false;  // the auxiliary input, else the CD input
  // The input AuxMode keeps: the one last chosen, which stays chosen for the next run while
  // this one falls back to the CD input on a machine that lacks the other.
  bool auxInKept = false;
};

// The engine's per-window fields.
struct EngineFields {
  TrackEntryState trackEntryState = TrackEntryState::None;
  int enteredTrack = 0;
  int startDelay = 0;
  SkipRequest skipRequest = SkipRequest::None;
  bool resumeRequest = false;
  bool playFromPosition = false;
  bool indexAdvanced = false;
  int lastStartedTrack = 255;
  int lastStartedDisc = 255;
  bool lcdCovered = false;
  bool changerPresent = false;
};

// Held and enable flags of the panel's buttons, and the pointer's state. The lamps of the play
// modes are drawn from the modes themselves (PlayerState::modes).
struct ButtonFields {
  bool volUpHeld = false, volDownHeld = false;
  bool balanceLeftHeld = false, balanceCentreHeld = false, balanceRightHeld = false;
  bool rewHeld = false, ffHeld = false, nextHeld = false, prevHeld = false, playHeld = false,
       stopHeld = false;
  bool powerHeld = false, cdInHeld = false, auxInHeld = false, iconHeld = false, ejectHeld = false;
  bool repeatHeld = false, programHeld = false, shuffleHeld = false, allDiscHeld = false;
  bool discUpHeld = false, discDownHeld = false;
  std::array<bool, kTrackButtonCount> trackHeld{};
  bool muteHeld = false, aboutHeld = false, timeHeld = false;

  bool volumeEnabled = false, balanceEnabled = false, rewEnabled = false, ffEnabled = false;
  bool nextEnabled = false, prevEnabled = false, playEnabled = false, stopEnabled = false;
  bool powerEnabled = false, cdInEnabled = false, auxInEnabled = false, ejectEnabled = false;

  bool totalTimeMode = false;  // TOTAL TIME, else SINGLE TIME

  bool dragging = false;
  Point dragAnchor;
  int hoverCode = 0;
  bool labelCursorShown = false;
  // Where the pointer was at the last mouse message: the desktop sends a move after every
  // release, also when the pointer stayed put, and such a move is no movement.
  std::optional<Point> pointer;
  unsigned heldKey = 0;  // the key holding a button down, 0 for none
};

class MediaControls;

class PlayerWindow : public platform::ui::WindowEvents, private ChangerView, private PlayModesWatcher {
 public:
  explicit PlayerWindow(Changer& changer);
  ~PlayerWindow() override;
  PlayerWindow(const PlayerWindow&) = delete;
  PlayerWindow& operator=(const PlayerWindow&) = delete;

  // Runs the window modally (creates it, runs it until ExitPlayer, destroys it).
  int DoModal();
  platform::ui::Window* window() const { return window_; }
  Changer& changer() const { return changer_; }

  // --- Shell (app/) ---
  void FitWindowToPanel(int unused = 0);
  void RestoreWindow();  // the minimised window opens again with its frame
  int StartTimer();
  void ExitPlayer();
  void DisplayPause(int duration);
  void OnKeyShortcut(unsigned param);
  int DrawBitmapAt(int x, int y, uint16_t bitmapId);
  int DrawBitmapAt(Point p, uint16_t bitmapId) { return DrawBitmapAt(p.x, p.y, bitmapId); }
  bool IsMinimized() const;
  void SetWaitCursor();
  void SetArrowCursor();
  // A message box with the application title, the exclamation icon and OK (or OK and Cancel).
  int ShowMessage(std::string_view text, bool okCancel = false);
  void Beep() override;
  std::string_view MessageText(int n) const;

  // --- Configuration (config/) ---
  void LoadSettings();
  void SaveAuxMode();

  // --- The changer's readings, as the engine shows them (engine/) ---
  // The drive's position into the position shown; -1 (not ready) when it cannot tell.
  int RefreshPosition();
  // The device to the position shown.
  int SeekToPosition();
  // The track's length into the length shown (0:00 when it cannot be measured).
  void MeasureTrack(unsigned track);
  // Plays the track from that time to its end (or for the run mode's few seconds); a track
  // the disc lacks sets the time shown to 0:00. The changer's answer.
  int PlayTrackFrom(unsigned track, device::MsfTime from);
  void Pause();
  void EjectOrLoad();
  // The next or previous disc, and the drive asked where it is once it has settled.
  DeviceResult ChangeDisc(int direction);
  // The image goes into the current drive: door opened, [Drives] line written, and the door
  // closed when closeDoor says so. 0 when it went in.
  int PutImageInDrive(const std::string& path, bool closeDoor);

  // --- Engine (engine/) ---
  bool EnableControls(bool on);
  void ModeReset();
  void EndProgramPlay();     // program play off, its list no longer waiting for the tick
  void PauseRunningModes();  // Stop and Pause: a running program or shuffle becomes idle
  void RunSequencer();
  void PlayPause();
  void StopPlay();
  void PressPlay();
  void PressStop();
  void PressNext();
  void PressPrevious();
  void PressMute();
  void PressDiscUp();
  void PressDiscDown();
  void PressEject();
  int BuildDiscOrder();  // of the current disc
  int BuildDiscOrder(int slot);
  int BuildAllDiscsOrder();
  int ShuffleList(int n);
  int BuildShuffledDisc();
  int BuildShuffledAllDiscs();
  void SelectEntry(int index, int quiet);
  int EnterDigit(int buttonIndex);
  void SkipNext();
  void SkipPrevious();
  void SearchForwardStep();
  void SearchBackStep();
  // Moves the position in the current track to that second, as a search that ends there.
  void SearchTo(int seconds);

  // --- Panel (panel/) ---
  void ShowLcd(int parts);
  void ShowLcdValues(int parts, unsigned track, unsigned minutes, unsigned seconds);
  void RefreshIndicators();
  void DrawVolumeMeter(unsigned volume, unsigned balance);
  void LcdWipeIn();
  void LcdWipeOut(WipeKind kind);
  void UpdateCaption();
  void OpenImageFile();
  // An image named on the command line (or passed on by a second start): into the current
  // drive as Ctrl+O puts it, and played once the drive has read it.
  void OpenImageAndPlay(const std::string& path);
  void PlayOpenedImageWhenReady();  // from the tick
  void LetGoOfKey();
  void HitTestHover(Point p);
  void ShowLabelCursor(int code);
  uint32_t ReadAuxVolume();
  void SendVolume(unsigned balance);
  int SendVolumeWord(uint32_t word);
  void VolumeStep(int direction);
  void BalanceStep(int direction);

  // --- Window messages ---
  void OnCreate(platform::ui::Window& window) override;
  bool OnInitDialog() override;
  void OnPaint() override;
  void OnTimer(unsigned timerId) override;
  void OnLeftButtonDown(unsigned flags, Point p) override;
  void OnLeftButtonUp(unsigned flags, Point p) override;
  void OnLeftButtonDoubleClick(unsigned flags, Point p) override;
  void OnMouseMove(unsigned flags, Point p) override;
  void OnRightButtonDown(unsigned flags, Point p) override;
  void OnRightButtonUp(unsigned flags, Point p) override;
  void OnSysCommand(unsigned command, unsigned param) override;
  bool OnQueryOpen() override;
  void OnCommand(int id) override;
  void OnChar(unsigned character) override;
  void OnKeyDown(const platform::ui::KeyMessage& key) override;
  void OnKeyUp(const platform::ui::KeyMessage& key) override;
  void OnDropFiles(Point p, const std::vector<std::string>& items) override;
  void OnOpenFile(const std::string& path) override;
  void OnDestroy() override;

  ShellFields shell;
  Settings settings;
  EngineFields engine;
  ButtonFields buttons;
  PanelLayout layout;

 private:
  // A play mode's lamp went on or off: it is drawn again (panel/ModeLamps.cpp). The window
  // watches the modes from its creation to its destruction.
  void PlayModeChanged(PlayMode mode) override;
  void StopWatchingModes();

  // What the changer tells its view.
  void Tell(std::string_view text) override;
  void TellCheckDisc() override;
  void ShowWaitCursor() override;
  bool NamesFailedCommands() const override;
  void DiscStartRead(unsigned track, device::MsfTime time, device::MsfTime trackLength) override;
  void DiscTracksCounted() override;
  void DiscElapsedRead(device::MsfTime elapsed) override;

  Changer& changer_;
  platform::ui::Window* window_ = nullptr;
  // The desktop's media controls, while the session bus is there.
  std::unique_ptr<MediaControls> mediaControls_;
  std::string openedImage_;       // waits for the first inventory
  bool playOpenedImage_ = false;  // PLAY once the drive has read the opened image
};

}  // namespace tarvik
