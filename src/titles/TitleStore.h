// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Disc titles in the profile file. A disc has no identifier of its own, so it is known by its
// track count and its total length to the second: that triple, written "12:45:03", names the
// section whose "title" key holds the disc's title. Discs with equal triples share a title.
// The titles the user typed for tracks stand beside it, one key each by the disc's own track
// number, which no lookup's answer writes (its keys all begin with "lookup"):
//
//   [12:45:03]
//   title=Kind of Blue
//   trackTitle1=So What
//   trackTitle3=Blue in Green

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tarvik {

// A title field holds 40 characters, the last one kept free as in every name field.
inline constexpr size_t kTitleMaxChars = 39;
inline constexpr std::string_view kTitleKey = "title";
// A track title field holds more than a disc title's, for track names are longer (a movement
// of a symphony with its tempo); still one short line of the file.
inline constexpr size_t kTrackTitleMaxChars = 127;
inline constexpr std::string_view kTrackTitleKey = "trackTitle";  // followed by the track number
// What the title field shows for a disc that has no title yet.
inline constexpr std::string_view kNoTitle = "no title";
// How the last store of a record ended.
enum class TitleOutcome {
  None,  // not stored yet
  Stored,
  Declined,  // the user kept the title stored before
  Failed,    // the file could not be written
};

// Carries one title between the dialog and the store, for one call.
struct TitleRecord {
  std::string title;
  uint8_t trackCount = 0;
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  TitleOutcome outcome = TitleOutcome::None;
};

// "%2.2u:%2.2u:%2.2u" of the low 8 bits of each number.
std::string DiscKey(unsigned trackCount, unsigned minutes, unsigned seconds);
std::string DiscKey(const TitleRecord& record);

// Puts the title stored under the record's key into record.title. When nothing (or an empty
// value) is stored: the title the medium itself carries, when mediumTitle gives one, else
// kNoTitle. Either way shortened to kTitleMaxChars characters, for a title written into the
// file by hand may be longer than the field.
void ReadDiscTitle(TitleRecord& record, const std::function<std::string()>& mediumTitle = {});

// Why a title cannot be stored as it stands (the file would change it), or empty when it can:
// a line break or other control character, or blanks at either end that the file would drop.
// The message names the title as `whose` says ("A disc title", "The title of track 3").
std::string TitleProblem(std::string_view title, std::string_view whose = "A disc title");

// Stores record.title under the record's key. When a title is stored there already (also the
// same text) the user is asked first (msg9); declining writes nothing. A failed write is
// reported to the user with its reason. record.outcome tells which; returns true when the
// title was written.
bool StoreDiscTitle(TitleRecord& record);

// The track titles the user stored for the disc of this key, by track number; a title written
// into the file by hand is shortened to kTrackTitleMaxChars characters.
std::map<int, std::string> ReadTrackTitles(const std::string& discKey);

// Stores these track titles under the disc key in one write, each over the one stored before
// without asking (the user typed it over that one in the dialog); an empty title removes the
// track's key. A failed write is reported to the user with its reason; returns true when the
// titles were written.
bool StoreTrackTitles(const std::string& discKey, const std::map<int, std::string>& titles);

}  // namespace tarvik
