// Reading the title that a CUE sheet gives the disc as a whole, and asking the medium of a
// drive for its title.

#include "platform/mci/DiscText.h"

#include <dlfcn.h>
#include <libcue.h>

#include <fstream>
#include <memory>
#include <string_view>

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


std::string CueSheetFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::string sheet(static_cast<size_t>(kMaxSheetBytes), '\0');
  in.read(sheet.data(), kMaxSheetBytes);
  sheet.resize(static_cast<size_t>(in.gcount()));
  return sheet;
}

std::string JoinTitle(const MediumTexts::Entry& entry) {
  if (entry.title.empty()) return "";
  return entry.performer.empty() ? entry.title : entry.performer + " - " + entry.title;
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

std::string TextLine(const char* text) { return text ? OneLine(AsUtf8(text)) : ""; }

std::string TitleLine(const char* performer, const char* title) {
  return JoinTitle({TextLine(title), TextLine(performer)});
}

MediumTexts CueSheetTexts(const std::string& sheet) {
  MediumTexts texts;
  std::unique_ptr<Cd, void (*)(Cd*)> cd(cue_parse_string(sheet.c_str()), cd_delete);
  CueTextGetter get = LibcueTextGetter();
  if (!cd || !get) return texts;
  auto entry = [&](Cdtext* text) {
    if (!text) return MediumTexts::Entry{};
    return MediumTexts::Entry{TextLine(get(PTI_TITLE, text)), TextLine(get(PTI_PERFORMER, text))};
  };
  texts.disc = entry(cd_get_cdtext(cd.get()));
  for (int i = 1; i <= cd_get_ntrack(cd.get()); ++i) {
    Track* track = cd_get_track(cd.get(), i);
    texts.tracks.push_back(track ? entry(track_get_cdtext(track)) : MediumTexts::Entry{});
  }
  return texts;
}

std::string CueSheetTitleText(const std::string& sheet) { return JoinTitle(CueSheetTexts(sheet).disc); }

std::string CdTextTitleText(const std::string& devicePath) { return JoinTitle(CdTextTexts(devicePath).disc); }

MediumTexts ReadMediumTexts(char driveLetter) {
  for (const sys::CdDrive& drive : sys::CdDrives()) {
    if (drive.letter != driveLetter) continue;
    switch (drive.source) {
      case sys::CdDrive::Source::CueSheet: return CueSheetTexts(CueSheetFileText(drive.medium));
      case sys::CdDrive::Source::Device: return CdTextTexts(drive.medium);
      default: return {};
    }
  }
  return {};
}

std::string DiscTitleText(char driveLetter) { return JoinTitle(ReadMediumTexts(driveLetter).disc); }

}  // namespace platform::mci
