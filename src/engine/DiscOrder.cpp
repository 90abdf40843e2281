// SPDX-License-Identifier: GPL-3.0-or-later
// The play list in disc order: every sound track of the current disc from its first track
// upwards, or of every ready slot, slot 0 first. The list holds at most 100 entries.

#include "app/PlayerWindow.h"
#include "platform/mci/Mci.h"

namespace tarvik {

namespace {

// Appends the slot's tracks after the first `used` entries; returns the new number of entries.
int AppendDiscTracks(PlayerWindow& window, int slot, int used) {
  int count = window.changer().ReadTrackCount(slot);
  if (count <= 0) return used;
  int discStart = window.changer().ReadStartPosition(slot);
  if (discStart < 0) return used;
  const int firstTrack = static_cast<int>(platform::mci::MCI_TMSF_TRACK(static_cast<uint32_t>(discStart)));
  PlayerState& state = State();
  for (int k = 0; k < count && used < kPlayListCapacity; ++k) {
    if (window.changer().IsDataTrack(slot, static_cast<unsigned>(firstTrack + k)))
      continue;  // never played as sound
    state.playList[used].disc = slot;
    state.playList[used].track = firstTrack + k;
    ++used;
  }
  return used;
}

}  // namespace

int PlayerWindow::BuildDiscOrder() { return BuildDiscOrder(changer_.CurrentDisc()); }

int PlayerWindow::BuildDiscOrder(int slot) { return AppendDiscTracks(*this, slot, 0); }

int PlayerWindow::BuildAllDiscsOrder() {
  int used = 0;
  for (int slot = 0; slot < changer_.DriveCount() && slot < kSlotCount && used < kPlayListCapacity; ++slot) {
    if (!changer_.IsOpen(slot) || changer_.ReadMediaPresent(slot) != 0) continue;
    used = AppendDiscTracks(*this, slot, used);
  }
  return used;
}

}  // namespace tarvik
