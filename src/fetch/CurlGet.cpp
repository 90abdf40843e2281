// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/CurlGet.h"

#include <curl/curl.h>

#include <memory>

namespace fetch {
namespace {

using platform::lookup::FetchRequest;
using platform::lookup::HttpReply;

// A cover is a redirect or two away from where its archive names it.
constexpr long kMostRedirects = 5;

struct Transfer {
  HttpReply* reply;
  size_t cap;
  bool overflowed = false;
};

size_t TakeBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  if (transfer->reply->body.size() + bytes > transfer->cap) {
    transfer->overflowed = true;
    return 0;  // ends the transfer
  }
  transfer->reply->body.append(data, bytes);
  return bytes;
}

HttpReply::Kind KindOf(CURLcode code, const Transfer& transfer) {
  switch (code) {
    case CURLE_OK: return HttpReply::Kind::Answered;
    case CURLE_WRITE_ERROR: return transfer.overflowed ? HttpReply::Kind::TooLarge : HttpReply::Kind::Cut;
    case CURLE_FILESIZE_EXCEEDED: return HttpReply::Kind::TooLarge;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return HttpReply::Kind::NoAnswer;
    default: return HttpReply::Kind::Cut;
  }
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpReply CurlGet(const FetchRequest& request) {
  HttpReply reply;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return reply;
  Transfer transfer{&reply, request.limits.bodyCap, false};
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      curl_slist_append(nullptr, ("Accept: " + request.accept).c_str()));
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMostRedirects);
  // Timeouts without signals, as in any process that may grow threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeout.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.totalTimeout.count()));
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.bodyCap));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  reply.kind = KindOf(curl_easy_perform(c), transfer);
  if (reply.kind != HttpReply::Kind::Answered) {
    reply.body.clear();
    return reply;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_off_t retryAfter = -1;
  if (curl_easy_getinfo(c, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0 &&
      reply.status == 503)
    reply.retryAfter = std::chrono::seconds(retryAfter);
  return reply;
}

}  // namespace fetch
