// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the web service says about a disc, read into titles the player can take: the releases
// that carry the disc, each with its album, artist, year and the titles of this disc's tracks.

#include <string>
#include <string_view>
#include <vector>

namespace platform::lookup {

// The disc an answer is for: its id and the audio tracks its answer's titles are numbered by.
struct DiscIdentity {
  std::string id;
  int firstTrack = 1;
  int trackCount = 0;
};

struct TrackTitle {
  int number = 0;      // the disc's own track number
  std::string title;   // never empty
  std::string artist;  // only when it differs from the release's artist
};

struct Release {
  std::string mbid;    // the release's MusicBrainz id, the name of its cover art
  std::string album;   // "" when the answer gave no valid title
  std::string artist;  // the artist credit with its join phrases; "" when not valid
  int year = 0;        // 0 when the answer gives no date
  bool hasFrontCover = false;
  bool listsThisDisc = false;      // its medium names this disc id (else it matched by track count)
  std::vector<TrackTitle> tracks;  // by number; a track without a valid title is left out
};

enum class LookupOutcome {
  Found,      // releases holds one or more
  NotKnown,   // the service does not know the disc
  Offline,    // no answer came: no network, no server, or it timed out
  Busy,       // the service asked us to come back later
  BadAnswer,  // an answer came that is not whole and valid, or not for this disc
};

struct DiscAnswer {
  std::string discId;
  LookupOutcome outcome = LookupOutcome::BadAnswer;
  std::vector<Release> releases;  // the preferred first: those whose medium lists this disc id
  std::string problem;            // why, for an answer that is not Found; for the log
};

// Reads the body of an answer to a disc id lookup. A body that is not JSON of the service's
// shape, or is for another disc id, is a BadAnswer; an answer without releases is NotKnown.
DiscAnswer ReadDiscAnswer(std::string_view body, const DiscIdentity& disc);

// Whether a text is a MusicBrainz id (a UUID in its lower-case form), so that nothing else
// is ever put into a request's path or a cached file's name.
bool IsMbid(std::string_view text);

}  // namespace platform::lookup
