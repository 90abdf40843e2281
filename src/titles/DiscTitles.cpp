// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the current disc's titles: the stored title, the medium's texts, the stored or
// freshly answered lookup, and the cover.

#include "titles/DiscTitles.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/Version.h"
#include "config/ProfileFile.h"
#include "device/Changer.h"
#include "device/DriveLetters.h"
#include "platform/lookup/DiscId.h"
#include "platform/lookup/DiscLookup.h"
#include "platform/mci/CueSheetText.h"
#include "platform/mci/DiscText.h"
#include "platform/profile/Profile.h"
#include "platform/system/LetterCase.h"
#include "platform/system/WindowsDirectory.h"
#include "titles/StoredAnswer.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

namespace lookup = platform::lookup;

// TARVIK.INI [Lookup]: where discs and covers are looked up; an empty value asks no one.
constexpr std::string_view kLookupSection = "Lookup";
constexpr std::string_view kServerKey = "Server";
constexpr std::string_view kCoverArtKey = "CoverArt";
constexpr std::string_view kDefaultServer = "https://musicbrainz.org";
constexpr std::string_view kDefaultCoverArt = "https://coverartarchive.org";
// Covers a user keeps beside a disc image, in the order they are looked for.
constexpr const char* kCoverFileNames[] = {"cover.jpg", "folder.jpg", "front.jpg"};

// A key of [Lookup] as the file gives it, or the default when the file does not name it (an
// empty value is kept: it turns that lookup off).
std::string LookupSetting(std::string_view key, std::string_view fallback) {
  for (const auto& [name, value] : platform::profile::GetPrivateProfileSection(kLookupSection, ProfileFile()))
    if (platform::sys::EqualNoCase(name, key)) return value;
  return std::string(fallback);
}

// Made at the first disc that needs it, ended with the window.
std::unique_ptr<lookup::DiscLookup> service;

lookup::DiscLookup* Service() {
  if (!service) {
    std::filesystem::path cache = platform::sys::CacheDirectory();
    service = std::make_unique<lookup::DiscLookup>(lookup::LookupPlaces{
        LookupSetting(kServerKey, kDefaultServer), LookupSetting(kCoverArtKey, kDefaultCoverArt),
        "tarvik/" + std::string(kVersion) + " ( " + std::string(kProjectAddress) + " )",
        cache.empty() ? std::string() : (cache / "covers").string()});
  }
  return service.get();
}

std::string FileUrl(const std::string& path) { return path.empty() ? "" : "file://" + path; }

std::string CoverBesideImage(const std::string& imagePath) {
  if (imagePath.empty()) return "";
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(imagePath, error).parent_path();
  for (const char* name : kCoverFileNames)
    if (std::filesystem::is_regular_file(folder / name, error)) return (folder / name).string();
  return "";
}

DiscTitleText MediumTitles(const platform::mci::MediumTexts& texts) {
  DiscTitleText titles{texts.disc.title, texts.disc.performer, 0, {}};
  for (size_t i = 0; i < texts.tracks.size(); ++i)
    if (!texts.tracks[i].title.empty() || !texts.tracks[i].performer.empty())
      titles.tracks[static_cast<int>(i) + 1] = {texts.tracks[i].title, texts.tracks[i].performer};
  return titles;
}

StoredAnswer AnswerOf(const std::string& discId, const lookup::Release& release) {
  StoredAnswer answer{
      discId, release.mbid, release.hasFrontCover, {release.album, release.artist, release.year, {}}};
  for (const lookup::TrackTitle& track : release.tracks)
    answer.titles.tracks[track.number] = {track.title, track.artist};
  return answer;
}

std::string ReleaseLine(const lookup::Release& release) {
  std::string line = TitleFieldText({release.album, release.artist, 0, {}});
  if (line.empty()) line = release.mbid;
  return release.year ? line + " (" + std::to_string(release.year) + ")" : line;
}

