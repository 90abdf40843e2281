// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/MessageTexts.h"

namespace tarvik {
namespace {

constexpr std::array<std::string_view, kMessageCount> kDefaults = {
    "Error !, setting Timer was failed...",
    "Added Cdaudio1-5 to SYSTEM.INI.",
    "Detected same title,please change...",
    "Programs are more than 100,please delete some programs... ",
    "Program is not set... ",
    "Error !,please check a disc..",
    "There is no disc or no MCI driver...",
    "Not enough LOW memory... ",
    "Please set save programe name ...",
    "Found a same time. Over write ? ",
    "Tracks programed are more than 100track. Saved 100track.",
    "Tracks programed is nothing...\n",
};

}  // namespace

std::string_view DefaultMessageText(int n) {
  return n >= 0 && n < kMessageCount ? kDefaults[n] : std::string_view();
}

std::string MessageInForce(MessageId id) {
  std::string_view loaded = State().messageTexts[static_cast<size_t>(id)].data();
  return std::string(loaded.empty() ? DefaultMessageText(id) : loaded);
}

}  // namespace tarvik
