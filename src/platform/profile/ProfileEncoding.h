// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The encodings a profile file may come in: UTF-8 with or without a byte-order mark, and
// UTF-16 in either byte order (with its mark, or recognised by the zero bytes of its first
// character). The functions work on UTF-8 text; a file is written back as it came.

#include <optional>
#include <string>
#include <string_view>

namespace platform::profile {

struct TextEncoding {
  enum class Form { Utf8, Utf16LittleEndian, Utf16BigEndian };
  Form form = Form::Utf8;
  bool byteOrderMark = false;
  bool operator==(const TextEncoding&) const = default;
};

struct DecodedText {
  std::string utf8;
  TextEncoding encoding;
};

// Nothing when the bytes are UTF-16 that does not decode (an odd length, a lone surrogate):
// such a file could not be written back unchanged.
std::optional<DecodedText> DecodeProfileText(std::string_view bytes);
// Nothing when the text holds something the encoding cannot carry (broken UTF-8 in a UTF-16
// file).
std::optional<std::string> EncodeProfileText(std::string utf8, TextEncoding encoding);

}  // namespace platform::profile
