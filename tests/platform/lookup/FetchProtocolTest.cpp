// SPDX-License-Identifier: GPL-3.0-or-later
// The request and reply between the player and its fetching helper: what one side writes the
// other reads back whole, and anything else is refused.

#include <gtest/gtest.h>

#include "platform/lookup/FetchProtocol.h"

namespace platform::lookup {
namespace {

using namespace std::chrono_literals;
using Kind = HttpReply::Kind;

TEST(FetchProtocolTest, ARequestComesThroughItsArgumentsAsItWasGiven) {
  FetchRequest request{
      "https://example.org/ws/2/discid/x?inc=a+b&fmt=json", "tarvik/1.2.0 ( a@b.org ) --url", "image/*", {}};
  request.limits = {1500ms, 25'000ms, 123456};
  auto back = ParseFetchArguments(FetchArguments(request));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->url, request.url);
  EXPECT_EQ(back->userAgent, request.userAgent);
  EXPECT_EQ(back->accept, request.accept);
  EXPECT_EQ(back->limits.connectTimeout, 1500ms);
  EXPECT_EQ(back->limits.totalTimeout, 25'000ms);
  EXPECT_EQ(back->limits.bodyCap, 123456u);
}

TEST(FetchProtocolTest, ArgumentsThatAreNotARequestAreRefused) {
  std::vector<std::string> whole = FetchArguments({"http://h/", "ua", "*/*", {}});
  auto with = [&](size_t at, std::string value) {
    auto changed = whole;
    changed[at] = std::move(value);
    return changed;
  };
  const std::vector<std::string> refused[] = {
      {},
      std::vector<std::string>(whole.begin(), whole.end() - 2),  // the cap left out
      std::vector<std::string>(whole.begin(), whole.end() - 1),  // a name without its value
      with(0, "--user-agent"),                                   // one named twice, the URL never
      with(0, "--output"),
      with(7, "ten"),
      with(7, "-5"),
      with(11, "12k"),
      with(11, ""),
  };
  for (const auto& arguments : refused)
    EXPECT_FALSE(ParseFetchArguments(arguments)) << ::testing::PrintToString(arguments);
}

TEST(FetchProtocolTest, EveryKindOfReplyIsReadBackWhole) {
  for (Kind kind : {Kind::Answered, Kind::NoAnswer, Kind::Cut, Kind::TooLarge, Kind::Stopped}) {
    HttpReply reply;
    reply.kind = kind;
    if (kind == Kind::Answered) {
      reply.status = 503;
      reply.body = std::string("a body\nwith lines, a NUL \0 and more", 35);
      reply.retryAfter = 7s;
    }
    HttpReply back = ReadFrame(FrameOf(reply));
    EXPECT_EQ(back.kind, kind);
    EXPECT_EQ(back.status, reply.status);
    EXPECT_EQ(back.body, reply.body);
    EXPECT_EQ(back.retryAfter, reply.retryAfter);
  }
}

TEST(FetchProtocolTest, OutputThatIsNotOneWholeFrameIsACut) {
  const std::string whole = "tarvik-fetch 1 answered 200 -1 3\nabc";
  const std::string cut[] = {
      whole.substr(0, whole.size() - 1),
      whole + "d",
      "tarvik-fetch 1 answered 200 -1 3",  // no end to the line
      "tarvik-fetch 2 answered 200 -1 3\nabc",
      "tarvik-fetch 1 fine 200 -1 3\nabc",
      "tarvik-fetch 1 answered two -1 3\nabc",
      "tarvik-fetch 1 answered 200 -1 3 4\nabc",
      "tarvik-fetch 1 no-answer 0 -1 3\nabc",  // a failure carries no body
      "HTTP/1.1 200 OK\r\n\r\nabc",
      std::string(200, 'x') + "\n",
  };
  for (const std::string& output : cut) EXPECT_EQ(ReadFrame(output).kind, Kind::Cut) << output;
  EXPECT_EQ(ReadFrame("").kind, Kind::NoAnswer);
}

}  // namespace
}  // namespace platform::lookup
