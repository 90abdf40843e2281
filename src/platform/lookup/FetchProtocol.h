// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player and its fetching helper (tarvik-fetch, which does the one GET in a process
// of its own) say to each other: the request as the helper's arguments, one value to an
// argument, and the reply the helper writes on its standard output, framed so that a reply
// that broke off, or anything else on that output, is told from a whole one:
//
//   tarvik-fetch 1 <kind> <status> <Retry-After seconds, -1 for none> <body bytes>\n<body>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lookup/HttpGet.h"

namespace platform::lookup {

struct FetchRequest {
  std::string url;
  std::string userAgent;
  std::string accept;
  HttpLimits limits;
};

// The helper's arguments (after its own name) for the request, and the request they name;
// nothing when an argument is missing, repeated, unknown or not a number where one belongs.
std::vector<std::string> FetchArguments(const FetchRequest& request);
std::optional<FetchRequest> ParseFetchArguments(const std::vector<std::string>& arguments);

// The header line is never longer than this, so a reader knows the most it may be sent.
constexpr size_t kFrameHeaderMost = 128;

std::string FrameOf(const HttpReply& reply);
// The reply a helper's whole output frames: NoAnswer when it wrote nothing (it could not
// start, or died before it had a word to say), Cut when the output is not one whole frame.
HttpReply ReadFrame(std::string_view output);

}  // namespace platform::lookup
