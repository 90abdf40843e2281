// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramDialog.h"

#include <cctype>
#include <cstdio>

#include "config/TextFormat.h"
#include "device/Changer.h"
#include "engine/PlayerState.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Host.h"
#include "resources/dialogs/DialogTemplates.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
using platform::ui::StandardCursor;
namespace ids = resources::program;

// The name box takes one character more than a name keeps.
constexpr int kNameEntryLimit = static_cast<int>(kProgramNameChars) + 1;
// One button per slot. The ids run on from kFirstDiscButton, which DiscButton and the range test
// in OnCommand rely on.
constexpr int kDiscButtonCount = kSlotCount;

// Disc 3, track 7 gives "03 07 Unknown ", a form that ReadRow can take apart again.
std::string LoadedRow(uint8_t disc, uint8_t track) { return Format("%2.2d %2.2d Unknown ", disc, track); }

std::string CurrentDiscKey(const Changer& changer) {
  return DiscKey(changer.TrackCount(), static_cast<unsigned>(changer.DiscLength().minutes),
                 static_cast<unsigned>(changer.DiscLength().seconds));
}

bool HasTitle(const DiscTitleText& titles, unsigned track) {
  auto found = titles.tracks.find(static_cast<int>(track));
  return found != titles.tracks.end() && !found->second.title.empty();
}

// Every row starts with its disc number and track number as its first two words.
struct RowNumbers {
  uint8_t disc = 0;
  uint8_t track = 0;
};

// Splits at spaces and ignores the rest: "03 07 Unknown " yields the words "03" and "07". A row
// with fewer words leaves the missing ones as empty views.
RowNumbers ReadRow(std::string_view row) {
  std::string_view words[2];
  size_t i = 0;
  for (std::string_view& word : words) {
    while (i < row.size() && row[i] == ' ') ++i;
    size_t end = row.find(' ', i);
    if (end == std::string_view::npos) end = row.size();
    word = row.substr(i, end - i);
    i = end;
  }
  return {NumberToByte(words[0]), NumberToByte(words[1])};
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameProgramName(text.substr(0, prefix.size()), prefix);
}

// The first row of the combo's list that begins with the name, compared without regard to
// case; -1 when there is none.
int FindNamePrefix(const Dialog& dialog, std::string_view name) {
  for (int row = 0; row < dialog.RowCount(ids::kProgramName); ++row)
    if (StartsWithIgnoringCase(dialog.RowText(ids::kProgramName, row), name)) return row;
  return -1;
}

int DiscButton(int slot) { return ids::kFirstDiscButton + slot; }

// The current drive lost its disc (No Cd): the slot of the first entry whose disc can be
// selected becomes current, as a disc button would make it, so that PLAY has a disc to start
// on. False when no entry's disc can be.
bool MoveToFirstPlayableDisc(Changer& changer, int count) {
  const PlayerState& state = State();
  for (int entry = 0; entry < count; ++entry) {
    const int slot = state.playList[static_cast<size_t>(entry)].disc;
    if (changer.SlotHoldsDisc(slot) && changer.SelectDisc(slot) == DeviceResult::Ok) return true;
  }
  return false;
}

}  // namespace

int RunProgramDialog(Changer& changer) {
  MessageBoxes messages;
  ProgramDialog dialog(messages, changer);
  return platform::ui::RunDialog(resources::ProgramTemplate(), dialog);
}

bool ProgramDialog::OnInitDialog(Dialog& dialog) {
  dialog.SetText(ids::kProgramName, "");
  dialog.SetEntryLimit(ids::kProgramName, kNameEntryLimit);
  FillProgramLists(dialog, false);
  int slot = changer_.CurrentDisc();
  if (slot >= 0 && slot < kDiscButtonCount) dialog.SetChecked(DiscButton(slot), true);
  open_ = &dialog;
  watch_.emplace([this] { FollowTitles(); });
  return true;
}

