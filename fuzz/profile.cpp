// SPDX-License-Identifier: GPL-3.0-or-later
// The profile functions on any file text and any run of writes: the text parses and writes
// back unchanged, every value written reads back (trimmed) and keeps reading back while other
// keys are written, a refused write leaves the file alone, and the file on disk always
// parses back to itself.

#include "platform/profile/Profile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "platform/profile/IniDocument.h"

namespace {

using tarvik::fuzz::Check;

using namespace platform::profile;

constexpr int kMostWrites = 12;
constexpr size_t kLongestName = 12;
// Never the value of a key the writes made: any text the writes choose is at most this long.
constexpr const char* kAbsent = "\x01 absent, longer than any written value \x01";

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::string Folded(std::string_view s) {
  std::string out = Trimmed(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int run = 0;
  FuzzedDataProvider input(data, size);
  std::string text = input.ConsumeRandomLengthString(1 << 16);
  Check(IniDocument::Parse(text).Serialize() == text, "a parsed text writes back unchanged");

  // A new file name for every run, so no run can see the cached parse of another.
  const std::string file = "RUN" + std::to_string(++run) + ".INI";
  const std::filesystem::path path = tarvik::fuzz::Home() / file;
  tarvik::fuzz::WriteFile(path, text);

  std::map<std::pair<std::string, std::string>, std::string> written;  // folded names → value
  for (int i = 0; i < kMostWrites && input.remaining_bytes() > 0; ++i) {
    bool erase = input.ConsumeIntegralInRange(0, 7) == 0;
    std::string section = input.ConsumeRandomLengthString(kLongestName);
    std::string key = input.ConsumeRandomLengthString(kLongestName);
    std::string value = input.ConsumeRandomLengthString(kLongestName * 2);
    std::string before = ReadWhole(path);
    bool stored = erase ? WritePrivateProfileString(section, key, std::nullopt, file)
                        : WritePrivateProfileString(section, key, value, file);
    std::string after = ReadWhole(path);
    if (!stored) {
      Check(after == before, "a refused write leaves the file alone");
      continue;
    }
    Check(IniDocument::Parse(after).Serialize() == after, "the written file parses back to itself");
    auto name = std::make_pair(Folded(section), Folded(key));
    if (erase) {
      // Another key of the same name further down may come to light: nothing to expect.
      written.erase(name);
    } else {
      written[name] = Trimmed(value);
      GetPrivateProfileInt(section, key, 0, file);
    }
    for (const auto& [names, expected] : written)
      Check(GetPrivateProfileString(names.first, names.second, kAbsent, file) == expected,
            "every value written reads back while others are written");
  }
  std::filesystem::remove(path);
  GetPrivateProfileString("", "", "", file);  // forgets the file's cached parse
  return 0;
}
