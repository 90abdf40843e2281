// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/auxaudio/AlsaLineInput.h"

#include <alsa/asoundlib.h>

#include <algorithm>

namespace platform::auxaudio {
namespace {

constexpr const char* kDefaultMixer = "default";
// The names sound cards give their line or aux input's playback control, most usual first.
constexpr const char* kControlNames[] = {"Line", "Aux", "Line In", "Line-In", "Aux In"};
constexpr long kLevelMax = kFullLevel;  // the volume word's level in the mixer's long

// ALSA reports every failed probe on stderr; a machine without such a control is normal.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

struct MixerCloser {
  void operator()(snd_mixer_t* mixer) const { snd_mixer_close(mixer); }
};
using MixerHandle = std::unique_ptr<snd_mixer_t, MixerCloser>;

class AlsaLineInput final : public AuxDevice {
 public:
  AlsaLineInput(MixerHandle mixer, snd_mixer_elem_t* control) : mixer_(std::move(mixer)), control_(control) {
    snd_mixer_selem_get_playback_volume_range(control_, &min_, &max_);
  }

  bool GetCaps(AUXCAPS& caps) override {
    caps = {AUXCAPS_AUXIN, AUXCAPS_VOLUME, "Aux Input"};
    return true;
  }

  bool GetVolume(uint32_t& word) override {
    snd_mixer_handle_events(mixer_.get());  // pick up changes other programs made
    long left = 0;
    long right = 0;
    if (snd_mixer_selem_get_playback_volume(control_, SND_MIXER_SCHN_FRONT_LEFT, &left) < 0) return false;
    if (Mono() || snd_mixer_selem_get_playback_volume(control_, SND_MIXER_SCHN_FRONT_RIGHT, &right) < 0)
      right = left;
    word = VolumeWord(static_cast<uint32_t>(ToLevel(left)), static_cast<uint32_t>(ToLevel(right)));
    return true;
  }

  bool SetVolume(uint32_t word) override {
    long left = FromLevel(LeftLevel(word));
    long right = FromLevel(RightLevel(word));
    if (Mono()) {
      // One channel cannot show a balance; it takes the louder side.
      return snd_mixer_selem_set_playback_volume_all(control_, std::max(left, right)) >= 0;
    }
    return snd_mixer_selem_set_playback_volume(control_, SND_MIXER_SCHN_FRONT_LEFT, left) >= 0 &&
           snd_mixer_selem_set_playback_volume(control_, SND_MIXER_SCHN_FRONT_RIGHT, right) >= 0;
  }

 private:
  bool Mono() const {
    return snd_mixer_selem_is_playback_mono(control_) ||
           !snd_mixer_selem_has_playback_channel(control_, SND_MIXER_SCHN_FRONT_RIGHT);
  }
  long Span() const { return std::max(1L, max_ - min_); }
  long ToLevel(long value) const { return std::clamp((value - min_) * kLevelMax / Span(), 0L, kLevelMax); }
  long FromLevel(uint32_t level) const {
    return min_ + (static_cast<long>(level) * Span() + kLevelMax / 2) / kLevelMax;
  }

  MixerHandle mixer_;
  snd_mixer_elem_t* control_;
  long min_ = 0;
  long max_ = 0;
};

}  // namespace

std::unique_ptr<AuxDevice> OpenAlsaLineInput() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  snd_mixer_t* raw = nullptr;
  if (snd_mixer_open(&raw, 0) < 0) return nullptr;
  MixerHandle mixer(raw);
  if (snd_mixer_attach(mixer.get(), kDefaultMixer) < 0) return nullptr;
  if (snd_mixer_selem_register(mixer.get(), nullptr, nullptr) < 0) return nullptr;
  if (snd_mixer_load(mixer.get()) < 0) return nullptr;

  snd_mixer_selem_id_t* id = nullptr;
  snd_mixer_selem_id_alloca(&id);
  for (const char* name : kControlNames) {
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, name);
    snd_mixer_elem_t* control = snd_mixer_find_selem(mixer.get(), id);
    if (control && snd_mixer_selem_has_playback_volume(control))
      return std::make_unique<AlsaLineInput>(std::move(mixer), control);
  }
  return nullptr;
}

}  // namespace platform::auxaudio