std::string OutcomeLine(const lookup::DiscAnswer& answer) {
  switch (answer.outcome) {
    case lookup::LookupOutcome::Found:
      return "Looked up: " + std::to_string(answer.releases.size()) +
             (answer.releases.size() == 1 ? " release" : " releases");
    case lookup::LookupOutcome::NotKnown: return "Looked up: the disc is not known";
    case lookup::LookupOutcome::Offline: return "Not looked up: no answer from the server";
    case lookup::LookupOutcome::Busy: return "Not looked up: the server is busy";
    case lookup::LookupOutcome::BadAnswer: return "Not looked up: the answer was not valid";
  }
  return "";
}

// The watches alive, in the order they were made.
std::vector<TitlesWatch*> watches;

// The slot and what the disc key is made of: asked at every tick, compared without making the
// key's text. No slot (-1) until a disc is read.
struct DiscPlace {
  int slot = -1;
  unsigned trackCount = 0, minutes = 0, seconds = 0;
  bool operator==(const DiscPlace&) const = default;
};

// Everything known of the disc that is current, kept until another disc is.
struct DiscRecord {
  DiscPlace place;
  std::string discKey;
  std::string imageCover;
  TitleSources sources;
  std::optional<lookup::DiscIdentity> identity;
  std::optional<lookup::DiscAnswer> answer;  // this run's, once it came
  std::optional<StoredAnswer> chosen;        // the answer in use, stored or fresh
  bool waiting = false;                      // a lookup is on its way
  CurrentDiscTitles shown;
};
DiscRecord current;

std::optional<lookup::DiscIdentity> IdentityOf(const platform::mci::DiscToc& toc) {
  std::optional<std::string> id = lookup::MusicBrainzDiscId(toc);
  if (!id) return std::nullopt;
  int first = toc.firstTrack, last = toc.LastTrack();
  while (last >= first && !toc.IsAudio(static_cast<uint32_t>(last))) --last;
  return lookup::DiscIdentity{*id, first, last - first + 1};
}

void Compose() {
  CurrentDiscTitles& shown = current.shown;
  current.sources.lookup = current.chosen ? current.chosen->titles : DiscTitleText{};
  shown.sources = current.sources;
  shown.titles = MergeTitles(current.sources);
  shown.coverUrl = FileUrl(current.imageCover);
  if (shown.coverUrl.empty() && current.chosen && current.chosen->hasCover && Service()) {
    std::string cached = Service()->CoverFile(current.chosen->releaseId);
    if (cached.empty()) Service()->FetchCover(current.chosen->releaseId);
    shown.coverUrl = FileUrl(cached);
  }
  shown.releases.clear();
  if (current.answer)
    for (const lookup::Release& release : current.answer->releases)
      shown.releases.push_back(ReleaseLine(release));
}

void Take(const lookup::Release& release) {
  current.chosen = AnswerOf(current.identity->id, release);
  StoreAnswer(current.discKey, *current.chosen);
}

// What the user stored for the disc: its title ("no title" is none) and its track titles.
void ReadTypedTitles(const Changer& changer) {
  TitleRecord record;
  record.trackCount = static_cast<uint8_t>(changer.TrackCount());
  record.minutes = static_cast<uint8_t>(changer.DiscLength().minutes);
  record.seconds = static_cast<uint8_t>(changer.DiscLength().seconds);
  ReadDiscTitle(record);
  // A title typed into the profile by hand may be in the Windows code page, as sheets are.
  current.sources.typedTitle = record.title != kNoTitle ? platform::mci::AsUtf8(record.title) : "";
  current.sources.typedTracks = ReadTrackTitles(current.discKey);
}

void ReadDisc(const Changer& changer, const std::string& discKey) {
  const int slot = changer.CurrentDisc();
  current = DiscRecord{};
  current.discKey = discKey;
  const char letter = device::DriveLetterOfSlot(slot);
  current.sources.medium = MediumTitles(platform::mci::ReadMediumTexts(letter));
  ReadTypedTitles(changer);

  std::optional<platform::mci::MediumFacts> facts = platform::mci::ReadMediumFacts(letter);
  if (facts) {
    current.imageCover = CoverBesideImage(facts->imagePath);
    current.identity = IdentityOf(facts->toc);
  }
  if (!current.identity) {
    current.shown.lookup = "Not looked up: this disc has no disc id";
  } else if ((current.chosen = ReadStoredAnswer(discKey, current.identity->id))) {
    current.shown.lookup = "Looked up before: the answer is stored";
  } else if (!Service() || !Service()->Enabled()) {
    current.shown.lookup = "Not looked up: lookups are off";
  } else {
    // A disc asked about before in this run is not asked again: its answer (or the lack of
    // one) is taken as it came.
    Service()->Ask(*current.identity);
    current.waiting = true;
    current.shown.lookup = "Looking up...";
  }
}

