// SPDX-License-Identifier: GPL-3.0-or-later
#include "titles/TrackTitleEditor.h"

#include "config/TextFormat.h"
#include "resources/dialogs/DialogIds.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

using platform::ui::Dialog;
namespace ids = resources::discinfo;

constexpr const char* kNoTrackChosen = "Track title";

}  // namespace

void TrackTitleEditor::Start(Dialog& dialog) {
  dialog.SetText(ids::kTrackTitleLabel, kNoTrackChosen);
  dialog.SetEntryLimit(ids::kTrackTitle, static_cast<int>(kTrackTitleMaxChars));
}

void TrackTitleEditor::Show(Dialog& dialog, const TitleSources& sources, std::vector<std::string> rows,
                            int firstTrack, int chosenTrack) {
  sources_ = sources;
  rows_ = std::move(rows);
  firstTrack_ = firstTrack;
  listed_ = true;
  const DiscTitleText titles = Titles();
  for (size_t i = 0; i < rows_.size(); ++i)
    dialog.AddRow(ids::kTrackList, TitledTrackRow(rows_[i], titles, firstTrack_ + static_cast<int>(i)));
  if (rows_.empty()) return;
  int row = chosenTrack - firstTrack_;
  if (row < 0 || row >= static_cast<int>(rows_.size())) row = 0;
  dialog.SetCurrentSelection(ids::kTrackList, row);
  Fill(dialog, firstTrack_ + row);
}

void TrackTitleEditor::Retitle(Dialog& dialog, const TitleSources& sources) {
  KeepTypedText(dialog);  // what is being typed wins over what came, in the list too
  sources_ = sources;
  const DiscTitleText titles = Titles();
  for (size_t i = 0; i < rows_.size(); ++i) ShowRow(dialog, firstTrack_ + static_cast<int>(i), titles);
  if (chosen_ && !typed_.contains(chosen_) && TitleOf(chosen_) != filled_) Fill(dialog, chosen_);
}

void TrackTitleEditor::Choose(Dialog& dialog, int row) {
  if (!listed_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  KeepTypedText(dialog);
  Fill(dialog, firstTrack_ + row);
}

bool TrackTitleEditor::AnyTyped(Dialog& dialog) {
  KeepTypedText(dialog);
  return !typed_.empty();
}

std::string TrackTitleEditor::Problem(Dialog& dialog) {
  KeepTypedText(dialog);
  for (const auto& [track, title] : typed_) {
    std::string problem = TitleProblem(title, Format("The title of track %d", track));
    if (problem.empty()) continue;
    if (listed_) dialog.SetCurrentSelection(ids::kTrackList, track - firstTrack_);
    Fill(dialog, track);
    return problem;
  }
  return {};
}

bool TrackTitleEditor::Store(Dialog& dialog, const std::string& discKey) {
  KeepTypedText(dialog);
  return StoreTrackTitles(discKey, typed_);
}

DiscTitleText TrackTitleEditor::Titles() const { return MergeTitles(WithTypedTracks(sources_, typed_)); }

std::string TrackTitleEditor::TitleOf(int track) const {
  const DiscTitleText titles = Titles();
  auto found = titles.tracks.find(track);
  return found == titles.tracks.end() ? "" : found->second.title;
}

void TrackTitleEditor::KeepTypedText(Dialog& dialog) {
  if (!chosen_) return;
  std::string text = dialog.Text(ids::kTrackTitle);
  if (text == filled_) return;  // nothing typed over what the field showed
  typed_[chosen_] = text;
  filled_ = std::move(text);
  ShowRow(dialog, chosen_, Titles());
}

void TrackTitleEditor::Fill(Dialog& dialog, int track) {
  chosen_ = track;
  filled_ = TitleOf(track);
  dialog.SetText(ids::kTrackTitleLabel, Format("Track %d title", track));
  dialog.SetText(ids::kTrackTitle, filled_);
}

void TrackTitleEditor::ShowRow(Dialog& dialog, int track, const DiscTitleText& titles) const {
  const int row = track - firstTrack_;
  if (!listed_ || row < 0 || row >= static_cast<int>(rows_.size())) return;
  std::string text = TitledTrackRow(rows_[static_cast<size_t>(row)], titles, track);
  if (dialog.RowText(ids::kTrackList, row) != text) dialog.SetRowText(ids::kTrackList, row, text);
}

}  // namespace tarvik
