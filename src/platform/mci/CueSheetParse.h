// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CUE sheet read by libcue without a word on the player's standard error: libcue prints
// its complaints there, so they are caught and kept, with the sheet line they are about.

#include <libcue.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mci {

struct CdDeleter {
  void operator()(Cd* cd) const { cd_delete(cd); }
};

struct ParsedCueSheet {
  std::unique_ptr<Cd, CdDeleter> cd;  // none when libcue could make nothing of it
  std::string complaint;              // libcue's first complaint; empty when it had none
  int line = 0;                       // the sheet line the complaint is about, when known
  std::vector<int> unknownLines;      // lines of no keyword a sheet has, which libcue is not shown
};

// Parses a sheet that DecodeCueSheet has decoded (it is normalised here).
ParsedCueSheet ParseCueSheet(std::string_view decoded);

}  // namespace platform::mci
