// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FontCoverage.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform::ui::fltk {
namespace {

struct PatternFree {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetFree {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct FontSetFree {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

}  // namespace

std::string FamilyCovering(std::string_view generic, std::u32string_view characters) {
  if (!FcInit()) return {};
  std::unique_ptr<FcCharSet, CharSetFree> wanted(FcCharSetCreate());
  for (char32_t c : characters) FcCharSetAddChar(wanted.get(), c);
  Pattern pattern(FcPatternCreate());
  std::string family(generic);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcFontSet, FontSetFree> sorted(
      FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
  if (!sorted) return {};
  // In fontconfig's order, the first font that holds every character; one whose letters are
  // all of one width (as a Japanese face often has a sibling of) only when no other does.
  std::string fixedWidth;
  for (int i = 0; i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    FcCharSet* held = nullptr;
    FcChar8* name = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &held) != FcResultMatch ||
        FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch)
      continue;
    bool holdsAll = true;
    for (char32_t c : characters) holdsAll = holdsAll && FcCharSetHasChar(held, c);
    if (!holdsAll) continue;
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    if (spacing == FC_PROPORTIONAL) return reinterpret_cast<const char*>(name);
    if (fixedWidth.empty()) fixedWidth = reinterpret_cast<const char*>(name);
  }
  return fixedWidth;
}

}  // namespace platform::ui::fltk
