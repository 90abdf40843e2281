// SPDX-License-Identifier: GPL-3.0-or-later
// POWER, ICON, EJECT, MUTE, the ABOUT mark and TIME FMT, each described once: where it takes a
// press, what may refuse it, its held flag, its faces, and what its press and its release do.
// The press, the release and the repaint take each row at its own place in their orders.
#pragma once

#include <optional>

#include "app/PlayerWindow.h"
#include "panel/PressRectangles.h"

namespace tarvik::panel {

using ButtonAction = void (*)(PlayerWindow&);

bool PowerEnabled(const PlayerWindow& player);
bool NotMinimized(const PlayerWindow& player);
bool EjectEnabled(const PlayerWindow& player);
bool MuteAvailable(const PlayerWindow& player);

void SwitchTimeFormat(PlayerWindow& player);  // the labels follow at the release
void EndPlayer(PlayerWindow& player);
void MinimizeToIcon(PlayerWindow& player);
void EjectOrLoadDisc(PlayerWindow& player);
void SwitchMute(PlayerWindow& player);
void ShowAbout(PlayerWindow& player);
void ShowTimeFormat(PlayerWindow& player);

struct PanelButton {
  PressArea area;
  bool ButtonFields::*held;
  bool (*mayPress)(const PlayerWindow&) = nullptr;  // none: always
  bool beepWhenRefused = false;
  std::optional<uint16_t> upFace =
      std::nullopt;  // none where the release draws a state of its own, or nothing
  std::optional<uint16_t> downFace = std::nullopt;
  std::optional<uint16_t> restingFace = std::nullopt;  // none: the up face
  ButtonAction press = nullptr;  // after the button is down; none when it only goes down
  ButtonAction release;          // after the button is up and its flag cleared

  // What a repaint draws; the ABOUT mark, with no face at all, is part of the body.
  constexpr uint16_t RestingFace() const { return restingFace ? *restingFace : upFace.value(); }
};

inline constexpr PanelButton kPowerButton{.area = kPowerArea,
                                          .held = &ButtonFields::powerHeld,
                                          .mayPress = PowerEnabled,
                                          .upFace = bitmap::kPowerUp,
                                          .downFace = bitmap::kPowerDown,
                                          .release = EndPlayer};
inline constexpr PanelButton kIconButton{.area = kIconArea,
                                         .held = &ButtonFields::iconHeld,
                                         .mayPress = NotMinimized,
                                         .upFace = bitmap::kIconUp,
                                         .downFace = bitmap::kIconDown,
                                         .release = MinimizeToIcon};
inline constexpr PanelButton kEjectButton{.area = kEjectArea,
                                          .held = &ButtonFields::ejectHeld,
                                          .mayPress = EjectEnabled,
                                          .upFace = bitmap::kEjectUp,
                                          .downFace = bitmap::kEjectDown,
                                          .release = EjectOrLoadDisc};
inline constexpr PanelButton kMuteButton{.area = kMuteArea,
                                         .held = &ButtonFields::muteHeld,
                                         .mayPress = MuteAvailable,
                                         .beepWhenRefused = true,
                                         .downFace = bitmap::kMuteDown,
                                         .restingFace = bitmap::kMuteLedOff,
                                         .release = SwitchMute};
inline constexpr PanelButton kAboutButton{
    .area = kAboutArea, .held = &ButtonFields::aboutHeld, .release = ShowAbout};
inline constexpr PanelButton kTimeButton{.area = kTimeArea,
                                         .held = &ButtonFields::timeHeld,
                                         .upFace = bitmap::kTimeUp,
                                         .downFace = bitmap::kTimeDown,
                                         .press = SwitchTimeFormat,
                                         .release = ShowTimeFormat};

void PressButton(PlayerWindow& player, const PanelButton& button);

// False when the button was not held.
bool ReleaseButton(PlayerWindow& player, const PanelButton& button);

}  // namespace tarvik::panel
