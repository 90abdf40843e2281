// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A framework window shown as a top-level toolkit window. Its client area shows the backing
// picture, enlarged by the zoom; input, timers, the window manager's close requests and map
// changes become the owner's WindowEvents. The owner sees every coordinate at 1x: client
// points in picture pixels, and the window's place on the screen in steps of the zoom.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Host.h"
#include "platform/ui/fltk/BackingPicture.h"
#include "platform/ui/fltk/FltkKeys.h"
#include "platform/ui/fltk/FltkTimers.h"
#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui {

class FltkWindow final : public Window {
 public:
  FltkWindow(WindowEvents& events, const WindowOptions& options, bool modalToOthers, int zoom = 1);
  ~FltkWindow() override;

  void SetCaption(std::string_view text) override;
  std::string Caption() const override { return caption_; }
  void SetIcon(uint16_t iconId) override;
  bool SetTimer(unsigned timerId, unsigned periodMs) override;
  void KillTimer(unsigned timerId) override { timers_.Kill(timerId); }
  bool DrawBitmap(int x, int y, const BitmapResource& bitmap) override;
  void DrawIcon(int x, int y, uint16_t iconId) override;
  void Invalidate() override { RequestPaint(); }
  void ShowFramed(int clientWidth, int clientHeight) override;
  void Minimize() override;
  void Restore() override;
  void BringToFront() override;
  bool IsMinimized() const override;
  bool IsActive() const override { return active_; }
  int ClientWidth() const override { return picture_.Width(); }
  int ClientHeight() const override { return picture_.Height(); }
  int CaptionHeight() const override;
  int BorderWidth() const override;
  Rect WindowRect() const override;
  void MoveWindow(const Rect& screenRect) override;
  void SetCursor(StandardCursor cursor) override;
  void SetCursor(uint16_t cursorId) override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override;
  void EndModal(int result) override;

  // The frame's rectangle in screen pixels; empty while the window is not shown.
  Rect ScreenFrame() const { return ScreenWindowRect(); }

  // For the host's modal run.
  void ShowUnlessShown();
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  void Close();  // takes the window off the screen

 private:
  class Surface;
  friend class Surface;

  int Handle(int event);
  void OnMapped(bool mapped);
  void OnCloseRequest();
  void OnDestroyedElsewhere();
  void DrawPicture();
  // Keys and drops (FltkWindowInput.cpp).
  int HandleKey();
  int HandleKeyUp();
  void LetGoOfKeys();
  int HandleDrop(int event);
  bool InputBelongsToOtherWindow() const;
  static void DeliverDrop(void* self);
  void HandlePush();
  void HandleRelease();
  bool NotePointer();  // keeps the pointer's place on the screen; true when it moved
  Point EventPoint() const;
  Rect ScreenWindowRect() const;  // the frame's rectangle in screen pixels
  void Present();                 // shows it, minimised when it is to be
  void RequestPaint();
  static void DeliverPaint(void* self);
  // The display connection was lost: no call may reach Xlib again, which would spin for good
  // trying to flush into the dead connection.
  static bool DisplayGone();

  WindowEvents& events_;
  std::unique_ptr<Surface> surface_;
  BackingPicture picture_;
  FltkTimers timers_;
  std::unique_ptr<x11::StructureWatch> structureWatch_;
  std::string caption_;
  bool minimized_ = false;  // by us or the window manager, until the window is mapped again
  bool active_ = false;
  HeldKeys heldKeys_;
  bool dropPending_ = false;  // a drop was released here; its text comes with the paste
  Point dropPoint_;
  std::vector<std::string> droppedItems_;
  bool customCursor_ = false;             // a cursor other than the arrow is shown
  std::optional<Point> pointerOnScreen_;  // at the last pointer event
  bool paintPending_ = false;
  bool paintScheduled_ = false;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace platform::ui
