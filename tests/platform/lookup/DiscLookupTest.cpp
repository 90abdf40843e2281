// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup's thread against a server on 127.0.0.1: what it sends, how often, and what it
// makes of answers that are late, busy, missing, too long or no images.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/lookup/DiscLookup.h"
#include "platform/lookup/LocalHttpServer.h"
#include "support/TestHome.h"

namespace platform::lookup {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::Reply;
using testing::Request;

constexpr const char* kDiscId = "eaahwyzxcXBptB._2c18FcxknvY-";
constexpr const char* kOtherDiscId = "TqvKjMu7dMliSfmVEBtrL7sBSno-";
constexpr const char* kRelease = "47d6c59e-171a-43d2-b62c-4211cddf33d2";
constexpr const char* kUserAgent = "tarvik/9.9 ( developers@example.org )";

std::string AnswerFor(const std::string& id) {
  return R"({"id":")" + id + R"(","releases":[{"id":")" + kRelease +
         R"(","title":"The Best of '80s Rock, Volume 4","artist-credit":[{"name":"Various Artists","joinphrase":""}],
            "media":[{"position":1,"track-count":1,"discs":[{"id":")" +
         id + R"("}],"tracks":[{"position":1,"title":"Stay the Night"}]}]}]})";
}

std::string IdOf(const Request& request) {
  std::string id = request.path.substr(std::string("/ws/2/discid/").size());
  return id.substr(0, id.find('?'));
}

struct Fixture : ::testing::Test {
  LookupPlaces Places(const LocalHttpServer& server) {
    return {server.Url(), server.Url(), kUserAgent, (tarvik::testing::Home() / "covers").string()};
  }
  // Waits (in real time: the lookup talks to a real socket) for the answer.
  static std::optional<DiscAnswer> AnswerWithin(const DiscLookup& lookup, const std::string& id,
                                                std::chrono::seconds limit = 10s) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (auto answer = lookup.Answer(id)) return answer;
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }
};

using DiscLookupTest = Fixture;

size_t ThreadsOfThisProcess() {
  auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<size_t>(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

// Waits for the process to be back to the given number of threads.
bool BackTo(size_t threads) {
  auto end = std::chrono::steady_clock::now() + 5s;
  while (ThreadsOfThisProcess() != threads && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(10ms);
  return ThreadsOfThisProcess() == threads;
}

TEST_F(DiscLookupTest, TheThreadEndsWhenItHasNothingLeftToAskAndAnotherStartsForTheNextDisc) {
  LocalHttpServer server([](const Request& r) { return Reply{200, AnswerFor(IdOf(r)), "", false}; });
  const size_t before = ThreadsOfThisProcess();
  DiscLookup lookup(Places(server));
  lookup.Ask({kDiscId, 1, 1});
  ASSERT_TRUE(AnswerWithin(lookup, kDiscId));
  EXPECT_TRUE(BackTo(before)) << "a lookup thread stays with nothing to do";
  lookup.Ask({kOtherDiscId, 1, 1});
  auto other = AnswerWithin(lookup, kOtherDiscId);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->outcome, LookupOutcome::Found);
  EXPECT_TRUE(BackTo(before));
}

TEST_F(DiscLookupTest, AskingSendsTheDiscIdAndTheUserAgentOnceARunAndASecondApart) {
  LocalHttpServer server([](const Request& r) { return Reply{200, AnswerFor(IdOf(r)), "", false}; });
  DiscLookup lookup(Places(server));
  lookup.Ask({kDiscId, 1, 1});
  lookup.Ask({kDiscId, 1, 1});  // the same disc again: not asked again
  lookup.Ask({kOtherDiscId, 1, 1});
  auto first = AnswerWithin(lookup, kDiscId);
  auto second = AnswerWithin(lookup, kOtherDiscId);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->outcome, LookupOutcome::Found);
  EXPECT_EQ(first->releases.at(0).album, "The Best of '80s Rock, Volume 4");
  EXPECT_EQ(second->outcome, LookupOutcome::Found);
  std::vector<Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path,
            std::string("/ws/2/discid/") + kDiscId + "?inc=artist-credits+recordings&fmt=json");
  EXPECT_EQ(requests[0].userAgent, kUserAgent);
  EXPECT_GE(requests[1].when - requests[0].when, 990ms);
}

