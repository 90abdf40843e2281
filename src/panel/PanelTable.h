// SPDX-License-Identifier: GPL-3.0-or-later
// The front panel, one row per element, and the four orders the press, the release, the
// repaint and the hover walk them in, as lists of the elements' ids. A new button is an id,
// a row here and its place in each order, the actions it names, its bitmaps and its place in
// the layout.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <ranges>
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
    .id = TrackButtonId(i),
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
    {.id = ElementId::Volume,
     .place = At<&PanelLayout::volumeRocker>,
     .parts = {{{.area = {0, 0, 15, 20}, .held = Flag<&ButtonFields::volUpHeld>, .press = VolumeUp},
                {.area = {0, 20, 15, 40}, .held = Flag<&ButtonFields::volDownHeld>, .press = VolumeDown}}},
     .mayPress = VolumeAdjustable,
     .beepWhenRefused = true,
     .upFace = bitmap::kRockerUp,
     .hoverCode = hover::kVolume,
     .labelCursor = cursor::kVolume,
     .hoverArea = Rect{0, 0, 15, 40}},  // both halves, the lower one reaching below the picture
    {.id = ElementId::Balance,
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
    {.id = ElementId::Rew,
     .place = At<&PanelLayout::rewButton>,
     .parts =
         {{{.area = kSearchButtonArea, .held = Flag<&ButtonFields::rewHeld>, .downFace = bitmap::kRewDown}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::rewEnabled>,
     .upFace = bitmap::kRewUp,  // it searches on the ticks while held, and does nothing more
     .hoverCode = hover::kRew,
     .labelCursor = cursor::kRew,
     .letGoOutside = kSearchLetGoArea},
    {.id = ElementId::Ff,
     .place = At<&PanelLayout::ffButton>,
     .parts =
         {{{.area = kSearchButtonArea, .held = Flag<&ButtonFields::ffHeld>, .downFace = bitmap::kFfDown}}},
     .needsDisc = true,
     .mayPress = IsSet<&ButtonFields::ffEnabled>,
     .upFace = bitmap::kFfUp,
     .hoverCode = hover::kFf,
     .labelCursor = cursor::kFf,
     .letGoOutside = kSearchLetGoArea},
    {.id = ElementId::TrackUp,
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
    {.id = ElementId::TrackDown,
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
    {.id = ElementId::Play,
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
    {.id = ElementId::Stop,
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
    {.id = ElementId::Repeat,
     .place = At<&PanelLayout::repeatButton>,
     .parts = {{kModePart<&ButtonFields::repeatHeld, kRepeatLamp, PreviewRepeat, RepeatOn, RepeatOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kRepeat,
     .labelCursor = cursor::kRepeat},
    {.id = ElementId::Program,
     .place = At<&PanelLayout::programButton>,
     .parts = {{kModePart<&ButtonFields::programHeld, kProgramLamp, LightLabel<kProgramLamp>, ProgramOn,
                          ProgramOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kProgram,
     .labelCursor = cursor::kProgram},
    {.id = ElementId::Shuffle,
     .place = At<&PanelLayout::shuffleButton>,
     .parts = {{kModePart<&ButtonFields::shuffleHeld, kShuffleLamp, LightLabel<kShuffleLamp>, ShuffleOn,
                          ShuffleOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kShuffle,
     .labelCursor = cursor::kShuffle},
    {.id = ElementId::AllDisc,
     .place = At<&PanelLayout::allDiscButton>,
     .parts = {{kModePart<&ButtonFields::allDiscHeld, kAllDiscLamp, LightLabel<kAllDiscLamp>, AllDiscOn,
                          AllDiscOff>}},
     .needsDisc = true,
     .mayPress = ModesMayChange,
     .beepWhenRefused = true,
     .hoverCode = hover::kAllDisc,
     .labelCursor = cursor::kAllDisc},
    {.id = ElementId::Power,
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
    {.id = ElementId::CdIn,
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
    {.id = ElementId::AuxIn,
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
    {.id = ElementId::Icon,
     .place = At<&PanelLayout::iconButton>,
     .parts = {{{.area = {0, 0, 24, 19},
                 .held = Flag<&ButtonFields::iconHeld>,
                 .downFace = bitmap::kIconDown,
                 .release = MinimizeToIcon}}},
     .mayPress = NotMinimized,
     .upFace = bitmap::kIconUp,
     .hoverCode = hover::kIcon,
     .labelCursor = cursor::kIcon},
    {.id = ElementId::Eject,
     .place = At<&PanelLayout::ejectButton>,
     .parts = {{{.area = kSmallButtonArea,
                 .held = Flag<&ButtonFields::ejectHeld>,
                 .downFace = bitmap::kEjectDown,
                 .release = EjectOrLoadDisc}}},
     .mayPress = IsSet<&ButtonFields::ejectEnabled>,
     .upFace = bitmap::kEjectUp,
     .hoverCode = hover::kEject,
     .labelCursor = cursor::kEject},
    {.id = ElementId::DiscChange,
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
    {.id = ElementId::Mute,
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
    {.id = ElementId::About,
     .place = At<&PanelLayout::aboutMark>,
     .parts = {{{.area = {0, 0, 10, 13}, .held = Flag<&ButtonFields::aboutHeld>, .release = ShowAbout}}},
     .hoverCode = hover::kAbout,
     .labelCursor = cursor::kAbout,
     .hoverArea = Rect{0, 0, 10, 10}},
    {.id = ElementId::TimeFmt,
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

// The orders the panel walks the rows in. Where press areas overlap every part pressed goes
// down in the press order; the release lets go of held elements in its order, since an action
// may send a release of its own; a repaint draws the resting faces in its order; and where
// hover areas overlap, the element hovered last wins.
namespace orders {
using enum ElementId;
inline constexpr ElementId kPressOrder[] = {
    Volume, Balance, Power,   CdIn,      AuxIn,  Icon,   Eject,   Mute,    About,  TimeFmt, DiscChange,
    Rew,    Ff,      TrackUp, TrackDown, Play,   Stop,   Track1,  Track2,  Track3, Track4,  Track5,
    Track6, Track7,  Track8,  Track9,    Track0, Repeat, Program, Shuffle, AllDisc};
inline constexpr ElementId kReleaseOrder[] = {
    Volume, Balance, Rew,        Ff,     TrackUp, TrackDown, Play,    Stop,   Power,  CdIn,   AuxIn,
    Icon,   Eject,   DiscChange, Track1, Track2,  Track3,    Track4,  Track5, Track6, Track7, Track8,
    Track9, Track0,  About,      Repeat, Program, Shuffle,   AllDisc, Mute,   TimeFmt};
inline constexpr ElementId kPaintOrder[] = {Volume, Balance, Rew,    Ff,     TrackDown, TrackUp, Play,
                                            Stop,   Power,   CdIn,   AuxIn,  Icon,      Eject,   DiscChange,
                                            Track1, Track2,  Track3, Track4, Track5,    Track6,  Track7,
                                            Track8, Track9,  Track0, Mute,   TimeFmt};
inline constexpr ElementId kHoverOrder[] = {
    Volume,  Balance, Rew,    Ff,     TrackUp, TrackDown, Play,       Stop,   Repeat, Program, Shuffle,
    AllDisc, Power,   CdIn,   AuxIn,  Icon,    Eject,     DiscChange, Mute,   About,  TimeFmt, Track1,
    Track2,  Track3,  Track4, Track5, Track6,  Track7,    Track8,     Track9, Track0};
}  // namespace orders
using orders::kHoverOrder, orders::kPaintOrder, orders::kPressOrder, orders::kReleaseOrder;

// The element's row.
constexpr const PanelElement& Element(ElementId id) { return kPanelElements[static_cast<size_t>(id)]; }

static_assert(std::ranges::size(kPanelElements) == kElementCount &&
                  std::ranges::equal(kPanelElements, std::views::iota(0, kElementCount), {},
                                     [](const PanelElement& e) { return static_cast<int>(e.id); }),
              "the table holds one row per element, in the order of their ids");

// Whether an order names no element twice, and every element when it must.
constexpr bool NamesEachOnce(std::span<const ElementId> order, bool everyElement) {
  std::array<bool, kElementCount> named{};
  for (ElementId id : order) {
    if (named[static_cast<size_t>(id)]) return false;
    named[static_cast<size_t>(id)] = true;
  }
  return !everyElement || std::ranges::all_of(named, std::identity{});
}
static_assert(NamesEachOnce(kPressOrder, true) && NamesEachOnce(kReleaseOrder, true) &&
                  NamesEachOnce(kHoverOrder, true) && NamesEachOnce(kPaintOrder, false),
              "the press, the release and the hover walk every element once, a repaint none twice");
static_assert(std::ranges::size(kPaintOrder) ==
                      static_cast<size_t>(std::ranges::count_if(kPanelElements,
                                                                [](const PanelElement& e) {
                                                                  return e.RestingFace().has_value();
                                                                })) &&
                  std::ranges::all_of(kPaintOrder,
                                      [](ElementId id) { return Element(id).RestingFace().has_value(); }),
              "a repaint draws exactly the elements that have a resting face");
static_assert(std::ranges::is_partitioned(kPressOrder, [](ElementId id) { return !Element(id).needsDisc; }),
              "the press tries the elements that need a disc after the others");
static_assert(std::ranges::all_of(std::views::iota(0, kElementCount),
                                  [](int i) {
                                    const PanelElement& e = kPanelElements[static_cast<size_t>(i)];
                                    return (e.hoverCode == hover::kTrackSelect) ==
                                           (i >= static_cast<int>(ElementId::Track1));
                                  }),
              "the track buttons, and only they, share one hover code");

// The track button that reads index + 1 (index 0..9, the button 0 last).
constexpr const PanelElement& TrackButton(int index) { return Element(TrackButtonId(index)); }

// The rectangle of one part of an element on the panel.
Rect PartArea(const PanelLayout& layout, const PanelElement& element, int part = 0);

}  // namespace tarvik::panel
