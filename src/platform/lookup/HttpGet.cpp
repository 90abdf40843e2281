// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/HttpGet.h"

// The plain functions, without the macros that check setopt's arguments: they are called
// through pointers here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

namespace platform::lookup {
namespace {

// libcurl and what it brings (TLS, HTTP/2, Kerberos, LDAP: some 25 libraries, 8 ms of every
// start) are loaded with the first request, on the lookup's thread, so that a start pays
// nothing for them. Debian's libcurl4 first, its GnuTLS flavour else.
constexpr const char* kCurlLibraries[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

struct CurlFunctions {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) init = nullptr;
  decltype(&curl_easy_setopt) setopt = nullptr;
  decltype(&curl_easy_perform) perform = nullptr;
  decltype(&curl_easy_getinfo) getinfo = nullptr;
  decltype(&curl_easy_cleanup) cleanup = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The library's functions, loaded and made ready once a process; null when it is not there.
const CurlFunctions* Curl() {
  static const CurlFunctions* const loaded = []() -> const CurlFunctions* {
    static CurlFunctions f;
    for (const char* name : kCurlLibraries) {
      void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
      if (!library) continue;
      if (Find(library, "curl_global_init", f.globalInit) && Find(library, "curl_easy_init", f.init) &&
          Find(library, "curl_easy_setopt", f.setopt) && Find(library, "curl_easy_perform", f.perform) &&
          Find(library, "curl_easy_getinfo", f.getinfo) && Find(library, "curl_easy_cleanup", f.cleanup) &&
          Find(library, "curl_slist_append", f.slistAppend) &&
          Find(library, "curl_slist_free_all", f.slistFreeAll) &&
          f.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        return &f;
      ::dlclose(library);
    }
    return nullptr;
  }();
  return loaded;
}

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
  void operator()(CURL* curl) const { Curl()->cleanup(curl); }
};
struct HeaderListDeleter {
  void operator()(curl_slist* list) const { Curl()->slistFreeAll(list); }
};

}  // namespace

HttpReply HttpGet(const std::string& url, const std::string& userAgent, std::string_view accept,
                  const HttpLimits& limits, const std::atomic<bool>& stop) {
  HttpReply reply;
  const CurlFunctions* api = Curl();
  if (!api) return reply;  // no libcurl: as good as no network
  std::unique_ptr<CURL, CurlDeleter> curl(api->init());
  if (!curl) return reply;
  Transfer transfer{&reply, limits.bodyCap, false, &stop};
  std::unique_ptr<curl_slist, HeaderListDeleter> headers(
      api->slistAppend(nullptr, ("Accept: " + std::string(accept)).c_str()));
  CURL* c = curl.get();
  api->setopt(c, CURLOPT_URL, url.c_str());
  api->setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
  api->setopt(c, CURLOPT_HTTPHEADER, headers.get());
  api->setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  api->setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api->setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  api->setopt(c, CURLOPT_MAXREDIRS, kMostRedirects);
  api->setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: this runs on a worker thread
  api->setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  api->setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  api->setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.bodyCap));
  api->setopt(c, CURLOPT_WRITEFUNCTION, TakeBody);
  api->setopt(c, CURLOPT_WRITEDATA, &transfer);
  api->setopt(c, CURLOPT_XFERINFOFUNCTION, StopWhenAsked);
  api->setopt(c, CURLOPT_XFERINFODATA, &transfer);
  api->setopt(c, CURLOPT_NOPROGRESS, 0L);
  reply.kind = KindOf(api->perform(c), transfer);
  if (reply.kind != HttpReply::Kind::Answered) {
    reply.body.clear();
    return reply;
  }
  api->getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  curl_off_t retryAfter = -1;
  if (api->getinfo(c, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0 && reply.status == 503)
    reply.retryAfter = std::chrono::seconds(retryAfter);
  return reply;
}

}  // namespace platform::lookup
