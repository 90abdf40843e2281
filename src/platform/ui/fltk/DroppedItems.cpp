// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of a drop into its items.

#include "platform/ui/fltk/DroppedItems.h"

#include <optional>

namespace platform::ui {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalHost = "localhost";

// Gives -1 for anything but a hex digit, which is how DecodeEscapes tells an escape from a plain
// percent sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string DecodeEscapes(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it stays as it is, so "100%" survives.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%20" gives 2 * 16 + 0 = 32, a space.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The local path of a file:// address; nothing for a file on another host.
std::optional<std::string> LocalPath(std::string_view uri) {
  std::string_view rest = uri.substr(kFileScheme.size());
  size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view host = rest.substr(0, slash);
  if (!host.empty() && host != kLocalHost) return std::nullopt;
  return DecodeEscapes(rest.substr(slash));
}

}  // namespace

std::vector<std::string> DroppedItems(std::string_view text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and the last line would repeat forever.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Done before the blank test, so a lone "\r" counts as blank.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::optional<std::string> path;
    if (line.substr(0, kFileScheme.size()) == kFileScheme) path = LocalPath(line);
    // An address that yields no path is kept whole, escapes included.
    items.push_back(path ? *path : std::string(line));
  }
  return items;
}

}  // namespace platform::ui