void ProgramDialog::OnCommand(Dialog& dialog, int id) {
  switch (id) {
    case ids::kAddSelected: AddSelected(dialog); return;
    case ids::kAddAll: AddAll(dialog); return;
    case ids::kRemoveSelected: RemoveSelected(dialog); return;
    case ids::kRemoveAll: RemoveAll(dialog); return;
    case ids::kLoad: Load(dialog); return;
    case ids::kSave: Save(dialog); return;
    case ids::kDelete: Delete(dialog); return;
    case IDOK: Confirm(dialog); return;
    case IDCANCEL: Cancel(dialog); return;
    default: break;
  }
  // Disc buttons are a half-open range, so DiscButton(kDiscButtonCount) is already outside; ids
  // that match nothing are ignored.
  if (id >= DiscButton(0) && id < DiscButton(kDiscButtonCount))
    ChooseDiscInDialog(dialog, id - DiscButton(0));
}

void ProgramDialog::FillProgramLists(Dialog& dialog, bool keepProgram) {
  if (!keepProgram) dialog.ResetRows(ids::kProgramList);

  dialog.ResetRows(ids::kTrackList);
  const unsigned trackCount = LowByte(changer_.TrackCount());
  // Discs need not begin with track 1: the rows carry the disc's own track numbers.
  const unsigned firstTrack = changer_.FirstTrack();
  trackRows_.clear();
  for (unsigned track = firstTrack; track < firstTrack + trackCount; ++track) {
    const device::MsfTime length = changer_.TrackLength(track).value_or(device::MsfTime{});
    trackRows_.push_back(DiscTrackRow(changer_.CurrentDisc(), track, length.minutes, length.seconds));
  }
  listedSlot_ = changer_.CurrentDisc();
  listedKey_ = CurrentDiscKey(changer_);
  firstTrack_ = firstTrack;
  titles_ = TitlesOfCurrentDisc(changer_).titles;
  ShowTrackRows(dialog);

  dialog.SetText(ids::kDiscNumber, Format("%d", changer_.CurrentDisc() + 1));
  dialog.SetText(ids::kTrackCount, Format("%d", static_cast<int>(trackCount)));
  dialog.SetText(ids::kDiscLength,
                 DiscLengthText(changer_.DiscLength().minutes, changer_.DiscLength().seconds));
  ListStoredNames(dialog);
  dialog.SetText(ids::kLimits,
                 Format("Max:%d track \nMax:%d program", kProgramEntryCapacity, kProgramSlotCount));
}

void ProgramDialog::ShowTrackRows(Dialog& dialog) {
  for (size_t i = 0; i < trackRows_.size(); ++i) {
    std::string row = TitledTrackRow(trackRows_[i], titles_, static_cast<int>(firstTrack_ + i));
    if (static_cast<int>(i) >= dialog.RowCount(ids::kTrackList))
      dialog.AddRow(ids::kTrackList, row);
    else if (dialog.RowText(ids::kTrackList, static_cast<int>(i)) != row)
      dialog.SetRowText(ids::kTrackList, static_cast<int>(i), row);
  }
}

void ProgramDialog::FollowTitles() {
  if (!open_ || changer_.CurrentDisc() != listedSlot_ || CurrentDiscKey(changer_) != listedKey_) return;
  titles_ = TitlesOfCurrentDisc(changer_).titles;
  ShowTrackRows(*open_);
  for (int row = 0; row < open_->RowCount(ids::kProgramList); ++row) {
    const std::string text = open_->RowText(ids::kProgramList, row);
    const RowNumbers entry = ReadRow(text);
    const std::optional<size_t> listed = ListedRow(entry.disc, entry.track);
    if (!listed) continue;
    const bool copied = text.starts_with(trackRows_[*listed]);
    // Another row of the number (of a disc that was in the slot before) is left as it is.
    if (!copied && text != LoadedRow(entry.disc, entry.track)) continue;
    std::string now = EntryRow(entry.disc, entry.track, copied);
    if (now != text) open_->SetRowText(ids::kProgramList, row, now);
  }
}

std::optional<size_t> ProgramDialog::ListedRow(uint8_t disc, uint8_t track) const {
  if (disc != listedSlot_ + 1 || track < firstTrack_ || track - firstTrack_ >= trackRows_.size())
    return std::nullopt;
  return track - firstTrack_;
}

