// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding the profile file's text.

#include "platform/profile/ProfileEncoding.h"

#include <cstdint>

namespace platform::profile {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
constexpr uint32_t kFirstHighSurrogate = 0xD800;
constexpr uint32_t kFirstLowSurrogate = 0xDC00;
constexpr uint32_t kPastSurrogates = 0xE000;
constexpr uint32_t kFirstSupplementary = 0x10000;

using Form = TextEncoding::Form;

uint32_t Unit(std::string_view bytes, size_t i, Form form) {
  auto first = static_cast<uint8_t>(bytes[i]), second = static_cast<uint8_t>(bytes[i + 1]);
  return form == Form::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
}

void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kFirstSupplementary) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUnit(std::string& out, uint32_t unit, Form form) {
  char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  out += form == Form::Utf16LittleEndian ? low : high;
  out += form == Form::Utf16LittleEndian ? high : low;
}

std::optional<std::string> DecodeUtf16(std::string_view bytes, Form form) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i < bytes.size(); i += 2) {
    uint32_t c = Unit(bytes, i, form);
    if (c >= kFirstHighSurrogate && c < kPastSurrogates) {
      if (c >= kFirstLowSurrogate || i + 3 >= bytes.size()) return std::nullopt;
      uint32_t low = Unit(bytes, i + 2, form);
      if (low < kFirstLowSurrogate || low >= kPastSurrogates) return std::nullopt;
      c = kFirstSupplementary + ((c - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
      i += 2;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// The code point starting at utf8[i], advancing i past it; nothing for a broken sequence.
std::optional<uint32_t> NextCodePoint(std::string_view utf8, size_t& i) {
  auto lead = static_cast<uint8_t>(utf8[i++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF5) return std::nullopt;
  uint32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    if (i >= utf8.size() || (static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (static_cast<uint8_t>(utf8[i]) & 0x3F);
  }
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  if (c < kSmallest[extra] || c > 0x10FFFF || (c >= kFirstHighSurrogate && c < kPastSurrogates))
    return std::nullopt;
  return c;
}

}  // namespace

std::optional<DecodedText> DecodeProfileText(std::string_view bytes) {
  auto utf16 = [&](Form form, bool mark) -> std::optional<DecodedText> {
    std::optional<std::string> text = DecodeUtf16(bytes.substr(mark ? 2 : 0), form);
    if (!text) return std::nullopt;
    return DecodedText{std::move(*text), {form, mark}};
  };
  if (bytes.starts_with(kUtf8Mark))
    return DecodedText{std::string(bytes.substr(kUtf8Mark.size())), {Form::Utf8, true}};
  if (bytes.starts_with(kUtf16LittleMark)) return utf16(Form::Utf16LittleEndian, true);
  if (bytes.starts_with(kUtf16BigMark)) return utf16(Form::Utf16BigEndian, true);
  // Without a mark, UTF-16 shows in its first character: INI text starts with a character
  // below U+0100, so one of its two bytes is zero, which UTF-8 text never holds.
  if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0) return utf16(Form::Utf16LittleEndian, false);
  if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0) return utf16(Form::Utf16BigEndian, false);
  return DecodedText{std::string(bytes), {}};
}

std::optional<std::string> EncodeProfileText(std::string utf8, TextEncoding encoding) {
  if (encoding.form == Form::Utf8)
    return encoding.byteOrderMark ? std::string(kUtf8Mark) + utf8 : std::move(utf8);
  std::string out;
  out.reserve(utf8.size() * 2 + 2);
  if (encoding.byteOrderMark) AppendUnit(out, 0xFEFF, encoding.form);
  for (size_t i = 0; i < utf8.size();) {
    std::optional<uint32_t> c = NextCodePoint(utf8, i);
    if (!c) return std::nullopt;
    if (*c < kFirstSupplementary) {
      AppendUnit(out, *c, encoding.form);
    } else {
      AppendUnit(out, kFirstHighSurrogate + ((*c - kFirstSupplementary) >> 10), encoding.form);
      AppendUnit(out, kFirstLowSurrogate + ((*c - kFirstSupplementary) & 0x3FF), encoding.form);
    }
  }
  return out;
}

}  // namespace platform::profile
