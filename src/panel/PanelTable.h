// SPDX-License-Identifier: GPL-3.0-or-later
// The front panel, one row per element. The press, the release, the repaint and the hover
// walk these rows, each in its own order, which every row names. A new button is a row here,
// the actions it names, its bitmaps and its place in the layout.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "panel/DiscChange.h"
#include "panel/ModeButtons.h"
#include "panel/PanelButtons.h"
#include "panel/PanelElement.h"
#include "panel/TrackButtons.h"
#include "panel/VolumeButtons.h"
#include "resources/ResourceIds.h"

namespace tarvik::panel {

inline constexpr Rect kSearchButtonArea{0, 0, 32, 22};  // REW, FF, TRACK UP and TRACK DOWN
inline constexpr Rect kSearchLetGoArea{0, 0, 38, 30};   // REW and FF, held
inline constexpr Rect kSmallButtonArea{0, 0, 31, 19};   // EJECT, MUTE, TIME FMT and the modes
inline constexpr Rect kTrackButtonArea{0, 0, 15, 15};
inline constexpr Rect kRockerArea{0, 0, 15, 30};  // hovered whole, pressed by halves

// The track buttons' row is hovered as one: each button's hover area reaches to the next one.
template <int i>
inline constexpr PanelElement kTrackButton{
    .order = {.press = 18 + i, .release = 15 + i, .paint = 15 + i, .hover = 22 + i},
    .place = TrackButtonAt<i>,
    .parts = {{{.area = kTrackButtonArea,
                .held = TrackHeld<i>,
                .downFace = static_cast<uint16_t>(bitmap::kTrackDownFirst + i),
                .press = TypeTrackDigit<i>}}},
    .needsDisc = true,
    .upFace = static_cast<uint16_t>(bitmap::kTrackUpFirst + i),
    .hoverCode = hover::kTrackSelect,
    .labelCursor = cursor::kTrackSelect,
    .hoverArea =
        i + 1 < kTrackButtonCount ? Rect{0, 0, kTrackButtonPitch, kTrackButtonArea.bottom} : kTrackButtonArea,
};

// A play-mode button: down, it shows its label lit (and, for REPEAT, the repeat to come).
template <bool ButtonFields::*held, const ModeLamp& lamp, ButtonAction preview, ModeSwitch switchOn,
          ModeSwitch switchOff>
inline constexpr PressPart kModePart{.area = kSmallButtonArea,
                                     .held = Flag<held>,
                                     .downFace = bitmap::kModeButtonDown,
                                     .press = preview,
                                     .release = ToggleMode<lamp, switchOn, switchOff>};

inline constexpr PanelElement kPanelElements[] = {
    {.order = {.press = 1, .release = 1, .paint = 1, .hover = 1},
     .place = At<&PanelLayout::volumeRocker>,
     .parts = {{{.area = {0, 0, 15, 20}, .held = Flag<&ButtonFields::volUpHeld>, .press = VolumeUp},
                {.area = {0, 20, 15, 40}, .held = Flag<&ButtonFields::volDownHeld>, .press = VolumeDown}}},
     .mayPress = VolumeAdjustable,
     .beepWhenRefused = true,
     .upFace = bitmap::kRockerUp,
     .hoverCode = hover::kVolume,
     .labelCursor = cursor::kVolume,
     .hoverArea = Rect{0, 0, 15, 40}},  // both halves, the lower one reaching below the picture
    {.order = {.press = 2, .release = 2, .paint = 2, .hover = 2},
     .place = At<&PanelLayout::balanceButton>,
     .parts =
         {{{.area = {0, 0, 15, 15}, .held = Flag<&ButtonFields::balanceLeftHeld>, .press = BalanceLeft},
           {.area = {15, 0, 25, 15},
            .held = Flag<&ButtonFields::balanceCentreHeld>,
            .downFace = bitmap::kBalanceCentreDown,
            .press = CentreBalance},
           {.area = {25, 0, 40, 15}, .held = Flag<&ButtonFields::balanceRightHeld>, .press = BalanceRight}}},
     .mayPress = BalanceAdjustable,
     .beepWhenRefused = true,
     .upFace = bitmap::kBalanceUp,
     .hoverCode = hover::kBalance,
     .labelCursor = cursor::kBalance,
     .hoverArea = Rect{0, 0, 40, 15}},
    {.order = {.press = 12, .release = 3, .paint = 3, .hover = 3},
     .place = At<&PanelLayout::rewButton>,
     .parts =
         {{{.area = kSearchButtonArea, .held = Flag<&ButtonFields::rewHeld>, .downFace = bitmap::kRewDown}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::rewEnabled>,
     .upFace = bitmap::kRewUp,  // it searches on the ticks while held, and does nothing more
     .hoverCode = hover::kRew,
     .labelCursor = cursor::kRew,
     .letGoOutside = kSearchLetGoArea},
    {.order = {.press = 13, .release = 4, .paint = 4, .hover = 4},
     .place = At<&PanelLayout::ffButton>,
     .parts =
         {{{.area = kSearchButtonArea, .held = Flag<&ButtonFields::ffHeld>, .downFace = bitmap::kFfDown}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::ffEnabled>,
     .upFace = bitmap::kFfUp,
     .hoverCode = hover::kFf,
     .labelCursor = cursor::kFf,
     .letGoOutside = kSearchLetGoArea},
    {.order = {.press = 14, .release = 5, .paint = 6, .hover = 5},
     .place = At<&PanelLayout::nextButton>,
     .parts = {{{.area = kSearchButtonArea,
                 .held = Flag<&ButtonFields::nextHeld>,
                 .downFace = bitmap::kNextDown,
                 .release = Call<&PlayerWindow::SkipNext>}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::nextEnabled>,
     .upFace = bitmap::kNextUp,
     .hoverCode = hover::kTrackUp,
     .labelCursor = cursor::kTrackUp},
    {.order = {.press = 15, .release = 6, .paint = 5, .hover = 6},
     .place = At<&PanelLayout::prevButton>,
     .parts = {{{.area = kSearchButtonArea,
                 .held = Flag<&ButtonFields::prevHeld>,
                 .downFace = bitmap::kPrevDown,
                 .release = Call<&PlayerWindow::SkipPrevious>}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::prevEnabled>,
     .upFace = bitmap::kPrevUp,
     .hoverCode = hover::kTrackDown,
     .labelCursor = cursor::kTrackDown},
    {.order = {.press = 16, .release = 7, .paint = 7, .hover = 7},
     .place = At<&PanelLayout::playButton>,
     .parts = {{{.area = {0, 0, 39, 24},
                 .held = Flag<&ButtonFields::playHeld>,
                 .downFace = bitmap::kPlayDown,
                 .release = Call<&PlayerWindow::PlayPause>}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::playEnabled>,
     .upFace = bitmap::kPlayUp,
     .hoverCode = hover::kPlay,
     .labelCursor = cursor::kPlay},
    {.order = {.press = 17, .release = 8, .paint = 8, .hover = 8},
     .place = At<&PanelLayout::stopButton>,
     .parts = {{{.area = {0, 0, 22, 23},
                 .held = Flag<&ButtonFields::stopHeld>,
                 .downFace = bitmap::kStopDown,
                 .release = Call<&PlayerWindow::StopPlay>}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::stopEnabled>,
     .upFace = bitmap::kStopUp,
     .hoverCode = hover::kStop,
     .labelCursor = cursor::kStop},
    {.order = {.press = 28, .release = 26, .paint = 0, .hover = 9},
     .place = At<&PanelLayout::repeatButton>,
     .parts = {{kModePart<&ButtonFields::repeatHeld, kRepeatLamp, PreviewRepeat, RepeatOn, RepeatOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kRepeat,
     .labelCursor = cursor::kRepeat},
    {.order = {.press = 29, .release = 27, .paint = 0, .hover = 10},
     .place = At<&PanelLayout::programButton>,
     .parts = {{kModePart<&ButtonFields::programHeld, kProgramLamp, LightLabel<kProgramLamp>, ProgramOn,
                          ProgramOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kProgram,
     .labelCursor = cursor::kProgram},
    {.order = {.press = 30, .release = 28, .paint = 0, .hover = 11},
     .place = At<&PanelLayout::shuffleButton>,
     .parts = {{kModePart<&ButtonFields::shuffleHeld, kShuffleLamp, LightLabel<kShuffleLamp>, ShuffleOn,
                          ShuffleOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kShuffle,
     .labelCursor = cursor::kShuffle},
    {.order = {.press = 31, .release = 29, .paint = 0, .hover = 12},
     .place = At<&PanelLayout::allDiscButton>,
     .parts = {{kModePart<&ButtonFields::allDiscHeld, kAllDiscLamp, LightLabel<kAllDiscLamp>, AllDiscOn,
                          AllDiscOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kAllDisc,
     .labelCursor = cursor::kAllDisc},
    {.order = {.press = 3, .release = 9, .paint = 9, .hover = 13},
     .place = At<&PanelLayout::powerButton>,
     .parts = {{{.area = {0, 0, 43, 18},
                 .held = Flag<&ButtonFields::powerHeld>,
                 .downFace = bitmap::kPowerDown,
                 .release = EndPlayer}}},
     .mayPress = IsSet<&ButtonFields::powerEnabled>,
     .upFace = bitmap::kPowerUp,
     .endsThePlayer = true,
     .hoverCode = hover::kPower,
     .labelCursor = cursor::kPower},
    {.order = {.press = 4, .release = 10, .paint = 10, .hover = 14},
     .place = At<&PanelLayout::cdInLamp>,
     .parts = {{{.area = {0, 0, 17, 17},
                 .held = Flag<&ButtonFields::cdInHeld>,
                 .downFace = bitmap::kLampUnlit,
                 .release = SwitchInput}}},
     .mayPress = CdInSwitchable,
     .beepWhenRefused = true,
     .restingFace = bitmap::kLampLit,
     .hoverCode = hover::kCdIn,
     .labelCursor = cursor::kCdIn},
    {.order = {.press = 5, .release = 11, .paint = 11, .hover = 15},
     .place = At<&PanelLayout::auxInLamp>,
     .parts = {{{.area = {0, 0, 17, 17},
                 .held = Flag<&ButtonFields::auxInHeld>,
                 .downFace = bitmap::kLampUnlit,
                 .release = SwitchInput}}},
     .mayPress = AuxInSwitchable,
     .beepWhenRefused = true,
     .restingFace = bitmap::kLampLit,
     .hoverCode = hover::kAuxIn,
     .labelCursor = cursor::kAuxIn},
    {.order = {.press = 6, .release = 12, .paint = 12, .hover = 16},
     .place = At<&PanelLayout::iconButton>,
     .parts = {{{.area = {0, 0, 24, 19},
                 .held = Flag<&ButtonFields::iconHeld>,
                 .downFace = bitmap::kIconDown,
                 .release = MinimizeToIcon}}},
     .mayPress = NotMinimized,
     .upFace = bitmap::kIconUp,
     .hoverCode = hover::kIcon,
     .labelCursor = cursor::kIcon},
    {.order = {.press = 7, .release = 13, .paint = 13, .hover = 17},
     .place = At<&PanelLayout::ejectButton>,
     .parts = {{{.area = kSmallButtonArea,
                 .held = Flag<&ButtonFields::ejectHeld>,
                 .downFace = bitmap::kEjectDown,
                 .release = EjectOrLoadDisc}}},
     .mayPress = IsSet<&ButtonFields::ejectEnabled>,
     .upFace = bitmap::kEjectUp,
     .hoverCode = hover::kEject,
     .labelCursor = cursor::kEject},
    {.order = {.press = 11, .release = 14, .paint = 14, .hover = 18},
     .place = At<&PanelLayout::discRocker>,
     .parts = {{{.area = {0, 0, 15, 15},
                 .held = Flag<&ButtonFields::discUpHeld>,
                 .downFace = bitmap::kRockerPlusDown,
                 .release = ChangeDiscUp},
                {.area = {0, 15, 15, 30},
                 .held = Flag<&ButtonFields::discDownHeld>,
                 .downFace = bitmap::kRockerMinusDown,
                 .release = ChangeDiscDown}}},
     .mayPress = ChangerPresent,
     .restingFace = bitmap::kDiscRockerBlank,  // the lamps show it up once a changer answers
     .hoverCode = hover::kDiscChange,
     .labelCursor = cursor::kDiscChange,
     .hoverArea = kRockerArea},
    {.order = {.press = 8, .release = 30, .paint = 25, .hover = 19},
     .place = At<&PanelLayout::muteButton>,
     .parts = {{{.area = kSmallButtonArea,
                 .held = Flag<&ButtonFields::muteHeld>,
                 .downFace = bitmap::kMuteDown,
                 .release = SwitchMute}}},
     .mayPress = MuteAvailable,
     .beepWhenRefused = true,
     .restingFace = bitmap::kMuteLedOff,
     .hoverCode = hover::kMute,
     .labelCursor = cursor::kMute},
    // The ABOUT mark is part of the body; its label covers its upper part only.
    {.order = {.press = 9, .release = 25, .paint = 0, .hover = 20},
     .place = At<&PanelLayout::aboutMark>,
     .parts = {{{.area = {0, 0, 10, 13}, .held = Flag<&ButtonFields::aboutHeld>, .release = ShowAbout}}},
     .hoverCode = hover::kAbout,
     .labelCursor = cursor::kAbout,
     .hoverArea = Rect{0, 0, 10, 10}},
    {.order = {.press = 10, .release = 31, .paint = 26, .hover = 21},
     .place = At<&PanelLayout::timeButton>,
     .parts = {{{.area = kSmallButtonArea,
                 .held = Flag<&ButtonFields::timeHeld>,
                 .downFace = bitmap::kTimeDown,
                 .press = SwitchTimeFormat,
                 .release = ShowTimeFormat}}},
     .upFace = bitmap::kTimeUp,
     .hoverCode = hover::kTimeFmt,
     .labelCursor = cursor::kTimeFmt},
    kTrackButton<0>,
    kTrackButton<1>,
    kTrackButton<2>,
    kTrackButton<3>,
    kTrackButton<4>,
    kTrackButton<5>,
    kTrackButton<6>,
    kTrackButton<7>,
    kTrackButton<8>,
    kTrackButton<9>,
};

// The rows that take part in one order, in it.
template <int PanelOrder::*place>
consteval auto InOrder() {
  constexpr size_t count =
      std::ranges::count_if(kPanelElements, [](const PanelElement& e) { return e.order.*place > 0; });
  std::array<const PanelElement*, count> rows{};
  size_t n = 0;
  for (const PanelElement& element : kPanelElements)
    if (element.order.*place > 0) rows[n++] = &element;
  std::ranges::sort(rows, {}, [](const PanelElement* e) { return e->order.*place; });
  return rows;
}

inline constexpr auto kPressOrder = InOrder<&PanelOrder::press>();
inline constexpr auto kReleaseOrder = InOrder<&PanelOrder::release>();
inline constexpr auto kPaintOrder = InOrder<&PanelOrder::paint>();
inline constexpr auto kHoverOrder = InOrder<&PanelOrder::hover>();

constexpr bool PlacesDiffer(const auto& rows, int PanelOrder::*place) {
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i - 1]->order.*place == rows[i]->order.*place) return false;
  return true;
}
static_assert(PlacesDiffer(kPressOrder, &PanelOrder::press) &&
                  PlacesDiffer(kReleaseOrder, &PanelOrder::release) &&
                  PlacesDiffer(kPaintOrder, &PanelOrder::paint) &&
                  PlacesDiffer(kHoverOrder, &PanelOrder::hover),
              "two elements share a place in one order");
static_assert(std::ranges::all_of(kPanelElements,
                                  [](const PanelElement& e) {
                                    return (e.order.paint > 0) == e.RestingFace().has_value();
                                  }),
              "a repaint draws exactly the elements that have a resting face");
static_assert(std::ranges::is_partitioned(kPressOrder, [](const PanelElement* e) { return !e->needsDisc; }),
              "the press tries the elements that need a disc after the others");

static_assert(
    std::ranges::count(kPanelElements, hover::kTrackSelect, &PanelElement::hoverCode) == kTrackButtonCount &&
        std::ranges::all_of(std::span(kPanelElements).last(kTrackButtonCount),
                            [](const PanelElement& e) { return e.hoverCode == hover::kTrackSelect; }),
    "the track buttons are the table's last rows, in their order");

// The element with this hover code (the first of the track buttons for theirs).
const PanelElement& ElementWithCode(int hoverCode);
const PanelElement& TrackButton(int index);  // 0..9, the button that reads index + 1, and 0 last

// The rectangle of one part of an element on the panel.
Rect PartArea(const PanelLayout& layout, const PanelElement& element, int part = 0);

}  // namespace tarvik::panel
