// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One INI file held as its lines, so that everything the profile functions do not touch
// (comments, lines they do not understand, blank lines, the order of it all, the line
// endings) is written back exactly as it was read. The text is kept once, and each line is a
// small record pointing into it, so a file costs little more memory than its own size
// whatever its lines hold (ten megabytes of blank lines included).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::profile {

class IniDocument {
 public:
  // Lines end in LF, CR LF or a lone CR; a file may mix them, and each line keeps its own.
  static IniDocument Parse(std::string_view text);
  std::string Serialize() const;

  // The value of the first key of that name in the first section of that name (names match
  // without regard to case; blanks around names and values are not part of them).
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;
  // Every key of the first section of that name with its value, in the file's order.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

  // Replaces the value in place, or adds the key at the end of its section, adding the
  // section at the end of the file when there is none. Returns false when nothing changed.
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes the first key of that name; returns false when there was none.
  bool Erase(std::string_view section, std::string_view key);

 private:
  enum class LineKind : uint8_t { Other, Section, Key };
  enum class Ending : uint8_t { None, Lf, CrLf, Cr };
  struct Line {
    uint32_t start = 0;   // where its text begins in text_
    uint32_t length = 0;  // without its line ending
    LineKind kind = LineKind::Other;
    Ending ending = Ending::None;
  };

  std::string_view Raw(const Line& line) const {
    return std::string_view(text_).substr(line.start, line.length);
  }
  static LineKind Classify(std::string_view raw);
  std::string_view Name(const Line& line) const;
  std::string_view Value(const Line& line) const;
  // Puts the text of a new or changed line at the end of text_.
  Line MakeLine(std::string_view raw, Ending ending);
  // Changed lines leave their old text behind; once that outweighs the live text, the
  // document is built afresh from what it says.
  void CompactWhenWasteful();
  // Index of the section header line, or npos.
  size_t FindSection(std::string_view section) const;
  size_t FindKey(size_t sectionLine, std::string_view key) const;
  size_t SectionEnd(size_t sectionLine) const;
  void Insert(size_t at, std::string_view raw);

  std::string text_;
  std::vector<Line> lines_;
  std::vector<uint32_t> sections_;  // the header lines' indices in lines_, ascending
  size_t parsedSize_ = 0;           // text_'s size after the last parse
  Ending added_ = Ending::Lf;       // the ending of the first line, given to added lines
};

}  // namespace platform::profile
