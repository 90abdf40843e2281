// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One HTTP(S) GET with the limits a background lookup needs: it gives up on a server that
// does not connect or answer in time, and on a body larger than any answer should be.

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>

namespace platform::lookup {

struct HttpLimits {
  // Long enough for a slow line, short enough that a dead one is noticed soon.
  std::chrono::milliseconds connectTimeout{10'000};
  std::chrono::milliseconds totalTimeout{30'000};
  // A disc's answer is tens of KiB and a small cover a few; more is not an answer.
  size_t bodyCap = 4 << 20;
};

struct HttpReply {
  enum class Kind {
    Answered,  // status and body hold the server's answer, whole
    NoAnswer,  // no connection, or none in time: the network is down or the server is
    Cut,       // the answer broke off, or was not HTTP
    TooLarge,  // the body is longer than the cap
    Stopped,   // the one who asked no longer waits
  };
  Kind kind = Kind::NoAnswer;
  long status = 0;
  std::string body;
  std::chrono::seconds retryAfter{-1};  // from a Retry-After header; negative when none
};

// GETs a URL (http or https only; proxies as the environment names them), asking for the
// media type accept. stop ends the transfer early when it turns true. The GET is done by the
// fetching helper (tarvik-fetch) in a process of its own, so that this process never loads
// libcurl; without the helper every call is NoAnswer.
HttpReply HttpGet(const std::string& url, const std::string& userAgent, std::string_view accept,
                  const HttpLimits& limits, const std::atomic<bool>& stop);

}  // namespace platform::lookup
