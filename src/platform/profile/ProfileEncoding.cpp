// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding the profile file's text.

#include "platform/profile/ProfileEncoding.h"

#include <cstdint>

#include "platform/system/Unicode.h"

namespace platform::profile {
namespace {

using sys::AppendUtf8;
using sys::FromSurrogates;
using sys::IsHighSurrogate;
using sys::IsLowSurrogate;
using sys::IsSurrogate;
using sys::kFirstHighSurrogate;
using sys::kFirstLowSurrogate;
using sys::kFirstSupplementary;
using sys::kUtf16BigMark;
using sys::kUtf16LittleMark;
using sys::kUtf8Mark;

using Form = TextEncoding::Form;

uint32_t Unit(std::string_view bytes, size_t i, Form form) {
  auto first = static_cast<uint8_t>(bytes[i]), second = static_cast<uint8_t>(bytes[i + 1]);
  return form == Form::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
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
    if (IsSurrogate(c)) {
      if (!IsHighSurrogate(c) || i + 3 >= bytes.size()) return std::nullopt;
      uint32_t low = Unit(bytes, i + 2, form);
      if (!IsLowSurrogate(low)) return std::nullopt;
      c = FromSurrogates(c, low);
      i += 2;
    }
    AppendUtf8(out, c);
  }
  return out;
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
  if (encoding.byteOrderMark) AppendUnit(out, sys::kByteOrderMark, encoding.form);
  for (size_t i = 0; i < utf8.size();) {
    std::optional<char32_t> c = sys::NextUtf8CodePoint(utf8, i);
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
