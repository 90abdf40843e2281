// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/DiscLookup.h"

#include <pthread.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/lookup/DiscId.h"

namespace platform::lookup {
namespace {

using Clock = std::chrono::steady_clock;

// The service asks each client for at most one request a second.
constexpr std::chrono::seconds kRequestSpacing{1};
// A 503 without Retry-After is asked again after this; a Retry-After longer than the cap is
// taken as the cap, so that a server cannot hold the thread for hours.
constexpr std::chrono::seconds kDefaultRetryWait{1};
constexpr std::chrono::seconds kLongestRetryWait{30};
constexpr long kHttpOk = 200;
constexpr long kHttpNotFound = 404;
constexpr long kHttpUnavailable = 503;
// A cover is written only when it is an image: JPEG starts with FF D8 FF, PNG with 89 "PNG".
constexpr std::string_view kJpegMagic = "\xFF\xD8\xFF";
constexpr std::string_view kPngMagic = "\x89PNG";
constexpr const char* kCoverSuffixes[] = {".jpg", ".png"};
// What ps and top call the thread (at most 15 characters).
constexpr const char* kThreadName = "tarvik-lookup";

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

HttpReply Stopped() {
  HttpReply reply;
  reply.kind = HttpReply::Kind::Stopped;
  return reply;
}

DiscAnswer Failed(const DiscIdentity& disc, LookupOutcome outcome, std::string problem) {
  return {disc.id, outcome, {}, std::move(problem)};
}

// Writes through a file beside the final one, so that a half-written cover is never taken.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(part, path, error);
  if (error) std::filesystem::remove(part, error);
  return !error;
}

}  // namespace

std::string DiscRequestPath(const std::string& discId) {
  return "/ws/2/discid/" + discId + "?inc=artist-credits+recordings&fmt=json";
}

DiscLookup::DiscLookup(LookupPlaces places, HttpLimits limits)
    : places_{WithoutTrailingSlashes(std::move(places.server)),
              WithoutTrailingSlashes(std::move(places.coverArt)), std::move(places.userAgent),
              std::move(places.coverFolder)},
      limits_(limits) {}

DiscLookup::~DiscLookup() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void DiscLookup::Ask(const DiscIdentity& disc) {
  if (!Enabled()) return;
  Job job;
  job.disc = disc;
  Queue(disc.id, std::move(job));
}

void DiscLookup::Queue(const std::string& name, Job job) {
  std::lock_guard lock(mutex_);
  if (!asked_.insert(name).second) return;
  jobs_.push_back(std::move(job));
  if (working_) return;
  // A thread that ran out of jobs has given up the lock for good and is ending: it is joined
  // before the next one starts.
  if (thread_.joinable()) thread_.join();
  working_ = true;
  thread_ = std::thread([this] { Run(); });
}

bool DiscLookup::Asked(const std::string& discId) const {
  std::lock_guard lock(mutex_);
  return asked_.count(discId) > 0;
}

std::optional<DiscAnswer> DiscLookup::Answer(const std::string& discId) const {
  std::lock_guard lock(mutex_);
  auto found = answers_.find(discId);
  if (found == answers_.end()) return std::nullopt;
  return found->second;
}

void DiscLookup::FetchCover(const std::string& mbid) {
  if (places_.coverArt.empty() || places_.coverFolder.empty() || !IsMbid(mbid) || !CoverFile(mbid).empty())
    return;
  Job job;
  job.mbid = mbid;
  Queue(mbid, std::move(job));
}

std::string DiscLookup::CoverFile(const std::string& mbid) const {
  if (places_.coverFolder.empty() || !IsMbid(mbid)) return "";
  std::error_code error;
  for (const char* suffix : kCoverSuffixes) {
    std::filesystem::path path = std::filesystem::path(places_.coverFolder) / (mbid + suffix);
    if (std::filesystem::is_regular_file(path, error)) return path.string();
  }
  return "";
}

void DiscLookup::Run() {
  ::pthread_setname_np(::pthread_self(), kThreadName);
  std::unique_lock lock(mutex_);
  for (;;) {
    // With nothing left to do the thread ends, so that a player whose discs are known keeps
    // no thread for the lookups; the next job starts another.
    if (stop_ || jobs_.empty()) {
      working_ = false;
      return;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    if (job.mbid.empty()) {
      DiscAnswer answer = LookUp(job.disc);
      lock.lock();
      answers_[job.disc.id] = std::move(answer);
    } else {
      Fetch(job.mbid);
      lock.lock();
    }
  }
}

bool DiscLookup::WaitForTurn(std::unique_lock<std::mutex>& lock) {
  if (lastRequest_) wake_.wait_until(lock, *lastRequest_ + kRequestSpacing, [&] { return stop_.load(); });
  return !stop_;
}

HttpReply DiscLookup::PacedGet(const std::string& url, std::string_view accept) {
  HttpReply reply;
  for (int attempt = 0; attempt < 2; ++attempt) {
    {
      std::unique_lock lock(mutex_);
      if (!WaitForTurn(lock)) return Stopped();
      lastRequest_ = Clock::now();
    }
    reply = HttpGet(url, places_.userAgent, accept, limits_, stop_);
    {
      std::lock_guard lock(mutex_);
      lastRequest_ = Clock::now();  // the next request waits a second from this answer
    }
    bool busy = reply.kind == HttpReply::Kind::Answered && reply.status == kHttpUnavailable;
    if (!busy || attempt > 0) break;
    std::chrono::seconds wait = reply.retryAfter.count() < 0 ? kDefaultRetryWait : reply.retryAfter;
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::min(wait, kLongestRetryWait), [&] { return stop_.load(); });
    if (stop_) return Stopped();
  }
  return reply;
}

DiscAnswer DiscLookup::LookUp(const DiscIdentity& disc) {
  if (!IsDiscId(disc.id)) return Failed(disc, LookupOutcome::BadAnswer, "not a disc id");
  HttpReply reply = PacedGet(places_.server + DiscRequestPath(disc.id), "application/json");
  switch (reply.kind) {
    case HttpReply::Kind::Answered: break;
    case HttpReply::Kind::NoAnswer:
    case HttpReply::Kind::Stopped: return Failed(disc, LookupOutcome::Offline, "no answer");
    case HttpReply::Kind::Cut: return Failed(disc, LookupOutcome::BadAnswer, "the answer broke off");
    case HttpReply::Kind::TooLarge: return Failed(disc, LookupOutcome::BadAnswer, "the answer is too long");
  }
  if (reply.status == kHttpNotFound) return Failed(disc, LookupOutcome::NotKnown, "not known");
  if (reply.status == kHttpUnavailable) return Failed(disc, LookupOutcome::Busy, "the service is busy");
  if (reply.status != kHttpOk)
    return Failed(disc, LookupOutcome::BadAnswer, "the service answered " + std::to_string(reply.status));
  return ReadDiscAnswer(reply.body, disc);
}

void DiscLookup::Fetch(const std::string& mbid) {
  HttpReply reply = PacedGet(places_.coverArt + "/release/" + mbid + "/front-250", "image/*");
  if (reply.kind != HttpReply::Kind::Answered || reply.status != kHttpOk) return;
  std::string_view body = reply.body;
  const char* suffix = body.starts_with(kJpegMagic) ? ".jpg" : body.starts_with(kPngMagic) ? ".png" : nullptr;
  if (!suffix) return;
  std::filesystem::path folder(places_.coverFolder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  WriteWhole(folder / (mbid + suffix), body);
}

}  // namespace platform::lookup
