// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <vector>

#include "platform/ui/fltk/FltkImages.h"
#include "platform/ui/fltk/FltkShutdown.h"
#include "platform/ui/fltk/FltkTaskBar.h"
#include "platform/ui/fltk/FltkX11.h"

namespace platform::ui {
namespace {

// Mouse-message flags, as the player's handlers read them.
constexpr unsigned kLeftButtonFlag = 0x0001;
constexpr unsigned kRightButtonFlag = 0x0002;
constexpr unsigned kShiftFlag = 0x0004;
constexpr unsigned kControlFlag = 0x0008;
constexpr unsigned kMiddleButtonFlag = 0x0010;

unsigned MouseFlags() {
  int state = Fl::event_state();
  unsigned flags = 0;
  if (state & FL_BUTTON1) flags |= kLeftButtonFlag;
  if (state & FL_BUTTON3) flags |= kRightButtonFlag;
  if (state & FL_BUTTON2) flags |= kMiddleButtonFlag;
  if (state & FL_SHIFT) flags |= kShiftFlag;
  if (state & FL_CTRL) flags |= kControlFlag;
  return flags;
}

}  // namespace

class FltkWindow::Surface final : public Fl_Window {
 public:
  Surface(FltkWindow& owner, int x, int y, int w, int h) : Fl_Window(x, y, w, h), owner_(owner) {
    end();
    box(FL_NO_BOX);     // draw() covers the whole client area with the picture
    force_position(1);  // it opens where the program says, not where the window manager likes
    // The window manager's close requests (and an Escape the toolkit would close us on)
    // come here instead of hiding the window.
    callback([](Fl_Widget*, void* window) { static_cast<FltkWindow*>(window)->OnCloseRequest(); }, &owner);
  }

  void draw() override { owner_.DrawPicture(); }

  int handle(int event) override {
    if (event == FL_SHOW || event == FL_HIDE) {
      int handled = Fl_Window::handle(event);
      owner_.OnMapped(event == FL_SHOW);
      return handled;
    }
    return owner_.Handle(event) ? 1 : Fl_Window::handle(event);
  }

 private:
  FltkWindow& owner_;
};

FltkWindow::FltkWindow(WindowEvents& events, const WindowOptions& options, bool modalToOthers, int zoom)
    : events_(events), timers_([this](unsigned id) {
        if (!ended_) events_.OnTimer(id);
      }) {
  picture_.SetZoom(zoom);
  picture_.Resize(options.clientWidth, options.clientHeight);
  Rect screen = picture_.ToScreen({0, 0, picture_.Width(), picture_.Height()});
  surface_ = std::make_unique<Surface>(*this, options.x, options.y, std::max(1, screen.Width()),
                                       std::max(1, screen.Height()));
  surface_->size_range(surface_->w(), surface_->h(), surface_->w(), surface_->h());
  if (modalToOthers) surface_->set_modal();
  structureWatch_ = std::make_unique<x11::StructureWatch>(
      *surface_, [this] { OnMapped(true); }, [this] { OnDestroyedElsewhere(); },
      [this](const std::string& path) {
        if (!ended_) events_.OnOpenFile(path);
      });
  SetCaption(options.caption);
  // Shown minimised when it first appears; without a window manager nobody could restore it.
  minimized_ = options.startMinimized && x11::WindowManagerRunning();
}

FltkWindow::~FltkWindow() {
  structureWatch_.reset();
  Fl::remove_timeout(DeliverPaint, this);
  Fl::remove_timeout(DeliverDrop, this);
  timers_.KillAll();
  Close();
  // Taking the window down would talk to a display that is gone, and Xlib then spins for good
  // flushing into the dead connection; the process is about to end anyway.
  if (DisplayGone()) (void)surface_.release();
}

void FltkWindow::SetCaption(std::string_view text) {
  if (DisplayGone()) return;
  // The tick sets the caption five times a second; it changes about once.
  if (text == caption_ && surface_->label()) return;
  caption_ = std::string(text);
  surface_->copy_label(caption_.c_str());
}

void FltkWindow::SetIcon(uint16_t iconId) {
  if (!DisplayGone()) ApplyIcon(*surface_, iconId);
}

bool FltkWindow::SetTimer(unsigned timerId, unsigned periodMs) {
  timers_.Set(timerId, periodMs);
  return true;
}

bool FltkWindow::DrawBitmap(int x, int y, const BitmapResource& bitmap) {
  if (DisplayGone()) return false;
  if (!surface_->shown() || minimized_) return false;
  Rect changed = picture_.CopyBitmap(x, y, bitmap);
  if (changed.Width() > 0) {
    Rect screen = picture_.ToScreen(changed);
    // The damage is shown when the handler returns to the event loop: one flush for all the
    // draws of a tick instead of a round trip to the X server for each of them.
    surface_->damage(FL_DAMAGE_USER1, screen.left, screen.top, screen.Width(), screen.Height());
  }
  return true;
}

void FltkWindow::DrawIcon(int, int, uint16_t) {
  // The minimised window is the window manager's icon, drawn from the icon SetIcon gave it.
}

void FltkWindow::ShowFramed(int clientWidth, int clientHeight) {
  if (DisplayGone()) return;
  if (clientWidth != picture_.Width() || clientHeight != picture_.Height())
    picture_.Resize(clientWidth, clientHeight);
  Rect screen = picture_.ToScreen({0, 0, picture_.Width(), picture_.Height()});
  surface_->size_range(screen.Width(), screen.Height(), screen.Width(), screen.Height());
  surface_->size(screen.Width(), screen.Height());
  Present();
}

void FltkWindow::ShowUnlessShown() {
  if (!surface_->shown()) Present();
}

void FltkWindow::Present() {
  if (DisplayGone()) return;
  if (!surface_->shown()) {
    // The class is the window manager's to read when it takes the window on: a task bar
    // groups it and a second start finds it by that class.
    x11::MapAtomically([this] {
      if (minimized_) {
        surface_->iconize();  // appears as the window manager's icon
      } else {
        surface_->show();
      }
      x11::SetWindowClass(*surface_, surface_->xclass());
    });
    RequestPaint();
  } else if (!minimized_) {
    surface_->show();  // brings it to the top; a minimised window stays minimised
  }
}

void FltkWindow::Minimize() {
  if (DisplayGone()) return;
  if (!x11::WindowManagerRunning()) {
    // Nobody could give the window back: it stays (or comes) on the screen.
    ShowUnlessShown();
    return;
  }
  ReleaseCapture();
  minimized_ = true;
  if (!surface_->shown()) {
    Present();  // its first appearance, as the window manager's icon
    return;
  }
  surface_->iconize();
}

void FltkWindow::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  Present();  // show() maps the iconified window again and raises it
  RequestPaint();
}

