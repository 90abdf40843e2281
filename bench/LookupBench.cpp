// SPDX-License-Identifier: GPL-3.0-or-later
// One lookup's GET against a server on 127.0.0.1 that answers at once with a disc's answer of
// the usual size: what a request costs the player beyond the network (starting the fetching
// helper, or whatever the GET brings with it). The first request of a process is timed on
// its own: it pays for anything loaded once.

#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "platform/lookup/HttpGet.h"
#include "platform/lookup/LocalHttpServer.h"

namespace tarvik::bench {
namespace {

using platform::lookup::HttpGet;
using platform::lookup::HttpReply;
using platform::lookup::testing::LocalHttpServer;
using platform::lookup::testing::Reply;
using platform::lookup::testing::Request;

// A disc's answer is some tens of KiB.
constexpr size_t kAnswerBytes = 30 << 10;

void GetAnswers(benchmark::State& state) {
  LocalHttpServer server([](const Request&) {
    return Reply{200, std::string(kAnswerBytes, 'x'), "", false};
  });
  std::atomic<bool> stop{false};
  for (auto _ : state) {
    HttpReply reply = HttpGet(server.Url() + "/ws/2/discid/x", "tarvik/bench", "application/json", {}, stop);
    if (reply.kind != HttpReply::Kind::Answered) state.SkipWithError("the local server gave no answer");
  }
}

void BM_HttpGetFirstOfTheProcess(benchmark::State& state) { GetAnswers(state); }
BENCHMARK(BM_HttpGetFirstOfTheProcess)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_HttpGetLocalAnswer(benchmark::State& state) { GetAnswers(state); }
BENCHMARK(BM_HttpGetLocalAnswer)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvik::bench
