// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/auxaudio/CdAudioDevice.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/auxaudio/AuxAudio.h"
#include "platform/auxaudio/CdAudioGain.h"
#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"

namespace platform::auxaudio {
namespace {
using profile::kAudioSection;
using profile::kSystemIni;
constexpr std::string_view kCdVolumeKey = "CdVolume";
}  // namespace

std::optional<uint32_t> ParseVolumeWord(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  uint32_t word = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word, base);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return word;
}

CdAudioDevice::CdAudioDevice() {
  std::string stored = profile::GetPrivateProfileString(kAudioSection, kCdVolumeKey, "", kSystemIni);
  kept_ = ParseVolumeWord(stored);
  SetCdVolumeWord(kept_.value_or(kFullVolumeWord));
}

bool CdAudioDevice::GetCaps(AUXCAPS& caps) {
  caps = {AUXCAPS_CDAUDIO, AUXCAPS_VOLUME, "CD Audio"};
  return true;
}

bool CdAudioDevice::GetVolume(uint32_t& word) {
  word = CdVolumeWord();
  return true;
}

bool CdAudioDevice::SetVolume(uint32_t word) {
  SetCdVolumeWord(word);
  if (kept_ == word) return true;  // the panel writes every word twice; the file once
  char text[sizeof "0xFFFFFFFF"];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(word));
  if (profile::WritePrivateProfileString(kAudioSection, kCdVolumeKey, std::string_view(text), kSystemIni))
    kept_ = word;
  return true;
}

}  // namespace platform::auxaudio
