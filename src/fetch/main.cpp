// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-fetch: the player's helper for its disc lookups. It does one HTTP(S) GET, named by
// its arguments, and writes the framed reply on its standard output, then ends; the player
// runs one for each request, so that libcurl and the TLS libraries never live in the player.

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "fetch/CurlGet.h"

namespace {

using platform::lookup::HttpReply;

bool WriteAll(const std::string& text) {
  for (size_t written = 0; written < text.size();) {
    ssize_t wrote = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    written += static_cast<size_t>(wrote);
  }
  return true;
}

// Exit statuses: the reply was written; the arguments were not a request; the reply could not
// be written.
constexpr int kWritten = 0;
constexpr int kBadArguments = 2;
constexpr int kNotWritten = 1;

}  // namespace

int main(int argc, char** argv) {
  auto request = platform::lookup::ParseFetchArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!request) {
    std::fputs(
        "tarvik-fetch: the player's helper for its disc lookups; it is started by the player, "
        "not by hand.\n",
        stderr);
    return kBadArguments;
  }
  HttpReply reply;  // NoAnswer, unless libcurl starts
  if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
    reply = fetch::CurlGet(*request);
    curl_global_cleanup();
  }
  return WriteAll(platform::lookup::FrameOf(reply)) ? kWritten : kNotWritten;
}
