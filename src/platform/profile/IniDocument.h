#pragma once
// One INI file held as its lines, so that everything the profile functions do not touch
// (comments, lines they do not understand, blank lines, the order of it all, the line
// endings) is written back exactly as it was read.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::profile {

class IniDocument {
 public:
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
  enum class LineKind { Other, Section, Key };
  struct Line {
    std::string raw;      // the text as read, without its line ending
    bool crlf = false;    // ends in CR LF rather than LF (files mixing the two keep both)
    LineKind kind = LineKind::Other;
    std::string name;     // section or key name, trimmed
    std::string value;    // key value, trimmed
  };

  static Line Classify(std::string raw);
  // A line the functions add, ending as the file's first line does.
  Line Added(std::string raw) const;
  // Index of the section header line, or npos; -1 stands for the lines before any header.
  size_t FindSection(std::string_view section) const;
  size_t FindKey(size_t sectionLine, std::string_view key) const;
  size_t SectionEnd(size_t sectionLine) const;

  std::vector<Line> lines_;
  bool crlf_ = false;  // the ending of the first line, given to added lines
  bool endsWithNewline_ = true;
};

}  // namespace platform::profile
