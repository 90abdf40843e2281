// SPDX-License-Identifier: GPL-3.0-or-later
// The GET in its helper process: the build's real helper against a server on 127.0.0.1, and
// stand-in helpers that are missing, die, hang, or write what no helper should. Whatever the
// helper does, the caller gets an answer in time, and no child or descriptor stays behind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "platform/lookup/FetchProcess.h"
#include "platform/lookup/HttpGet.h"
#include "platform/lookup/LocalHttpServer.h"
#include "support/TestHome.h"

namespace platform::lookup {
namespace {

using namespace std::chrono_literals;
using testing::LocalHttpServer;
using testing::Reply;
using testing::Request;
using Kind = HttpReply::Kind;

// The processes whose parent is this one, zombies too.
std::vector<pid_t> ChildrenOfThisProcess() {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...: the name may hold spaces and parentheses, the last ')' ends it.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == ::getpid()) children.push_back(std::stoi(entry.path().filename().string()));
  }
  return children;
}

size_t OpenDescriptors() {
  auto fds = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<size_t>(std::distance(std::filesystem::begin(fds), std::filesystem::end(fds)));
}

struct FetchProcessTest : ::testing::Test {
  void SetUp() override { descriptorsBefore = OpenDescriptors(); }
  void TearDown() override {
    EXPECT_EQ(ChildrenOfThisProcess(), std::vector<pid_t>{}) << "a helper was left behind";
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore) << "a descriptor was left open";
  }
  size_t descriptorsBefore = 0;
  std::atomic<bool> stop{false};
};

TEST_F(FetchProcessTest, TheHelperBringsTheServersAnswerWithinTheLimits) {
  // Every value is an argument of its own: a user agent that a shell would take apart
  // arrives as it was given.
  const std::string userAgent = "tarvik/9.9 ( a; touch gone $(id) `id` 'q\" & )";
  struct Case {
    const char* name;
    Reply reply;
    Kind kind;
    long status;
    std::string body;
    std::chrono::seconds retryAfter;
  };
  const Case cases[] = {
      {"an answer", {200, "{\"id\":1}", "", false}, Kind::Answered, 200, "{\"id\":1}", -1s},
      {"an empty answer", {404, "", "", false}, Kind::Answered, 404, "", -1s},
      {"busy, with its wait", {503, "later", "Retry-After: 7\r\n", false}, Kind::Answered, 503, "later", 7s},
      {"a body over the cap", {200, std::string(5000, 'x'), "", false}, Kind::TooLarge, 0, "", -1s},
      {"no answer in time", {200, "", "", true}, Kind::NoAnswer, 0, "", -1s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server([&](const Request&) { return c.reply; });
    HttpLimits limits;
    limits.totalTimeout = 300ms;
    limits.bodyCap = 1000;
    HttpReply reply = HttpGet(server.Url() + "/ws/2/x?a=1&b=2", userAgent, "application/json", limits, stop);
    EXPECT_EQ(reply.kind, c.kind);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
    EXPECT_EQ(reply.retryAfter, c.retryAfter);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/ws/2/x?a=1&b=2");
    EXPECT_EQ(server.Requests()[0].userAgent, userAgent);
  }
}

TEST_F(FetchProcessTest, StoppingEndsASlowAnswerAtOnceAndTheHelperWithIt) {
  LocalHttpServer server([](const Request&) { return Reply{200, "", "", true}; });
  auto get = std::async(std::launch::async, [&] {
    return HttpGet(server.Url(), "tarvik/9.9", "*/*", HttpLimits{}, stop);  // half a minute's timeout
  });
  while (server.Requests().empty()) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(ChildrenOfThisProcess().size(), 1u);
  stop = true;
  ASSERT_EQ(get.wait_for(2s), std::future_status::ready) << "the transfer outlived its stop";
  EXPECT_EQ(get.get().kind, Kind::Stopped);
}

// A stand-in helper: a shell script that does what the case says.
std::string Helper(const std::string& name, const std::string& script) {
  std::filesystem::path path = tarvik::testing::Home() / name;
  tarvik::testing::WriteFile(path, "#!/bin/sh\n" + script + "\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path.string();
}

TEST_F(FetchProcessTest, AHelperThatIsMissingDiesHangsOrTalksNonsenseGivesNoAnswerOrACut) {
  struct Case {
    const char* name;
    std::string script;  // none: the helper is not there
    Kind kind;
  };
  const Case cases[] = {
      {"missing", "", Kind::NoAnswer},
      {"says nothing", "exit 0", Kind::NoAnswer},
      {"killed before a word", "kill -9 $$", Kind::NoAnswer},
      {"hangs without a word", "exec sleep 60", Kind::NoAnswer},
      {"not a frame", "printf 'HTTP/1.1 200 OK\\r\\n\\r\\nhello'", Kind::Cut},
      {"a line without end", "printf 'tarvik-fetch 1 answered 200 -1 5'", Kind::Cut},
      {"killed in its body", "printf 'tarvik-fetch 1 answered 200 -1 10\\nabc'; kill -9 $$", Kind::Cut},
      {"more than it said", "printf 'tarvik-fetch 1 answered 200 -1 1\\nabc'", Kind::Cut},
      {"never stops talking", "exec yes", Kind::TooLarge},
      {"a whole frame", "printf 'tarvik-fetch 1 answered 200 -1 3\\nabc'", Kind::Answered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string helper =
        c.script.empty() ? (tarvik::testing::Home() / "no-such-helper").string() : Helper("helper", c.script);
    FetchRequest request{"http://127.0.0.1:9/", "tarvik/9.9", "*/*", {}};
    request.limits.totalTimeout = 100ms;
    request.limits.bodyCap = 1 << 16;
    HttpReply reply = RunFetchHelper(helper, request, stop);
    EXPECT_EQ(reply.kind, c.kind);
    EXPECT_EQ(reply.body, c.kind == Kind::Answered ? "abc" : "");
    EXPECT_EQ(ChildrenOfThisProcess(), std::vector<pid_t>{});
  }
}

}  // namespace
}  // namespace platform::lookup
