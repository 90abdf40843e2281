// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace platform::lookup {
namespace {

// A cover is a redirect or two away from where its archive names it.
constexpr long kMostRedirects = 5;

struct Transfer {
  HttpReply* reply;
  size_t cap;
  bool overflowed = false;
  const std::atomic<bool>* stop;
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

int StopWhenAsked(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

HttpReply::Kind KindOf(CURLcode code, const Transfer& transfer) {
  switch (code) {
    case CURLE_OK: return HttpReply::Kind::Answered;
    case CURLE_WRITE_ERROR: return transfer.overflowed ? HttpReply::Kind::TooLarge : HttpReply::Kind::Cut;
    case CURLE_FILESIZE_EXCEEDED: return HttpReply::Kind::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK: return HttpReply::Kind::Stopped;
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

void InitHttpOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpReply HttpGet(const std::string& url, const std::string& userAgent, std::string_view accept,
                  const HttpLimits& limits, const std::atomic<bool>& stop) {
  InitHttpOnce();
  HttpReply reply;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return reply;
  Transfer transfer{&reply, limits.bodyCap, false, &stop};
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      curl_slist_append(nullptr, ("Accept: " + std::string(accept)).c_str()));
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: this runs on a worker thread
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyCap));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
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

}  // namespace platform::lookup
