// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/DiscAnswer.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/lookup/TitleText.h"

namespace platform::lookup {
namespace {

using Json = nlohmann::json;

// The member of an object, when the object has it with the wanted type; nothing otherwise.
const Json* Member(const Json& object, const char* key, Json::value_t type) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  if (found == object.end() || found->type() != type) return nullptr;
  return &*found;
}

std::string_view StringAt(const Json& object, const char* key) {
  const Json* text = Member(object, key, Json::value_t::string);
  return text ? std::string_view(text->get_ref<const std::string&>()) : std::string_view();
}

const Json& ArrayAt(const Json& object, const char* key) {
  static const Json kEmpty = Json::array();
  const Json* array = Member(object, key, Json::value_t::array);
  return array ? *array : kEmpty;
}

std::optional<int> IntegerAt(const Json& object, const char* key) {
  const Json* number = Member(object, key, Json::value_t::number_unsigned);
  if (!number) return std::nullopt;
  auto value = number->get<uint64_t>();
  return value <= 1000 ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

// An artist credit: each credited name followed by its join phrase ("Simon", " & ",
// "Garfunkel"), taken only when the whole is a valid title.
std::string ArtistCredit(const Json& credits) {
  std::string joined;
  for (const Json& credit : credits) {
    if (!Member(credit, "name", Json::value_t::string)) return "";
    joined += StringAt(credit, "name");
    joined += StringAt(credit, "joinphrase");
  }
  return ValidTitle(joined).value_or("");
}

// The year of a date of the form YYYY, YYYY-MM or YYYY-MM-DD.
int YearOf(std::string_view date) {
  if (date.size() < 4 ||
      !std::all_of(date.begin(), date.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  if (date.size() > 4 && date[4] != '-') return 0;
  return std::stoi(std::string(date.substr(0, 4)));
}

bool ListsDisc(const Json& medium, std::string_view discId) {
  const Json& discs = ArrayAt(medium, "discs");
  return std::any_of(discs.begin(), discs.end(), [&](const Json& d) { return StringAt(d, "id") == discId; });
}

// The medium of a release that is this disc: the one that lists the disc id, else the first
// with as many tracks as the disc has.
const Json* MediumOf(const Json& release, const DiscIdentity& disc, bool& listsDisc) {
  const Json& media = ArrayAt(release, "media");
  for (const Json& medium : media)
    if (ListsDisc(medium, disc.id)) return listsDisc = true, &medium;
  for (const Json& medium : media)
    if (IntegerAt(medium, "track-count") == disc.trackCount) return listsDisc = false, &medium;
  return nullptr;
}

std::vector<TrackTitle> TrackTitles(const Json& medium, const DiscIdentity& disc,
                                    const std::string& releaseArtist) {
  std::vector<TrackTitle> titles;
  for (const Json& track : ArrayAt(medium, "tracks")) {
    auto position = IntegerAt(track, "position");
    if (!position || *position < 1 || *position > disc.trackCount) continue;
    int number = disc.firstTrack + *position - 1;
    if (std::any_of(titles.begin(), titles.end(), [&](const TrackTitle& t) { return t.number == number; }))
      continue;
    const Json* recording = Member(track, "recording", Json::value_t::object);
    std::string_view title = StringAt(track, "title");
    if (title.empty() && recording) title = StringAt(*recording, "title");
    auto valid = ValidTitle(title);
    if (!valid) continue;
    const Json* credits = Member(track, "artist-credit", Json::value_t::array);
    if (!credits && recording) credits = Member(*recording, "artist-credit", Json::value_t::array);
    std::string artist = credits ? ArtistCredit(*credits) : "";
    titles.push_back({number, *valid, artist == releaseArtist ? "" : artist});
  }
  std::sort(titles.begin(), titles.end(),
            [](const TrackTitle& a, const TrackTitle& b) { return a.number < b.number; });
  return titles;
}

std::optional<Release> ReadRelease(const Json& json, const DiscIdentity& disc) {
  Release release;
  release.mbid = StringAt(json, "id");
  if (!IsMbid(release.mbid)) return std::nullopt;
  const Json* medium = MediumOf(json, disc, release.listsThisDisc);
  if (!medium) return std::nullopt;
  release.album = ValidTitle(StringAt(json, "title")).value_or("");
  release.artist = ArtistCredit(ArrayAt(json, "artist-credit"));
  release.year = YearOf(StringAt(json, "date"));
  if (const Json* coverArt = Member(json, "cover-art-archive", Json::value_t::object))
    release.hasFrontCover =
        Member(*coverArt, "front", Json::value_t::boolean) && (*coverArt)["front"].get<bool>();
  release.tracks = TrackTitles(*medium, disc, release.artist);
  return release;
}

DiscAnswer Refused(const DiscIdentity& disc, std::string problem) {
  return {disc.id, LookupOutcome::BadAnswer, {}, std::move(problem)};
}

}  // namespace

DiscAnswer ReadDiscAnswer(std::string_view body, const DiscIdentity& disc) {
  Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) return Refused(disc, "the answer is not whole JSON");
  if (StringAt(json, "id") != disc.id) return Refused(disc, "the answer is for another disc");
  if (!Member(json, "releases", Json::value_t::array)) return Refused(disc, "the answer names no releases");
  DiscAnswer answer{disc.id, LookupOutcome::Found, {}, ""};
  for (const Json& release : json["releases"])
    if (auto read = ReadRelease(release, disc)) answer.releases.push_back(std::move(*read));
  std::stable_partition(answer.releases.begin(), answer.releases.end(),
                        [](const Release& r) { return r.listsThisDisc; });
  if (answer.releases.empty()) {
    answer.outcome = LookupOutcome::NotKnown;
    answer.problem = "no release of the answer has this disc";
  }
  return answer;
}

bool IsMbid(std::string_view text) {
  static constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  if (text.size() != kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    char c = text[i];
    bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    if (kForm[i] == '-' ? c != '-' : !hex) return false;
  }
  return true;
}

}  // namespace platform::lookup
