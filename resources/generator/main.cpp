// The artwork generator: draws every bitmap, cursor and icon of the player.
//   tarvik_artgen source FILE.cpp   writes the C++ source that embeds them
//   tarvik_artgen png DIR           writes them as PNG files, with a contact sheet and mocks

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "ArtSet.h"
#include "Review.h"
#include "SourceWriter.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "source" && std::string(argv[1]) != "png")) {
    std::fputs("usage: tarvik_artgen source FILE.cpp | tarvik_artgen png DIR\n", stderr);
    return 2;
  }
  try {
    art::ArtSet art = art::DrawEverything();
    if (std::string(argv[1]) == "source") {
      art::WriteResourceSource(argv[2], art);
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
