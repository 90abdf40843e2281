// Reading the title that a CUE sheet gives the disc as a whole, and asking the medium of a
// drive for its title.

#include "platform/mci/DiscText.h"

#include <dlfcn.h>
#include <libcue.h>

#include <fstream>
#include <memory>
#include <string_view>

#include "platform/mci/MciDriver.h"
#include "platform/system/DriveTable.h"

namespace platform::mci {
namespace {

// A CUE sheet names a few files and a few lines of text; anything bigger is not one.
constexpr std::streamsize kMaxSheetBytes = 1 << 20;

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    unsigned char c = byte(0);
    size_t length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                  : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((byte(k) & 0xC0) != 0x80) return false;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((c == 0xE0 && byte(1) < 0xA0) || (c == 0xED && byte(1) >= 0xA0) ||
        (c == 0xF0 && byte(1) < 0x90) || (c == 0xF4 && byte(1) >= 0x90))
      return false;
    i += length;
  }
  return true;
}

// Sheets written by older tools are in Latin-1; take every byte that is not valid UTF-8 as
// the Latin-1 character of that value.
std::string AsUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string utf8;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      utf8 += ch;
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// One line: control characters (line breaks, tabs) become blanks, runs of blanks one blank,
// and the ends lose theirs.
std::string OneLine(std::string_view text) {
  std::string line;
  for (char ch : text) {
    bool blank = static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F || ch == ' ';
    if (!blank) line += ch;
    else if (!line.empty() && line.back() != ' ') line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}


std::string CueSheetFileTitle(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::string sheet(static_cast<size_t>(kMaxSheetBytes), '\0');
  in.read(sheet.data(), kMaxSheetBytes);
  sheet.resize(static_cast<size_t>(in.gcount()));
  return CueSheetTitleText(sheet);
}

// libcue and libcdio both export a function cdtext_get, and the program links both, so a plain
// call may reach libcdio's, which takes other arguments. Ask libcue itself for its own.
using CueTextGetter = const char* (*)(enum Pti, const Cdtext*);
CueTextGetter LibcueTextGetter() {
  static const CueTextGetter getter = [] {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&cue_parse_string), &info) || !info.dli_fname)
      return CueTextGetter(nullptr);
    void* libcue = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    return libcue ? reinterpret_cast<CueTextGetter>(::dlsym(libcue, "cdtext_get")) : nullptr;
  }();
  return getter;
}

}  // namespace

std::string TitleLine(const char* performer, const char* title) {
  std::string t = title ? OneLine(AsUtf8(title)) : "";
  if (t.empty()) return "";
  std::string p = performer ? OneLine(AsUtf8(performer)) : "";
  return p.empty() ? t : p + " - " + t;
}

std::string CueSheetTitleText(const std::string& sheet) {
  std::unique_ptr<Cd, void (*)(Cd*)> cd(cue_parse_string(sheet.c_str()), cd_delete);
  if (!cd) return "";
  Cdtext* text = cd_get_cdtext(cd.get());
  CueTextGetter get = LibcueTextGetter();
  if (!text || !get) return "";
  return TitleLine(get(PTI_PERFORMER, text), get(PTI_TITLE, text));
}

std::string DiscTitleText(char driveLetter) {
  for (const sys::CdDrive& drive : sys::CdDrives()) {
    if (drive.letter != driveLetter) continue;
    switch (drive.source) {
      case sys::CdDrive::Source::CueSheet: return CueSheetFileTitle(drive.medium);
      case sys::CdDrive::Source::Device:
      case sys::CdDrive::Source::DiscImage: {
        // The drive's thread read its CD-TEXT with the table of contents.
        std::string title;
        WithDriveDevice(driveLetter, [&](CdAudioDevice& device, SoundOutput& output) {
          title = device.MediumTitle(output);
        });
        return title;
      }
      default: return "";
    }
  }
  return "";
}

}  // namespace platform::mci
