// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/HttpGet.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/lookup/FetchProcess.h"
#include "platform/system/ExecutableFolder.h"

namespace platform::lookup {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHelperName = "tarvik-fetch";

// Where the helper is looked for, the first that can be run winning: beside the running
// executable (the build folder, where the player and the tests run from their own build's
// helper), then where an install puts it, from the executable's own folder (bin/ and
// libexec/tarvik/ under any prefix) and as the build was configured.
std::vector<fs::path> HelperPlaces() {
  std::vector<fs::path> places;
  if (fs::path folder = sys::ExecutableFolder(); !folder.empty()) {
    places.push_back(folder / kHelperName);
    places.push_back((folder / TARVIK_FETCH_FROM_BINDIR / kHelperName).lexically_normal());
  }
  places.push_back(TARVIK_FETCH_INSTALLED);
  return places;
}

std::string FindHelper() {
  for (const fs::path& place : HelperPlaces())
    if (::access(place.c_str(), X_OK) == 0) return place.string();
  return {};
}

}  // namespace

HttpReply HttpGet(const std::string& url, const std::string& userAgent, std::string_view accept,
                  const HttpLimits& limits, const std::atomic<bool>& stop) {
  return RunFetchHelper(FindHelper(), {url, userAgent, std::string(accept), limits}, stop);
}

}  // namespace platform::lookup
