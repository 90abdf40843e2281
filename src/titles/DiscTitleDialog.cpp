// SPDX-License-Identifier: GPL-3.0-or-later
// The disc information dialog: filling it from the device, the play-list view, and storing
// the title.

#include "titles/DiscTitleDialog.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "config/TextFormat.h"
#include "device/Changer.h"
#include "device/DriveLetters.h"
#include "engine/PlayerState.h"
#include "platform/system/DriveTable.h"
#include "platform/system/Utf8.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Host.h"
#include "programs/ProgramMessages.h"
#include "resources/dialogs/DialogTemplates.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

using platform::ui::CurrentHost;
using platform::ui::Dialog;
using platform::ui::MessageBoxButtons;
namespace ids = resources::discinfo;

// The field holds one character more than a title may have, as every name field does.
constexpr int kTitleFieldChars = static_cast<int>(kTitleMaxChars) + 1;
constexpr const char* kUnreadableTrackCount = "Error !";
constexpr std::string_view kLengthUnknown =
    "The length of this disc could not be read, so it has no title that could be saved.";
// Said after a save when the disc the dialog was opened on has left its drive meanwhile, or
// could not be read at all.
constexpr const char* kSavedForGoneDisc =
    "Disc %d can no longer be read. The title was saved for the disc this window was opened on (%s).";

// The drive letter of the current slot, when there is one.
std::optional<char> CurrentDriveLetter(const Changer& changer) {
  char letter = device::DriveLetterOfSlot(changer.CurrentDisc());
  if (letter == '\0') return std::nullopt;
  return letter;
}

void ShowMessage(std::string_view text) { CurrentHost().MessageBox(text, MessageBoxButtons::Ok); }

TitleRecord CurrentDiscRecord(const Changer& changer) {
  TitleRecord record;
  record.trackCount = static_cast<uint8_t>(LowByte(changer.TrackCount()));
  record.minutes = static_cast<uint8_t>(LowByte(static_cast<unsigned>(changer.DiscLength().minutes)));
  record.seconds = static_cast<uint8_t>(LowByte(static_cast<unsigned>(changer.DiscLength().seconds)));
  return record;
}

}  // namespace

int DiscTitleDialog::DoModal() { return platform::ui::RunDialog(resources::DiscInfoTemplate(), *this); }

bool DiscTitleDialog::OnInitDialog(Dialog& dialog) {
  dialog.SetText(ids::kTitle, "");
  dialog.SetEntryLimit(ids::kTitle, kTitleFieldChars);
  FillTitleDialog(dialog);
  return true;
}

void DiscTitleDialog::OnCommand(Dialog& dialog, int id) {
  if (id == platform::ui::IDOK)
    SaveAndQuit(dialog);
  else if (id == ids::kUseRelease)
    UseRelease(dialog);
  else
    DialogEvents::OnCommand(dialog, id);
}

void DiscTitleDialog::OnRightButtonUp(Dialog& dialog, platform::ui::Point) { ShowPlayListView(dialog); }

