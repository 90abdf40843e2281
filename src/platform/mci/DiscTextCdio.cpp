// The disc-level CD-TEXT of a real disc, read through libcdio (kept apart from the CUE sheet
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

std::string CdTextTitleText(const std::string& devicePath) {
  // libcdio would write its complaints about a drive without a disc to stdout.
  static const bool quiet = (cdio_log_set_handler(IgnoreCdioLog), true);
  (void)quiet;
  std::unique_ptr<CdIo_t, void (*)(CdIo_t*)> cdio(cdio_open(devicePath.c_str(), DRIVER_DEVICE),
                                                  cdio_destroy);
  if (!cdio) return "";
  cdtext_t* text = cdio_get_cdtext(cdio.get());  // owned by cdio; track 0 is the whole disc
  if (!text) return "";
  return TitleLine(cdtext_get_const(text, CDTEXT_FIELD_PERFORMER, 0),
                   cdtext_get_const(text, CDTEXT_FIELD_TITLE, 0));
}

}  // namespace platform::mci
