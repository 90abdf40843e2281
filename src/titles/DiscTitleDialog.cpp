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
    "Disc %d can no longer be read. What you typed was saved for the disc this window was opened on (%s).";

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

int DiscTitleDialog::DoModal() {
  int result = platform::ui::RunDialog(resources::DiscInfoTemplate(), *this);
  watch_.reset();
  open_ = nullptr;
  return result;
}

bool DiscTitleDialog::OnInitDialog(Dialog& dialog) {
  dialog.SetText(ids::kTitle, "");
  dialog.SetEntryLimit(ids::kTitle, kTitleFieldChars);
  tracks_.Start(dialog);
  FillTitleDialog(dialog);
  open_ = &dialog;
  watch_.emplace([this] { FollowTitles(); });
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

void DiscTitleDialog::OnRowChosen(Dialog& dialog, int listId) {
  if (listId == ids::kTrackList) tracks_.Choose(dialog, dialog.CurrentSelection(listId));
}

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

  shownDisc_ = CurrentDiscRecord(changer_);
  ShowTitles(dialog, rows, firstTrack);
}

void DiscTitleDialog::ShowTitles(Dialog& dialog, const std::vector<std::string>& rows, int firstTrack) {
  const CurrentDiscTitles& shown = TitlesOfCurrentDisc(changer_);
  tracks_.Show(dialog, shown.sources, rows, firstTrack, static_cast<int>(State().currentTrack));
  ShowLookup(dialog, shown);
  titleFilled_ = TitleFieldFill(shown);
  dialog.SetText(ids::kTitle, titleFilled_);
}

void DiscTitleDialog::FollowTitles() {
  if (!open_ || !ShowsCurrentDisc()) return;
  const CurrentDiscTitles& shown = TitlesOfCurrentDisc(changer_);
  tracks_.Retitle(*open_, shown.sources);
  ShowLookup(*open_, shown);
  // The field follows the titles until the user types into it.
  if (std::string fill = TitleFieldFill(shown);
      open_->Text(ids::kTitle) == titleFilled_ && fill != titleFilled_) {
    titleFilled_ = std::move(fill);
    open_->SetText(ids::kTitle, titleFilled_);
  }
}

std::string DiscTitleDialog::TitleFieldFill(const CurrentDiscTitles& shown) const {
  TitleRecord record = shownDisc_;
  ReadDiscTitle(record, [&] { return TitleFieldText(shown.titles); });
  return record.title;
}

bool DiscTitleDialog::ShowsCurrentDisc() const {
  return !lengthUnknown_ && changer_.CurrentDisc() == shownSlot_ &&
         DiscKey(CurrentDiscRecord(changer_)) == DiscKey(shownDisc_);
}

void DiscTitleDialog::ShowLookup(Dialog& dialog, const CurrentDiscTitles& shown) {
  dialog.SetText(ids::kLookup, shown.lookup);
  std::vector<std::string> listed;
  for (int row = 0; row < dialog.RowCount(ids::kReleaseList); ++row)
    listed.push_back(dialog.RowText(ids::kReleaseList, row));
  if (listed == shown.releases) return;
  // The release the user picked stays picked where it moved; else the one in use, first.
  const int picked = dialog.CurrentSelection(ids::kReleaseList);
  auto kept = picked < 0 ? shown.releases.end()
                         : std::find(shown.releases.begin(), shown.releases.end(),
                                     listed[static_cast<size_t>(picked)]);
  dialog.ResetRows(ids::kReleaseList);
  for (const std::string& release : shown.releases) dialog.AddRow(ids::kReleaseList, release);
  if (!shown.releases.empty())
    dialog.SetCurrentSelection(ids::kReleaseList, kept == shown.releases.end()
                                                      ? 0
                                                      : static_cast<int>(kept - shown.releases.begin()));
}

void DiscTitleDialog::UseRelease(Dialog& dialog) {
  const int row = dialog.CurrentSelection(ids::kReleaseList);
  // The list is of the disc the dialog shows; another disc's answer is not chosen from it.
  if (row < 0 || !ShowsCurrentDisc()) {
    CurrentHost().Beep();
    return;
  }
  ChooseRelease(changer_, static_cast<size_t>(row));  // the watch shows its titles
}

void DiscTitleDialog::ShowPlayListView(Dialog& dialog) {
  const PlayerState& state = State();
  dialog.ResetRows(ids::kTrackList);
  tracks_.ListReplaced();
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
  // another disc meanwhile, whose titles must not be overwritten.
  TitleRecord record = shownDisc_;
  std::string text(platform::sys::Utf8PrefixChars(dialog.Text(ids::kTitle), kTitleMaxChars));
  // Track titles typed alone leave the disc's title as it was: a title offered from the disc
  // or the lookup is not made the user's own (cut to the field), nor is a question asked of it.
  const bool titleToStore = !tracks_.AnyTyped(dialog) || dialog.Text(ids::kTitle) != titleFilled_;
  if (titleToStore && text.empty()) {
    ShowMessage(MessageInForce(MsgNeedName));
    return;
  }
  if (std::string problem = titleToStore ? TitleProblem(text) : ""; !problem.empty()) {
    ShowMessage(problem);
    return;
  }
  if (std::string problem = tracks_.Problem(dialog); !problem.empty()) {
    ShowMessage(problem);
    return;
  }
  // The track titles first, asked about by no one: the question that follows is of the
  // disc's title alone, and declining it keeps them. A failed write leaves the dialog open so
  // that nothing typed is lost.
  if (!tracks_.Store(dialog, DiscKey(record))) return;
  record.title = std::move(text);
  if (titleToStore)
    StoreDiscTitle(record);
  else
    record.outcome = TitleOutcome::Stored;
  ReadTypedTitlesAgain(changer_);  // the media controls and the lists show the new titles
  if (record.outcome == TitleOutcome::Stored && !changer_.SlotHoldsDisc(shownSlot_))
    ShowMessage(Format(kSavedForGoneDisc, shownSlot_ + 1, DiscKey(record).c_str()));
  if (record.outcome == TitleOutcome::Stored || record.outcome == TitleOutcome::Declined)
    dialog.EndDialog(platform::ui::IDOK);
}

int RunDiscTitleDialog(Changer& changer) {
  DiscTitleDialog dialog(changer);
  return dialog.DoModal();
}

}  // namespace tarvik