void DiscTitleDialog::FillTitleDialog(Dialog& dialog) {
  // What a save stores under, whatever the engine plays by then: without a readable disc,
  // the key of the disc that was opened last.
  shownSlot_ = changer_.CurrentDisc();
  shownDisc_ = CurrentDiscRecord(changer_);
  const std::optional<char> drive = CurrentDriveLetter(changer_);
  // The drive probe: what a data disc in the drive holds. It stays in view only when the
  // disc's tracks cannot be listed.
  if (drive)
    for (const std::string& name : platform::sys::ListDriveRoot(*drive)) dialog.AddRow(ids::kTrackList, name);

  int tracks = changer_.ReadTrackCount(changer_.CurrentDisc());
  if (tracks < 0) {
    CurrentHost().Beep();
    dialog.AddRow(ids::kTrackList, kUnreadableTrackCount);
    return;
  }
  dialog.ResetRows(ids::kTrackList);
  // Discs need not begin with track 1: the rows carry the disc's own track numbers.
  const int firstTrack = static_cast<int>(changer_.FirstTrack());
  std::vector<std::string> rows;
  for (int track = firstTrack; track < firstTrack + tracks; ++track) {
    const device::MsfTime length =
        changer_.TrackLength(static_cast<unsigned>(track)).value_or(device::MsfTime{});
    rows.push_back(DiscTrackRow(changer_.CurrentDisc(), track, length.minutes, length.seconds));
  }
  dialog.SetText(ids::kDiscNumber, Format("%d", changer_.CurrentDisc() + 1));
  dialog.SetText(ids::kTrackCount, Format("%d", static_cast<int>(LowByte(tracks))));

  // A failed read gives an error code, whose bytes are no length: the disc then has no key,
  // and nothing is shown or stored under one made of them.
  std::optional<device::MsfTime> length = changer_.MeasureDisc();
  lengthUnknown_ = !length;
  if (lengthUnknown_) {
    for (const std::string& row : rows) dialog.AddRow(ids::kTrackList, row);
    return;
  }
  dialog.SetText(ids::kDiscLength, DiscLengthText(length->minutes, length->seconds));

  const CurrentDiscTitles& shown = TitlesOfCurrentDisc(changer_);
  for (size_t i = 0; i < rows.size(); ++i)
    dialog.AddRow(ids::kTrackList, TitledTrackRow(rows[i], shown.titles, firstTrack + static_cast<int>(i)));
  ShowLookup(dialog, shown);

  shownDisc_ = CurrentDiscRecord(changer_);
  TitleRecord record = shownDisc_;
  ReadDiscTitle(record, [&] { return TitleFieldText(shown.titles); });
  dialog.SetText(ids::kTitle, record.title);
}

void DiscTitleDialog::ShowLookup(Dialog& dialog, const CurrentDiscTitles& shown) {
  dialog.SetText(ids::kLookup, shown.lookup);
  dialog.ResetRows(ids::kReleaseList);
  for (const std::string& release : shown.releases) dialog.AddRow(ids::kReleaseList, release);
  if (!shown.releases.empty()) dialog.SetCurrentSelection(ids::kReleaseList, 0);
}

void DiscTitleDialog::UseRelease(Dialog& dialog) {
  const int row = dialog.CurrentSelection(ids::kReleaseList);
  if (row < 0) {
    CurrentHost().Beep();
    return;
  }
  ChooseRelease(changer_, static_cast<size_t>(row));
  FillTitleDialog(dialog);
}

void DiscTitleDialog::ShowPlayListView(Dialog& dialog) {
  const PlayerState& state = State();
  dialog.ResetRows(ids::kTrackList);
  const int count = std::min(std::max(state.playCount, 0), kPlayListCapacity);
  for (int i = 0; i < count; ++i)
    dialog.AddRow(ids::kTrackList,
                  Format("[%2.2u] %2.2u %2.2u ", static_cast<unsigned>(i + 1),
                         static_cast<unsigned>(state.playList[i].disc + 1), state.playList[i].track));
  dialog.SetText(ids::kTrackCount, Format("p%u", LowByte(state.playCount)));
}

void DiscTitleDialog::SaveAndQuit(Dialog& dialog) {
  if (lengthUnknown_) {
    ShowMessage(kLengthUnknown);
    return;
  }
  // The key of the disc the user saw and titled: all-disc or program play may have moved to
  // another disc meanwhile, whose title must not be overwritten.
  TitleRecord record = shownDisc_;
  std::string text(platform::sys::Utf8PrefixChars(dialog.Text(ids::kTitle), kTitleMaxChars));
  if (text.empty()) {
    ShowMessage(MessageInForce(MsgNeedName));
    return;
  }
  if (std::string_view problem = TitleProblem(text); !problem.empty()) {
    ShowMessage(problem);
    return;
  }
  record.title = std::move(text);
  // A declined overwrite closes the dialog as a save does; a failed write leaves it open so
  // that the typed title is not lost.
  if (StoreDiscTitle(record)) {
    ForgetDiscTitles();  // the media controls show the new title
    if (!changer_.SlotHoldsDisc(shownSlot_))
      ShowMessage(Format(kSavedForGoneDisc, shownSlot_ + 1, DiscKey(record).c_str()));
  }
  if (record.outcome == TitleOutcome::Stored || record.outcome == TitleOutcome::Declined)
    dialog.EndDialog(platform::ui::IDOK);
}

int RunDiscTitleDialog(Changer& changer) {
  DiscTitleDialog dialog(changer);
  return dialog.DoModal();
}

}  // namespace tarvik
