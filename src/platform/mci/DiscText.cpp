// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the title that a CUE sheet gives the disc as a whole, and asking the medium of a
// drive for its title.

#include "platform/mci/DiscText.h"

#include <dlfcn.h>
#include <libcue.h>

#include <algorithm>
#include <fstream>
#include <string_view>

#include "platform/mci/CueCodePage.h"
#include "platform/mci/CueSheetParse.h"
#include "platform/mci/CueSheetScan.h"
#include "platform/mci/CueSheetText.h"
#include "platform/mci/FileKind.h"
#include "platform/mci/MciDriver.h"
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
    if (!blank)
      line += ch;
    else if (!line.empty() && line.back() != ' ')
      line += ' ';
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string CueSheetFileText(const std::string& path) {
  if (NotAFile(path, "a CUE sheet")) return "";  // a named pipe would wait for a writer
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

MediumTexts CueSheetTexts(const std::string& sheet, const std::filesystem::path& sheetFolder) {
  MediumTexts texts;
  const std::string decoded = CueSheetInUtf8(DecodeCueSheet(sheet), sheetFolder).text;
  ParsedCueSheet parsed = ParseCueSheet(decoded);
  Cd* cd = parsed.cd.get();
  CueTextGetter get = LibcueTextGetter();
  if (!cd || !get) return texts;
  auto entry = [&](Cdtext* text) {
    if (!text) return MediumTexts::Entry{};
    return MediumTexts::Entry{TextLine(get(PTI_TITLE, text)), TextLine(get(PTI_PERFORMER, text))};
  };
  texts.disc = entry(cd_get_cdtext(cd));
  // libcue counts the tracks from 1 whatever their numbers; a sheet that begins past track 1
  // has empty entries first, so that tracks[i] stays track number i + 1.
  std::vector<CueTrackLine> lines = ScanCueTracks(decoded);
  const int first = lines.empty() ? 1 : std::clamp(lines[0].number, 1, kMaxTracks);
  texts.tracks.resize(static_cast<size_t>(first - 1));
  for (int i = 1; i <= cd_get_ntrack(cd); ++i) {
    Track* track = cd_get_track(cd, i);
    texts.tracks.push_back(track ? entry(track_get_cdtext(track)) : MediumTexts::Entry{});
  }
  return texts;
}

std::string CueSheetTitleText(const std::string& sheet) { return JoinTitle(CueSheetTexts(sheet).disc); }

MediumTexts ReadMediumTexts(char driveLetter) {
  for (const sys::CdDrive& drive : sys::CdDrives()) {
    if (drive.letter != driveLetter) continue;
    switch (drive.source) {
      case sys::CdDrive::Source::CueSheet:
        return CueSheetTexts(CueSheetFileText(drive.medium),
                             std::filesystem::path(drive.medium).parent_path());
      case sys::CdDrive::Source::Device:
      case sys::CdDrive::Source::DiscImage: {
        // The drive's thread read its CD-TEXT with the table of contents.
        MediumTexts texts;
        WithDriveDevice(driveLetter,
                        [&](CdAudioDevice& device, SoundOutput& output) { texts = device.Texts(output); });
        return texts;
      }
      default: return {};
    }
  }
  return {};
}

std::optional<MediumFacts> ReadMediumFacts(char driveLetter) {
  for (const sys::CdDrive& drive : sys::CdDrives()) {
    if (drive.letter != driveLetter) continue;
    bool image =
        drive.source == sys::CdDrive::Source::CueSheet || drive.source == sys::CdDrive::Source::DiscImage;
    if (!image && drive.source != sys::CdDrive::Source::Device) return std::nullopt;
    std::optional<DiscToc> toc;
    WithDriveDevice(driveLetter,
                    [&](CdAudioDevice& device, SoundOutput& output) { toc = device.DiscContents(output); });
    if (!toc) return std::nullopt;
    return MediumFacts{std::move(*toc), image ? drive.medium : std::string()};
  }
  return std::nullopt;
}

std::string DiscTitleText(char driveLetter) { return JoinTitle(ReadMediumTexts(driveLetter).disc); }

}  // namespace platform::mci
