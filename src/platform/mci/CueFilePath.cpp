// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up a FILE line's name beside its sheet.

#include "platform/mci/CueFilePath.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/system/LetterCase.h"

namespace platform::mci {
namespace {

namespace fs = std::filesystem;

// Extensions of the sound files the player reads that rips are compressed to.
constexpr std::array<std::string_view, 13> kSoundExtensions = {
    ".flac", ".wav", ".wv", ".ape", ".tta", ".tak", ".m4a", ".ogg", ".oga", ".opus", ".aiff", ".aif", ".mp3"};

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

fs::path Under(const fs::path& folder, const fs::path& name) {
  return name.is_absolute() ? name : folder / name;
}

// A file in the folder of `path` whose name matches it but for letter case, or, for a sound
// file, whose stem matches and whose extension is one libsndfile reads.
fs::path LookAlike(const fs::path& path, bool soundFile) {
  std::error_code error;
  const std::string name = sys::ToLower(path.filename().string());
  const std::string stem = sys::ToLower(path.stem().string());
  fs::path sameStem;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
    const fs::path& candidate = entry.path();
    std::string candidateName = sys::ToLower(candidate.filename().string());
    if (candidateName == name) return candidate;
    std::string extension = sys::ToLower(candidate.extension().string());
    bool sound =
        std::find(kSoundExtensions.begin(), kSoundExtensions.end(), extension) != kSoundExtensions.end();
    if (soundFile && sound && sys::ToLower(candidate.stem().string()) == stem &&
        (sameStem.empty() || candidate < sameStem))
      sameStem = candidate;
  }
  return sameStem;
}

}  // namespace

fs::path ResolveCueFile(const fs::path& sheetFolder, const std::string& name, bool soundFile) {
  const fs::path literal = Under(sheetFolder, name);
  if (Exists(literal)) return literal;
  std::string slashed = name;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  // A whole Windows path (C:\Rips\01.wav) is looked for beside the sheet.
  for (const fs::path& candidate :
       {Under(sheetFolder, slashed), sheetFolder / fs::path(slashed).filename()}) {
    if (Exists(candidate)) return candidate;
    if (fs::path found = LookAlike(candidate, soundFile); !found.empty()) return found;
  }
  return literal;
}

}  // namespace platform::mci