TEST_F(DiscLookupTest, ABusyServerIsAskedOnceMoreAfterTheWaitItNames) {
  struct Case {
    const char* name;
    int busyReplies;
    LookupOutcome outcome;
  };
  for (const Case& c :
       {Case{"busy once", 1, LookupOutcome::Found}, Case{"busy twice", 2, LookupOutcome::Busy}}) {
    SCOPED_TRACE(c.name);
    std::atomic<int> busy{c.busyReplies};
    LocalHttpServer server([&](const Request& r) {
      if (busy-- > 0) return Reply{503, "slow down", "Retry-After: 2\r\n", false};
      return Reply{200, AnswerFor(IdOf(r)), "", false};
    });
    DiscLookup lookup(Places(server));
    lookup.Ask({kDiscId, 1, 1});
    auto answer = AnswerWithin(lookup, kDiscId);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, c.outcome);
    std::vector<Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);  // never a third
    EXPECT_GE(requests[1].when - requests[0].when, 1990ms);
  }
}

TEST_F(DiscLookupTest, BadAnswersAndNoAnswersGiveNoTitles) {
  struct Case {
    const char* name;
    Reply reply;
    LookupOutcome outcome;
  };
  const Case cases[] = {
      {"not known", {404, R"({"error":"Not Found"})", "", false}, LookupOutcome::NotKnown},
      {"an error page", {500, "<html>oops</html>", "", false}, LookupOutcome::BadAnswer},
      {"another disc's answer", {200, AnswerFor(kOtherDiscId), "", false}, LookupOutcome::BadAnswer},
      {"a cut body", {200, AnswerFor(kDiscId).substr(0, 100), "", false}, LookupOutcome::BadAnswer},
      {"a body of 5 MiB", {200, std::string(5 << 20, ' '), "", false}, LookupOutcome::BadAnswer},
      {"no answer in time", {200, "", "", true}, LookupOutcome::Offline},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server([&](const Request&) { return c.reply; });
    HttpLimits limits;
    limits.totalTimeout = 500ms;
    DiscLookup lookup(Places(server), limits);
    lookup.Ask({kDiscId, 1, 1});
    auto answer = AnswerWithin(lookup, kDiscId);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, c.outcome);
    EXPECT_TRUE(answer->releases.empty());
    EXPECT_EQ(server.Requests().size(), 1u);
  }
}

TEST_F(DiscLookupTest, NoServerIsAnsweredAsOfflineAndNotAskedAgain) {
  int port;
  {
    LocalHttpServer gone([](const Request&) { return Reply{}; });
    port = std::stoi(gone.Url().substr(gone.Url().rfind(':') + 1));
  }
  DiscLookup lookup({"http://127.0.0.1:" + std::to_string(port), "", kUserAgent, ""});
  lookup.Ask({kDiscId, 1, 1});
  auto answer = AnswerWithin(lookup, kDiscId);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->outcome, LookupOutcome::Offline);
  EXPECT_TRUE(lookup.Asked(kDiscId));
}

TEST_F(DiscLookupTest, AnEmptyServerAsksNoOne) {
  DiscLookup lookup({"", "", kUserAgent, ""});
  EXPECT_FALSE(lookup.Enabled());
  lookup.Ask({kDiscId, 1, 1});
  EXPECT_FALSE(lookup.Asked(kDiscId));
}

TEST_F(DiscLookupTest, EndingTheLookupStopsATransferThatHangs) {
  LocalHttpServer server([](const Request&) { return Reply{200, "", "", true}; });
  auto started = std::chrono::steady_clock::now();
  {
    DiscLookup lookup(Places(server));  // the default timeouts: half a minute
    lookup.Ask({kDiscId, 1, 1});
    while (server.Requests().empty()) std::this_thread::sleep_for(10ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(DiscLookupTest, CoversAreKeptOnlyWhenTheyAreImages) {
  const std::string jpeg = "\xFF\xD8\xFF\xE0 a small cover";
  for (const auto& [body, kept] : {std::pair{jpeg, true}, std::pair{std::string("<html>no</html>"), false}}) {
    SCOPED_TRACE(body);
    std::filesystem::remove_all(tarvik::testing::Home() / "covers");
    LocalHttpServer server([&](const Request&) { return Reply{200, body, "", false}; });
    DiscLookup lookup(Places(server));
    lookup.FetchCover(kRelease);
    auto end = std::chrono::steady_clock::now() + 5s;
    while (server.Requests().empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, std::string("/release/") + kRelease + "/front-250");
    EXPECT_EQ(!lookup.CoverFile(kRelease).empty(), kept);
    if (kept) {
      EXPECT_EQ(tarvik::testing::ReadFile(lookup.CoverFile(kRelease)), jpeg);
    }
    lookup.FetchCover(kRelease);  // kept, or asked for in this run already: not asked again
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(server.Requests().size(), 1u);
  }
}

}  // namespace
}  // namespace platform::lookup
