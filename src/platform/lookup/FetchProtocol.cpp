// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/FetchProtocol.h"

#include <array>
#include <charconv>
#include <map>
#include <utility>

namespace platform::lookup {
namespace {

constexpr std::string_view kFrameMark = "tarvik-fetch";
constexpr std::string_view kFrameVersion = "1";

constexpr std::array<std::pair<HttpReply::Kind, std::string_view>, 5> kKindWords{{
    {HttpReply::Kind::Answered, "answered"},
    {HttpReply::Kind::NoAnswer, "no-answer"},
    {HttpReply::Kind::Cut, "cut"},
    {HttpReply::Kind::TooLarge, "too-large"},
    {HttpReply::Kind::Stopped, "stopped"},
}};

constexpr std::string_view kUrl = "--url";
constexpr std::string_view kUserAgent = "--user-agent";
constexpr std::string_view kAccept = "--accept";
constexpr std::string_view kConnectTimeout = "--connect-timeout-ms";
constexpr std::string_view kTotalTimeout = "--total-timeout-ms";
constexpr std::string_view kBodyCap = "--body-cap";

template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return words;
}

}  // namespace

std::vector<std::string> FetchArguments(const FetchRequest& request) {
  return {std::string(kUrl),
          request.url,
          std::string(kUserAgent),
          request.userAgent,
          std::string(kAccept),
          request.accept,
          std::string(kConnectTimeout),
          std::to_string(request.limits.connectTimeout.count()),
          std::string(kTotalTimeout),
          std::to_string(request.limits.totalTimeout.count()),
          std::string(kBodyCap),
          std::to_string(request.limits.bodyCap)};
}

std::optional<FetchRequest> ParseFetchArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() % 2 != 0) return std::nullopt;
  std::map<std::string_view, std::string_view> given;
  for (size_t i = 0; i < arguments.size(); i += 2)
    if (!given.emplace(arguments[i], arguments[i + 1]).second) return std::nullopt;
  const std::string_view names[] = {kUrl, kUserAgent, kAccept, kConnectTimeout, kTotalTimeout, kBodyCap};
  if (given.size() != std::size(names)) return std::nullopt;
  for (std::string_view name : names)
    if (!given.contains(name)) return std::nullopt;
  auto connect = NumberOf<unsigned>(given[kConnectTimeout]);
  auto total = NumberOf<unsigned>(given[kTotalTimeout]);
  auto cap = NumberOf<size_t>(given[kBodyCap]);
  if (!connect || !total || !cap) return std::nullopt;
  FetchRequest request{
      std::string(given[kUrl]), std::string(given[kUserAgent]), std::string(given[kAccept]), {}};
  request.limits.connectTimeout = std::chrono::milliseconds(*connect);
  request.limits.totalTimeout = std::chrono::milliseconds(*total);
  request.limits.bodyCap = *cap;
  return request;
}

std::string FrameOf(const HttpReply& reply) {
  std::string_view kind;
  for (const auto& [k, word] : kKindWords)
    if (k == reply.kind) kind = word;
  const std::string_view body = reply.kind == HttpReply::Kind::Answered ? std::string_view(reply.body) : "";
  std::string frame = std::string(kFrameMark) + " " + std::string(kFrameVersion) + " " + std::string(kind) +
                      " " + std::to_string(reply.status) + " " + std::to_string(reply.retryAfter.count()) +
                      " " + std::to_string(body.size()) + "\n";
  frame += body;
  return frame;
}

HttpReply ReadFrame(std::string_view output) {
  HttpReply reply;
  if (output.empty()) return reply;  // NoAnswer
  reply.kind = HttpReply::Kind::Cut;
  const size_t end = output.substr(0, kFrameHeaderMost).find('\n');
  if (end == std::string_view::npos) return reply;
  const std::vector<std::string_view> words = Words(output.substr(0, end));
  if (words.size() != 6 || words[0] != kFrameMark || words[1] != kFrameVersion) return reply;
  std::optional<HttpReply::Kind> kind;
  for (const auto& [k, word] : kKindWords)
    if (word == words[2]) kind = k;
  auto status = NumberOf<long>(words[3]);
  auto retryAfter = NumberOf<long long>(words[4]);
  auto length = NumberOf<size_t>(words[5]);
  const std::string_view body = output.substr(end + 1);
  if (!kind || !status || !retryAfter || !length || body.size() != *length) return reply;
  if (*kind != HttpReply::Kind::Answered && !body.empty()) return reply;
  reply.kind = *kind;
  reply.status = *status;
  reply.retryAfter = std::chrono::seconds(*retryAfter);
  reply.body = body;
  return reply;
}

}  // namespace platform::lookup