void FltkWindow::BringToFront() {
  if (DisplayGone()) return;
  if (!surface_->shown()) {
    minimized_ = false;
    Present();
    return;
  }
  // A minimised window is mapped again by the window manager, and OnMapped asks the owner.
  x11::ActivateWindow(*surface_);
}

bool FltkWindow::IsMinimized() const { return minimized_; }

int FltkWindow::CaptionHeight() const { return DisplayGone() ? 0 : x11::ReadFrameExtents(*surface_).top; }
int FltkWindow::BorderWidth() const { return DisplayGone() ? 0 : x11::ReadFrameExtents(*surface_).left; }

bool FltkWindow::DisplayGone() { return shutdown::DisplayLost(); }

Rect FltkWindow::ScreenWindowRect() const {
  if (DisplayGone()) return {};
  if (!surface_->shown()) return {};
  x11::FrameExtents frame = x11::ReadFrameExtents(*surface_);
  return {surface_->x() - frame.left, surface_->y() - frame.top, surface_->x() + surface_->w() + frame.right,
          surface_->y() + surface_->h() + frame.bottom};
}

Rect FltkWindow::WindowRect() const {
  Rect screen = ScreenWindowRect();
  if (screen.right == 0 && screen.bottom == 0) return {};
  Point topLeft = picture_.ToPicture({screen.left, screen.top});
  Point bottomRight = picture_.ToPicture({screen.right, screen.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void FltkWindow::MoveWindow(const Rect& rect) {
  if (DisplayGone()) return;
  // Only the place changes: the client area keeps the size of the panel. The owner moves the
  // window by panel pixels from where WindowRect said it was, so the move is that step
  // enlarged, from where it really is: a dragged window keeps up with the pointer.
  Rect now = WindowRect();
  Rect screen = ScreenWindowRect();
  int dx = (rect.left - now.left) * picture_.Zoom();
  int dy = (rect.top - now.top) * picture_.Zoom();
  x11::FrameExtents frame = x11::ReadFrameExtents(*surface_);
  surface_->position(screen.left + dx + frame.left, screen.top + dy + frame.top);
  RequestPaint();
}

void FltkWindow::SetCursor(StandardCursor cursor) {
  if (DisplayGone()) return;
  surface_->cursor(cursor == StandardCursor::Wait ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
  customCursor_ = cursor != StandardCursor::Arrow;
  Fl::flush();
}

void FltkWindow::SetCursor(uint16_t cursorId) {
  if (DisplayGone()) return;
  if (!ShowResourceCursor(*surface_, cursorId, picture_.Zoom())) {
    SetCursor(StandardCursor::Arrow);
    return;
  }
  customCursor_ = true;
  Fl::flush();
}

void FltkWindow::SetCapture() {
  if (DisplayGone()) return;
  if (surface_->shown()) Fl::grab(surface_.get());
}

void FltkWindow::ReleaseCapture() {
  if (DisplayGone()) return;
  if (HasCapture()) Fl::grab(nullptr);
}

bool FltkWindow::HasCapture() const { return Fl::grab() == surface_.get(); }

void FltkWindow::EndModal(int result) {
  ended_ = true;
  result_ = result;
  ReleaseCapture();
}

void FltkWindow::Close() {
  if (DisplayGone()) return;
  ReleaseCapture();
  if (surface_->shown()) surface_->hide();
}

void FltkWindow::RequestPaint() {
  paintPending_ = true;
  if (paintScheduled_) return;
  paintScheduled_ = true;
  Fl::add_timeout(0.0, DeliverPaint, this);  // from the loop, once the current handler is done
}

void FltkWindow::DeliverPaint(void* data) {
  auto* self = static_cast<FltkWindow*>(data);
  self->paintScheduled_ = false;
  // A minimised window keeps its paint until it is restored.
  if (self->ended_ || !self->paintPending_ || self->minimized_ || !self->surface_->shown()) return;
  self->paintPending_ = false;
  self->events_.OnPaint();
}

void FltkWindow::DrawPicture() {
  int x = 0, y = 0, w = 0, h = 0;
  fl_clip_box(0, 0, surface_->w(), surface_->h(), x, y, w, h);
  std::vector<uint8_t> rgb;
  Rect covered = picture_.ScreenPixels({x, y, x + w, y + h}, rgb);
  if (covered.Width() > 0) {
    fl_draw_image(rgb.data(), covered.left, covered.top, covered.Width(), covered.Height(),
                  BackingPicture::kBytesPerPixel);
  }
}

void FltkWindow::OnMapped(bool mapped) {
  if (!mapped) {
    // Unmapped while it still exists: the window manager minimised it.
    if (surface_->shown() && !ended_) minimized_ = true;
    return;
  }
  if (!minimized_) return;
  minimized_ = false;
  if (ended_) return;
  if (!events_.OnQueryOpen()) {
    Minimize();
    return;
  }
  RequestPaint();
}

void FltkWindow::OnCloseRequest() {
  if (ended_) return;
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
    events_.OnCommand(IDCANCEL);
    return;
  }
  events_.OnSysCommand(SC_CLOSE, 0);
}

void FltkWindow::OnDestroyedElsewhere() {
  // Another program took the window away: as good as a close request. Should the owner
  // stay, the window comes back (taking down a dead window only draws an ignored error).
  if (ended_) return;
  events_.OnSysCommand(SC_CLOSE, 0);
  if (ended_) return;
  surface_->hide();
  minimized_ = false;
  Present();
}

bool FltkWindow::InputBelongsToOtherWindow() const {
  const Fl_Window* modal = Fl::modal();
  return modal && modal != surface_.get();
}

Point FltkWindow::EventPoint() const {
  // Measured from where the window is going, not from where the server last had it: while the
  // panel is dragged, a move we asked for may not have reached the server when the next
  // pointer event left it, and a point taken from that event would move the window twice.
  return picture_.ToPicture({Fl::event_x_root() - surface_->x(), Fl::event_y_root() - surface_->y()});
}

int FltkWindow::Handle(int event) {
  switch (event) {
    case FL_FOCUS: active_ = true; return 1;
    case FL_UNFOCUS:
      active_ = false;
      LetGoOfKeys();
      return 1;
    case FL_ENTER:
    case FL_LEAVE: return 1;  // so that moves over the window arrive
    default: break;
  }
  if (ended_) return 0;
  switch (event) {
    case FL_PUSH: HandlePush(); return 1;
    case FL_RELEASE: HandleRelease(); return 1;
    case FL_MOVE:
    case FL_DRAG: {
      // The desktop puts the window's own arrow back whenever the pointer moves over it,
      // unless the mouse is captured. The toolkit follows every release with a move, also
      // when the pointer stayed where it was: that one moves nothing.
      bool moved = NotePointer();
      if (moved && customCursor_ && !HasCapture()) SetCursor(StandardCursor::Arrow);
      events_.OnMouseMove(MouseFlags(), EventPoint());
      return 1;
    }
    case FL_KEYBOARD:
    case FL_SHORTCUT: return HandleKey();
    case FL_KEYUP: return HandleKeyUp();
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
    case FL_PASTE: return HandleDrop(event);
    default: return 0;
  }
}

bool FltkWindow::NotePointer() {
  Point root{Fl::event_x_root(), Fl::event_y_root()};
  bool moved = pointerOnScreen_ != root;
  pointerOnScreen_ = root;
  return moved;
}

void FltkWindow::HandlePush() {
  NotePointer();
  Point p = EventPoint();
  switch (Fl::event_button()) {
    case FL_LEFT_MOUSE:
      if (Fl::event_clicks() > 0) {
        // The second press of a pair; a third one starts a new pair.
        Fl::event_clicks(-1);
        events_.OnLeftButtonDoubleClick(MouseFlags(), p);
      } else {
        events_.OnLeftButtonDown(MouseFlags(), p);
      }
      break;
    case FL_RIGHT_MOUSE: events_.OnRightButtonDown(MouseFlags(), p); break;
    default: break;
  }
}

void FltkWindow::HandleRelease() {
  NotePointer();
  Point p = EventPoint();
  switch (Fl::event_button()) {
    case FL_LEFT_MOUSE: events_.OnLeftButtonUp(MouseFlags(), p); break;
    case FL_RIGHT_MOUSE: events_.OnRightButtonUp(MouseFlags(), p); break;
    default: break;
  }
}

}  // namespace platform::ui
