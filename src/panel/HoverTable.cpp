#include "panel/HoverTable.h"

#include "panel/PressRectangles.h"

namespace tarvik::panel {
namespace {

struct HoverElement {
  int code;
  uint16_t labelCursor;
  PressArea area;
};

// In the order they are tested. The rocker halves and the three balance parts lie side by
// side, so each element's parts make one rectangle.
constexpr HoverElement kHoverElements[] = {
    {17, 243, {&PanelLayout::volumeRocker, {0, 0, 15, 30}}},   // VOLUME
    {18, 257, {&PanelLayout::balanceButton, {0, 0, 40, 15}}},  // BALANCE, over all its press parts
    {5, 246, {&PanelLayout::rewButton, {0, 0, 32, 22}}},       // REW 10
    {4, 245, {&PanelLayout::ffButton, {0, 0, 32, 22}}},        // FF 10
    {6, 247, {&PanelLayout::nextButton, {0, 0, 32, 22}}},      // TRACK UP
    {7, 248, {&PanelLayout::prevButton, {0, 0, 32, 22}}},      // TRACK DOWN
    {1, 239, {&PanelLayout::playButton, {0, 0, 39, 24}}},      // PLAY
    {2, 240, {&PanelLayout::stopButton, {0, 0, 22, 23}}},      // STOP
    {9, 250, {&PanelLayout::repeatButton, {0, 0, 31, 19}}},    // REPEAT
    {11, 252, {&PanelLayout::programButton, {0, 0, 31, 19}}},  // PROGRAM
    {10, 251, {&PanelLayout::shuffleButton, {0, 0, 31, 19}}},  // SHUFFLE
    {13, 253, {&PanelLayout::allDiscButton, {0, 0, 31, 19}}},  // ALLDISC
    {14, 241, {&PanelLayout::powerButton, {0, 0, 43, 18}}},    // POWER
    {21, 258, {&PanelLayout::cdInLamp, {0, 0, 17, 17}}},       // CD IN
    {22, 259, {&PanelLayout::auxInLamp, {0, 0, 17, 17}}},      // AUX IN
    {15, 254, {&PanelLayout::iconButton, {0, 0, 24, 19}}},     // ICON
    {8, 262, {&PanelLayout::ejectButton, {0, 0, 31, 19}}},     // EJECT
    {20, 242, {&PanelLayout::discRocker, {0, 0, 15, 30}}},     // DISC CHANGE
    {19, 256, {&PanelLayout::muteButton, {0, 0, 31, 19}}},     // MUTE
    {24, 255, {&PanelLayout::aboutMark, {0, 0, 10, 10}}},      // ABOUT
    {23, 261, {&PanelLayout::timeButton, {0, 0, 31, 19}}},     // TIME FMT.
};

// The ten track buttons, tested last, share one code and label.
constexpr int kTrackSelectCode = 16;
constexpr uint16_t kTrackSelectCursor = 260;

Rect TrackRow(const PanelLayout& layout) {
  Rect first = TrackButtonArea(layout, 0);
  Rect last = TrackButtonArea(layout, kTrackButtonCount - 1);
  return {first.left, first.top, last.right, last.bottom};
}

}  // namespace

int HoverCodeAt(const PanelLayout& layout, Point p) {
  int code = kNoElement;
  for (const HoverElement& element : kHoverElements)
    if (Contains(layout, element.area, p)) code = element.code;
  if (TrackRow(layout).Contains(p)) code = kTrackSelectCode;
  return code;
}

std::optional<uint16_t> LabelCursorOf(int code) {
  if (code == kTrackSelectCode) return kTrackSelectCursor;
  for (const HoverElement& element : kHoverElements)
    if (element.code == code) return element.labelCursor;
  return std::nullopt;
}

}  // namespace tarvik::panel
