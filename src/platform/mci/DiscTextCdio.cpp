// The CD-TEXT of a real disc, for the disc and each track, read through libcdio (kept apart from the CUE sheet
// reader: libcdio and libcue both name a function cdtext_get).

#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>

#include <memory>

#include "platform/mci/DiscText.h"

namespace platform::mci {
namespace {

void IgnoreCdioLog(cdio_log_level_t, const char*) {}

}  // namespace

MediumTexts CdTextTexts(const std::string& devicePath) {
  // libcdio would write its complaints about a drive without a disc to stdout.
  static const bool quiet = (cdio_log_set_handler(IgnoreCdioLog), true);
  (void)quiet;
  std::unique_ptr<CdIo_t, void (*)(CdIo_t*)> cdio(cdio_open(devicePath.c_str(), DRIVER_DEVICE),
                                                  cdio_destroy);
  MediumTexts texts;
  if (!cdio) return texts;
  cdtext_t* text = cdio_get_cdtext(cdio.get());  // owned by cdio; track 0 is the whole disc
  if (!text) return texts;
  auto entry = [&](track_t track) {
    return MediumTexts::Entry{TextLine(cdtext_get_const(text, CDTEXT_FIELD_TITLE, track)),
                              TextLine(cdtext_get_const(text, CDTEXT_FIELD_PERFORMER, track))};
  };
  texts.disc = entry(0);
  track_t last = cdio_get_last_track_num(cdio.get());
  if (last == CDIO_INVALID_TRACK) return texts;
  for (track_t track = 1; track <= last; ++track) texts.tracks.push_back(entry(track));
  return texts;
}

}  // namespace platform::mci