// The lookup's answer, when it has come since the last call.
void TakeAnswer() {
  std::optional<lookup::DiscAnswer> answer = Service()->Answer(current.identity->id);
  if (!answer) return;
  current.waiting = false;
  current.shown.lookup = OutcomeLine(*answer);
  if (answer->outcome == lookup::LookupOutcome::Found) Take(answer->releases.front());
  current.answer = std::move(answer);
}

bool DiscReady(const Changer& changer) {
  return changer.DiscsPresent() > 0 && changer.Transport() != TransportState::NotReady &&
         changer.Transport() != TransportState::Checking && changer.CurrentDisc() >= 0 &&
         changer.CurrentDisc() < kSlotCount && changer.TrackCount() > 0;
}

}  // namespace

void TellTitlesWatches();

const CurrentDiscTitles& TitlesOfCurrentDisc(const Changer& changer) {
  static const CurrentDiscTitles kNone;
  if (!DiscReady(changer)) {
    current = DiscRecord{};  // the disc that comes next is read afresh, though it has the same key
    return kNone;
  }
  const DiscPlace place{changer.CurrentDisc(), changer.TrackCount(),
                        static_cast<unsigned>(changer.DiscLength().minutes),
                        static_cast<unsigned>(changer.DiscLength().seconds)};
  bool changed = current.place.slot < 0 || place != current.place;
  if (changed) {
    const std::string discKey = DiscKey(place.trackCount, place.minutes, place.seconds);
    ReadDisc(changer, discKey);
    current.place = place;
  }
  bool answered = false;
  if (current.waiting && Service()) {
    TakeAnswer();
    answered = !current.waiting;
  }
  // A cover on its way shows once it is in the cache.
  bool coverDue = current.shown.coverUrl.empty() && current.chosen && current.chosen->hasCover && Service();
  if (changed || answered || coverDue) Compose();
  if (answered && !changed) TellTitlesWatches();
  return current.shown;
}

void ChooseRelease(const Changer& changer, size_t index) {
  TitlesOfCurrentDisc(changer);
  if (!current.answer || index >= current.answer->releases.size()) return;
  Take(current.answer->releases[index]);
  // The chosen one is first in the list from now on, as it is the one in use.
  std::rotate(current.answer->releases.begin(), current.answer->releases.begin() + static_cast<long>(index),
              current.answer->releases.begin() + static_cast<long>(index) + 1);
  Compose();
  TellTitlesWatches();
}

void ReadTypedTitlesAgain(const Changer& changer) {
  const DiscPlace before = current.place;
  TitlesOfCurrentDisc(changer);  // a disc that became current meanwhile is read whole, typed titles too
  if (current.place.slot < 0 || current.place != before) return;
  ReadTypedTitles(changer);
  Compose();
  TellTitlesWatches();
}

TitlesWatch::TitlesWatch(std::function<void()> changed) : changed_(std::move(changed)) {
  watches.push_back(this);
}

TitlesWatch::~TitlesWatch() { std::erase(watches, this); }

void TellTitlesWatches() {
  // A watch may end while another is told (a dialog that closes): only live ones are told.
  const std::vector<TitlesWatch*> told = watches;
  for (TitlesWatch* watch : told)
    if (std::find(watches.begin(), watches.end(), watch) != watches.end()) watch->changed_();
}

void StopLookups() {
  service.reset();
  current = DiscRecord{};
}

std::string TitledTrackRow(const std::string& row, const DiscTitleText& titles, int track) {
  auto found = titles.tracks.find(track);
  if (found == titles.tracks.end() || found->second.title.empty()) return row;
  return row + found->second.title;
}

}  // namespace tarvik
