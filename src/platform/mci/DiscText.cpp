// Reading the title that a CUE sheet gives the disc as a whole, and asking the medium of a
// drive for its title.

#include "platform/mci/DiscText.h"

#include <dlfcn.h>
#include <libcue.h>

#include <fstream>
#include <string_view>

#include "platform/mci/CueSheetParse.h"
#include "platform/mci/CueSheetText.h"
#include "platform/mci/FileKind.h"
#include "platform/system/DriveTable.h"

namespace platform::mci {
namespace {

// A CUE sheet names a few files and a few lines of text; anything bigger is not one.
constexpr std::streamsize kMaxSheetBytes = 1 << 20;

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
  if (NotAFile(path, "a CUE sheet")) return "";  // a named pipe would wait for a writer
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
  ParsedCueSheet parsed = ParseCueSheet(DecodeCueSheet(sheet));
  if (!parsed.cd) return "";
  Cdtext* text = cd_get_cdtext(parsed.cd.get());
  CueTextGetter get = LibcueTextGetter();
  if (!text || !get) return "";
  return TitleLine(get(PTI_PERFORMER, text), get(PTI_TITLE, text));
}

std::string DiscTitleText(char driveLetter) {
  for (const sys::CdDrive& drive : sys::CdDrives()) {
    if (drive.letter != driveLetter) continue;
    switch (drive.source) {
      case sys::CdDrive::Source::CueSheet: return CueSheetFileTitle(drive.medium);
      case sys::CdDrive::Source::Device: return CdTextTitleText(drive.medium);
      default: return "";
    }
  }
  return "";
}

}  // namespace platform::mci
