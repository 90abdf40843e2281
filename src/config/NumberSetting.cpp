// SPDX-License-Identifier: GPL-3.0-or-later
// The value in force for a number of [Config].

#include "config/NumberSetting.h"

#include <algorithm>
#include <optional>

namespace tarvik {
namespace {

// Beyond every limit a setting can have, so that longer runs of digits need no more room.
constexpr long long kSaturated = static_cast<long long>(INT_MAX) + 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at the start of the text, with its sign; "150ms" is 150, as the profile
// functions have always read it.
std::optional<long long> LeadingNumber(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - '0'), kSaturated);
  return negative ? -value : value;
}

}  // namespace

int NumberInForce(std::string_view stored, const NumberSetting& setting) {
  std::optional<long long> number = LeadingNumber(stored);
  if (!number) return setting.defaultValue;
  return static_cast<int>(std::clamp<long long>(*number, setting.least, setting.most));
}

}  // namespace tarvik