std::string ProgramDialog::EntryRow(uint8_t disc, uint8_t track, bool copied) const {
  const std::optional<size_t> listed = ListedRow(disc, track);
  if (listed && (copied || HasTitle(titles_, track)))
    return TitledTrackRow(trackRows_[*listed], titles_, static_cast<int>(track));
  return LoadedRow(disc, track);
}

void ProgramDialog::ListStoredNames(Dialog& dialog) {
  for (int slot = 0; slot < kProgramSlotCount; ++slot) {
    std::string name;
    // A negative result marks a slot that gives no name; the loop goes on, since later slots may
    // still hold one.
    if (store_.ReadProgramSlot(slot, name) < 0) continue;
    int row = FindNamePrefix(dialog, name);
    if (row >= 0 && dialog.RowText(ids::kProgramName, row) == name) continue;
    dialog.AddRow(ids::kProgramName, name);
  }
}

void ProgramDialog::ChooseDiscInDialog(Dialog& dialog, int slot) {
  dialog.ResetRows(ids::kTrackList);
  dialog.SetCursor(StandardCursor::Wait);
  const int previous = changer_.CurrentDisc();
  DeviceResult result = changer_.SelectDisc(slot);
  // A drive without a playable disc is kept current by the selection; the player goes back
  // to the disc it was on, or the program confirmed next would start from a drive that
  // cannot play it.
  if (result != DeviceResult::Ok && changer_.CurrentDisc() != previous) changer_.SelectDisc(previous);
  dialog.SetCursor(StandardCursor::Arrow);
  if (result != DeviceResult::Ok) {
    dialog.SetChecked(DiscButton(slot), false);
    platform::ui::CurrentHost().Beep();
    return;
  }
  FillProgramLists(dialog, true);
  dialog.SetChecked(DiscButton(changer_.CurrentDisc()), true);
}

bool ProgramDialog::AppendToProgram(Dialog& dialog, const std::string& row) {
  if (dialog.RowCount(ids::kProgramList) >= kProgramEntryCapacity) return false;
  dialog.AddRow(ids::kProgramList, row);
  return true;
}

// Rows go in from the top until the program is full; the rest are dropped. The flag gathers the
// refusals into one message: with 2 places left and 5 rows selected, 2 go in and one message
// appears.
void ProgramDialog::AddSelected(Dialog& dialog) {
  bool full = false;
  for (int row = 0; row < dialog.RowCount(ids::kTrackList); ++row) {
    if (dialog.IsRowSelected(ids::kTrackList, row) &&
        !AppendToProgram(dialog, dialog.RowText(ids::kTrackList, row)))
      full = true;
  }
  if (full) messages_.Show(MsgTooManyTracks);
  dialog.SetRowSelected(ids::kTrackList, -1, false);
}

void ProgramDialog::AddAll(Dialog& dialog) {
  bool full = false;
  for (int row = 0; row < dialog.RowCount(ids::kTrackList); ++row)
    if (!AppendToProgram(dialog, dialog.RowText(ids::kTrackList, row))) full = true;
  dialog.SetRowSelected(ids::kTrackList, -1, false);
  if (full) messages_.Show(MsgTooManyTracks);
}

void ProgramDialog::RemoveSelected(Dialog& dialog) {
  // Goes from the bottom up, because a deletion moves later rows up: with rows 1 and 2 selected,
  // deleting 1 first would turn row 2 into row 1 and a rising loop would pass it by.
  for (int row = dialog.RowCount(ids::kProgramList) - 1; row >= 0; --row)
    if (dialog.IsRowSelected(ids::kProgramList, row)) dialog.DeleteRow(ids::kProgramList, row);
  dialog.SetRowSelected(ids::kProgramList, -1, false);
}

void ProgramDialog::RemoveAll(Dialog& dialog) { dialog.ResetRows(ids::kProgramList); }

