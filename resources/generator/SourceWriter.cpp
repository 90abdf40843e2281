// SPDX-License-Identifier: GPL-3.0-or-later
#include "SourceWriter.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Colours.h"
#include "platform/ui/Resources.h"

namespace art {
namespace {

// Generates a C++ source file that holds the artwork as constant arrays. WriteResourceSource makes
// one pass over the art set to emit the data through WriteArray, then a second to emit lists that
// refer to those arrays by name. The names are built separately in each pass from id and, for
// icons, width, so both must be changed together. The text is built in memory and reaches the disk
// only at the end.
constexpr int kValuesPerLine = 32;

// Breaks the line before the first value and after every 32 values. The comma after the last value
// is valid in an initializer.
template <typename Values, typename Format>
void WriteArray(std::ostream& out, const char* type, const std::string& name, const Values& values,
                Format format) {
  out << "const " << type << " " << name << "[] = {";
  int n = 0;
  for (auto v : values) {
    if (n++ % kValuesPerLine == 0) out << "\n   ";
    out << ' ' << format(v) << ',';
  }
  out << "\n};\n";
}

std::string Hex(uint32_t v) {
  std::ostringstream s;
  s << "0x" << std::hex << v << 'u';
  return s.str();
}

// Any colour other than the two named ones becomes transparent, not just the key colour.
uint8_t CursorValue(Rgb c) {
  if (c == colour::kCursorBlack) return platform::ui::kCursorPixelBlack;
  if (c == colour::kCursorWhite) return platform::ui::kCursorPixelWhite;
  return platform::ui::kCursorPixelTransparent;
}

}  // namespace

void WriteResourceSource(const std::string& path, const ArtSet& art) {
  std::ostringstream out;
  out << "// Made by the artwork generator (resources/generator); edit the generator, not this.\n"
         "#include \"resources/GeneratedArt.h\"\n\n"
         "namespace tarvik::resources::generated {\nnamespace {\n\n"
         "using platform::ui::BitmapResource;\nusing platform::ui::CursorResource;\n"
         "using platform::ui::IconImage;\n\n";

  for (const auto& [id, image] : art.Bitmaps()) {
    // Each pixel becomes its colour's position in the palette, so PaletteOf must list every colour
    // in the image. The positions are emitted as uint8_t and must stay below 256.
    std::vector<Rgb> palette = PaletteOf(image);
    std::vector<unsigned> indices;
    indices.reserve(image.Pixels().size());
    for (Rgb c : image.Pixels())
      indices.push_back(
          static_cast<unsigned>(std::find(palette.begin(), palette.end(), c) - palette.begin()));
    // Pads with zeros so that every emitted palette has kMaxColours entries.
    palette.resize(kMaxColours, 0);
    std::string n = std::to_string(id);
    WriteArray(out, "uint32_t", "kPalette" + n, palette, Hex);
    WriteArray(out, "uint8_t", "kPixels" + n, indices, [](unsigned v) { return std::to_string(v); });
  }
  for (const auto& [id, cursor] : art.Cursors()) {
    std::vector<unsigned> values;
    for (Rgb c : cursor.image.Pixels()) values.push_back(CursorValue(c));
    WriteArray(out, "uint8_t", "kCursor" + std::to_string(id), values,
               [](unsigned v) { return std::to_string(v); });
  }
  for (const auto& [id, icon] : art.Icons())
    WriteArray(out, "uint32_t", "kIcon" + std::to_string(id) + "x" + std::to_string(icon.Width()),
               icon.Pixels(), Hex);

  out << "\nconst BitmapResource kBitmapList[] = {\n";
  for (const auto& [id, image] : art.Bitmaps())
    out << "    {" << id << ", " << image.Width() << ", " << image.Height() << ", kPixels" << id
        << ", kPalette" << id << "},\n";
  out << "};\n\nconst CursorResource kCursorList[] = {\n";
  // The size written is kCursorSize, not the image's own, so each cursor image must have exactly
  // that width and height.
  for (const auto& [id, cursor] : art.Cursors())
    out << "    {" << id << ", " << kCursorSize << ", " << kCursorSize << ", 0, 0, kCursor" << id << "},\n";
  out << "};\n\nconst IconImage kIconList[] = {\n";
  for (const auto& [id, icon] : art.Icons())
    out << "    {" << id << ", " << icon.Width() << ", kIcon" << id << "x" << icon.Width() << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "const std::span<const BitmapResource> kBitmaps{kBitmapList};\n"
         "const std::span<const CursorResource> kCursors{kCursorList};\n"
         "const std::span<const IconImage> kIcons{kIconList};\n\n"
         "}  // namespace tarvik::resources::generated\n";

  // Binary mode keeps the line ends the same on every platform.
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  // A failed open leaves the stream in a failed state, so this one test catches that as well as a
  // write error already noticed.
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace art
