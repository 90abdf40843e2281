// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork generator: draws every bitmap, cursor and icon of the player.
//   tarvik_artgen source FILE.cpp   writes the C++ source that embeds them
//   tarvik_artgen png DIR           writes them as PNG files, with a contact sheet and mocks
//   tarvik_artgen icons DIR         writes the application icon as DIR/SIZExSIZE/apps/tarvik.png,
//                                   the layout of a desktop icon theme
//   tarvik_artgen legend FILE.png   writes the manual's numbered picture of the panel
//   tarvik_artgen legend-names      prints the numbered controls of that picture, one a line

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ArtSet.h"
#include "PanelLegend.h"
#include "Png.h"
#include "Review.h"
#include "SourceWriter.h"

namespace {

void WriteThemeIcons(const std::filesystem::path& dir, const art::ArtSet& art) {
  for (const auto& [id, icon] : art.Icons()) {
    if (id != tarvik::resources::kAppIconId) continue;
    std::string size = std::to_string(icon.Width()) + "x" + std::to_string(icon.Height());
    std::filesystem::path folder = dir / size / "apps";
    std::filesystem::create_directories(folder);
    art::WritePng((folder / "tarvik.png").string(), icon, true);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : argc == 2 ? argv[1] : "";
  const bool known = argc == 3 ? mode == "source" || mode == "png" || mode == "icons" || mode == "legend"
                               : mode == "legend-names";
  if (!known) {
    std::fputs(
        "usage: tarvik_artgen source FILE.cpp | tarvik_artgen png DIR | tarvik_artgen icons DIR\n"
        "       tarvik_artgen legend FILE.png | tarvik_artgen legend-names\n",
        stderr);
    return 2;
  }
  try {
    art::ArtSet art = art::DrawEverything();
    if (mode == "legend-names") {
      for (const art::LegendEntry& entry : art::LegendEntries(art))
        std::printf("%d %s\n", entry.number, entry.name.c_str());
    } else if (mode == "legend") {
      art::WritePng(argv[2], art::PanelLegend(art), false);
    } else if (mode == "source") {
      art::WriteResourceSource(argv[2], art);
    } else if (mode == "icons") {
      WriteThemeIcons(argv[2], art);
    } else {
      std::filesystem::create_directories(argv[2]);
      art::WriteReview(argv[2], art);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvik_artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