void ProgramDialog::Load(Dialog& dialog) {
  std::string name = ProgramName(dialog.Text(ids::kProgramName));
  if (name.empty()) {
    platform::ui::CurrentHost().Beep();
    return;
  }
  ProgramRecord record;
  record.name = name;
  int count = store_.ParseProgram(record);
  if (count == 0) return;
  dialog.ResetRows(ids::kProgramList);
  for (int i = 0; i < count; ++i)
    dialog.AddRow(ids::kProgramList,
                  EntryRow(record.disc[static_cast<size_t>(i)], record.track[static_cast<size_t>(i)], false));
  for (int field : {ids::kDiscNumber, ids::kDiscLength, ids::kTrackCount}) dialog.SetText(field, "unknown");
}

void ProgramDialog::Save(Dialog& dialog) {
  const int count = dialog.RowCount(ids::kProgramList);
  // AppendToProgram stops at the capacity, so a full list may lack tracks the user asked for. The
  // user may cancel here; any other answer goes on with the list as it is.
  if (count == kProgramEntryCapacity && messages_.Show(MsgTooManyTracks, true) == IDCANCEL) return;
  if (count == 0) {
    messages_.Show(MsgNoTracks);
    return;
  }
  ProgramRecord record;
  // Every row is stored as it stands, so what is stored is what the list shows.
  for (int row = 0; row < count; ++row) {
    RowNumbers numbers = ReadRow(dialog.RowText(ids::kProgramList, row));
    record.disc[static_cast<size_t>(row)] = numbers.disc;
    record.track[static_cast<size_t>(row)] = numbers.track;
  }
  record.name = ProgramName(dialog.Text(ids::kProgramName));
  if (record.name.empty()) {
    messages_.Show(MsgNeedName);
    return;
  }
  store_.StoreProgram(record, count);
  // StoreProgram reports through record.outcome; on failure the names in the combo stay as they
  // were.
  if (!record.outcome) return;

  // The new name goes to the end of the list; an entry left over for that name (a program
  // deleted while another entry was picked) goes, other programs' entries stay.
  for (int row = dialog.RowCount(ids::kProgramName) - 1; row >= 0; --row)
    if (SameProgramName(dialog.RowText(ids::kProgramName, row), record.name))
      dialog.DeleteRow(ids::kProgramName, row);
  dialog.AddRow(ids::kProgramName, record.name);
}

void ProgramDialog::Delete(Dialog& dialog) {
  std::string name = ProgramName(dialog.Text(ids::kProgramName));
  if (name.empty()) {
    platform::ui::CurrentHost().Beep();
    return;
  }
  if (!store_.DeleteProgram(name, kProgramSlotCount)) return;
  // The picked entry goes, not one looked up by name; a negative value means nothing is picked.
  int current = dialog.CurrentSelection(ids::kProgramName);
  if (current >= 0) dialog.DeleteRow(ids::kProgramName, current);
}

void ProgramDialog::Confirm(Dialog& dialog) {
  dialog.EndDialog(IDOK);
  PlayerState& state = State();
  const int count = dialog.RowCount(ids::kProgramList);
  state.playCount = count;
  if (count == 0) {
    platform::ui::CurrentHost().Beep();
    return;
  }
  for (int row = 0; row < count; ++row) {
    RowNumbers numbers = ReadRow(dialog.RowText(ids::kProgramList, row));
    state.playList[static_cast<size_t>(row)].disc = numbers.disc - 1;
    state.playList[static_cast<size_t>(row)].track = numbers.track;
  }
  dialog.SetCursor(StandardCursor::Wait);
  // The mode first: a disc opened without it would replace the play list by its tracks.
  state.modes.SetProgram(ProgramMode::Idle);
  // A drive without its disc has nothing to stop, and stopping it would only report it.
  if (changer_.Transport() != TransportState::NotReady && changer_.SlotHoldsDisc(changer_.CurrentDisc()))
    changer_.Stop();
  else
    MoveToFirstPlayableDisc(changer_, count);
  state.playIndex = -1;  // the engine selects entry 0 at its next tick
  dialog.SetCursor(StandardCursor::Arrow);
}

// Drops the program list but not a disc chosen in the dialog: the player stays on it, since
// nothing here selects the earlier one.
void ProgramDialog::Cancel(Dialog& dialog) {
  platform::ui::CurrentHost().Beep();
  dialog.EndDialog(IDCANCEL);
}

}  // namespace tarvik
