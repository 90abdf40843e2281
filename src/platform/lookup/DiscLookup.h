// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking discs up on the MusicBrainz web service, and their front covers on the Cover Art
// Archive, on a thread of its own, so that the window never waits for the network. Each disc
// is asked about at most once a run, whatever the answer (also when no answer came), and no
// two requests leave less than a second apart, as the service asks of its clients. The thread
// starts with the first question and sleeps on a condition variable while there is nothing
// to ask.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/lookup/DiscAnswer.h"
#include "platform/lookup/HttpGet.h"

namespace platform::lookup {

struct LookupPlaces {
  std::string server;       // the web service, "https://musicbrainz.org"; "" asks no one
  std::string coverArt;     // the cover archive, "https://coverartarchive.org"; "" asks no one
  std::string userAgent;    // "tarvik/1.1.0 ( address )"
  std::string coverFolder;  // where fetched covers are kept; "" keeps none (and fetches none)
};

// The request's path and query for a disc id, as the service takes it.
std::string DiscRequestPath(const std::string& discId);

class DiscLookup {
 public:
  explicit DiscLookup(LookupPlaces places, HttpLimits limits = {});
  ~DiscLookup();  // stops a transfer in progress and waits for the thread
  DiscLookup(const DiscLookup&) = delete;
  DiscLookup& operator=(const DiscLookup&) = delete;

  bool Enabled() const { return !places_.server.empty(); }
  // Asks about the disc, unless it was asked about before in this run (or lookups are off).
  void Ask(const DiscIdentity& disc);
  // Whether the disc was asked about in this run.
  bool Asked(const std::string& discId) const;
  // The answer, once it has come (or its failure is known); nothing while it is on its way.
  std::optional<DiscAnswer> Answer(const std::string& discId) const;

  // Fetches a release's front cover into the cover folder, unless it is there or was asked
  // for in this run.
  void FetchCover(const std::string& mbid);
  // The path of the release's cover in the cover folder, or "" while there is none.
  std::string CoverFile(const std::string& mbid) const;

 private:
  struct Job {
    DiscIdentity disc;  // a disc to look up, or
    std::string mbid;   // a cover to fetch
  };
  // Queues the job unless one of that name (a disc id, a release id) was queued in this run,
  // and starts the thread when none is working.
  void Queue(const std::string& name, Job job);
  void Run();
  // Waits until a second has passed since the last request; false when told to stop.
  bool WaitForTurn(std::unique_lock<std::mutex>& lock);
  // GETs with the pacing and the one wait a 503 asks for.
  HttpReply PacedGet(const std::string& url, std::string_view accept);
  DiscAnswer LookUp(const DiscIdentity& disc);
  void Fetch(const std::string& mbid);

  const LookupPlaces places_;
  const HttpLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::set<std::string> asked_;  // disc ids and release ids asked for in this run
  std::map<std::string, DiscAnswer> answers_;
  std::optional<std::chrono::steady_clock::time_point> lastRequest_;
  std::atomic<bool> stop_{false};
  bool working_ = false;  // the thread is running its jobs; it ends when none is left
  std::thread thread_;
};

}  // namespace platform::lookup
