#include "panel/HoverTable.h"

#include "panel/PressRectangles.h"
#include "resources/ResourceIds.h"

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
    {17, cursor::kVolume, {&PanelLayout::volumeRocker, {0, 0, 15, 30}}},  // VOLUME
    {18,
     cursor::kBalance,
     {&PanelLayout::balanceButton, {0, 0, 40, 15}}},                      // BALANCE, over all its press parts
    {5, cursor::kRew, {&PanelLayout::rewButton, {0, 0, 32, 22}}},         // REW 10
    {4, cursor::kFf, {&PanelLayout::ffButton, {0, 0, 32, 22}}},           // FF 10
    {6, cursor::kTrackUp, {&PanelLayout::nextButton, {0, 0, 32, 22}}},    // TRACK UP
    {7, cursor::kTrackDown, {&PanelLayout::prevButton, {0, 0, 32, 22}}},  // TRACK DOWN
    {1, cursor::kPlay, {&PanelLayout::playButton, {0, 0, 39, 24}}},       // PLAY
    {2, cursor::kStop, {&PanelLayout::stopButton, {0, 0, 22, 23}}},       // STOP
    {9, cursor::kRepeat, {&PanelLayout::repeatButton, {0, 0, 31, 19}}},   // REPEAT
    {11, cursor::kProgram, {&PanelLayout::programButton, {0, 0, 31, 19}}},  // PROGRAM
    {10, cursor::kShuffle, {&PanelLayout::shuffleButton, {0, 0, 31, 19}}},  // SHUFFLE
    {13, cursor::kAllDisc, {&PanelLayout::allDiscButton, {0, 0, 31, 19}}},  // ALLDISC
    {14, cursor::kPower, {&PanelLayout::powerButton, {0, 0, 43, 18}}},      // POWER
    {21, cursor::kCdIn, {&PanelLayout::cdInLamp, {0, 0, 17, 17}}},          // CD IN
    {22, cursor::kAuxIn, {&PanelLayout::auxInLamp, {0, 0, 17, 17}}},        // AUX IN
    {15, cursor::kIcon, {&PanelLayout::iconButton, {0, 0, 24, 19}}},        // ICON
    {8, cursor::kEject, {&PanelLayout::ejectButton, {0, 0, 31, 19}}},       // EJECT
    {20, cursor::kDiscChange, {&PanelLayout::discRocker, {0, 0, 15, 30}}},  // DISC CHANGE
    {19, cursor::kMute, {&PanelLayout::muteButton, {0, 0, 31, 19}}},        // MUTE
    {24, cursor::kAbout, {&PanelLayout::aboutMark, {0, 0, 10, 10}}},        // ABOUT
    {23, cursor::kTimeFmt, {&PanelLayout::timeButton, {0, 0, 31, 19}}},     // TIME FMT.
};

// The ten track buttons, tested last, share one code and label.
constexpr int kTrackSelectCode = 16;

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
  if (code == kTrackSelectCode) return cursor::kTrackSelect;
  for (const HoverElement& element : kHoverElements)
    if (element.code == code) return element.labelCursor;
  return std::nullopt;
}

}  // namespace tarvik::panel
