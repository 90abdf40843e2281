// SPDX-License-Identifier: GPL-3.0-or-later
#include "titles/StoredAnswer.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "config/ProfileFile.h"
#include "platform/lookup/TitleText.h"
#include "platform/profile/Profile.h"
#include "platform/system/LetterCase.h"

namespace tarvik {
namespace {

constexpr std::string_view kPrefix = "lookup";
constexpr std::string_view kDiscKeyName = "lookupDisc";
constexpr std::string_view kReleaseKey = "lookupRelease";
constexpr std::string_view kAlbumKey = "lookupAlbum";
constexpr std::string_view kArtistKey = "lookupArtist";
constexpr std::string_view kYearKey = "lookupYear";
constexpr std::string_view kCoverKey = "lookupCover";
constexpr std::string_view kTrackKey = "lookupTrack";
constexpr std::string_view kTrackArtistKey = "lookupTrackArtist";
// Track numbers are two decimal digits.
constexpr int kLastTrackNumber = 99;

std::string TrackKey(std::string_view name, int number) { return std::string(name) + std::to_string(number); }

// The section's keys in lower case, each with the first value the file gives it.
std::map<std::string, std::string> SectionValues(const std::string& section) {
  std::map<std::string, std::string> values;
  for (auto& [key, value] : platform::profile::GetPrivateProfileSection(section, ProfileFile()))
    values.emplace(platform::sys::ToLower(key), std::move(value));
  return values;
}

// A stored text taken as a lookup's title is: whole and valid, or not at all (the file may
// have been edited by hand).
std::string StoredText(const std::map<std::string, std::string>& values, std::string_view key) {
  auto found = values.find(platform::sys::ToLower(key));
  return found == values.end() ? "" : platform::lookup::ValidTitle(found->second).value_or("");
}

}  // namespace

std::optional<StoredAnswer> ReadStoredAnswer(const std::string& discKey, const std::string& discId) {
  const std::map<std::string, std::string> values = SectionValues(discKey);
  auto id = values.find(platform::sys::ToLower(kDiscKeyName));
  if (id == values.end() || id->second != discId) return std::nullopt;
  StoredAnswer answer;
  answer.discId = discId;
  answer.releaseId = StoredText(values, kReleaseKey);
  answer.hasCover = StoredText(values, kCoverKey) == "1";
  answer.titles.album = StoredText(values, kAlbumKey);
  answer.titles.artist = StoredText(values, kArtistKey);
  answer.titles.year = std::atoi(StoredText(values, kYearKey).c_str());
  for (int number = 1; number <= kLastTrackNumber; ++number) {
    TrackTitleText track{StoredText(values, TrackKey(kTrackKey, number)),
                         StoredText(values, TrackKey(kTrackArtistKey, number))};
    if (!track.title.empty()) answer.titles.tracks[number] = std::move(track);
  }
  return answer;
}

bool StoreAnswer(const std::string& discKey, const StoredAnswer& answer) {
  // Every value is kept as a string until the one write, which takes views of them.
  std::vector<std::pair<std::string, std::optional<std::string>>> keys = {
      {std::string(kDiscKeyName), answer.discId},
      {std::string(kReleaseKey), answer.releaseId},
      {std::string(kAlbumKey), answer.titles.album},
      {std::string(kArtistKey), answer.titles.artist},
      {std::string(kYearKey), answer.titles.year ? std::to_string(answer.titles.year) : ""},
      {std::string(kCoverKey), answer.hasCover ? "1" : "0"},
  };
  for (const auto& [number, track] : answer.titles.tracks) {
    keys.emplace_back(TrackKey(kTrackKey, number), track.title);
    keys.emplace_back(TrackKey(kTrackArtistKey, number), track.artist);
  }
  // An earlier answer's keys that this one does not have go (a release with more tracks).
  for (const auto& [key, value] : SectionValues(discKey)) {
    bool kept = false;
    for (const auto& change : keys) kept |= platform::sys::EqualNoCase(change.first, key);
    if (!kept && key.starts_with(kPrefix)) keys.emplace_back(key, std::nullopt);
  }
  std::vector<platform::profile::KeyChange> changes;
  for (const auto& [key, value] : keys)
    changes.push_back(
        {key, value && !value->empty() ? std::optional<std::string_view>(*value) : std::nullopt});
  return platform::profile::WritePrivateProfileKeys(discKey, changes, ProfileFile());
}

}  // namespace tarvik
