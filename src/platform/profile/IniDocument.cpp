#include "platform/profile/IniDocument.h"

#include <cctype>
#include <limits>

namespace platform::profile {
namespace {

constexpr size_t npos = std::numeric_limits<size_t>::max();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

IniDocument::Line IniDocument::Classify(std::string raw) {
  Line line;
  std::string_view text = Trim(raw);
  if (!text.empty() && text.front() == '[') {
    size_t close = text.find(']');
    if (close != std::string_view::npos) {
      line.kind = LineKind::Section;
      line.name = std::string(Trim(text.substr(1, close - 1)));
    }
  } else if (size_t eq = text.find('='); eq != std::string_view::npos) {
    line.kind = LineKind::Key;
    line.name = std::string(Trim(text.substr(0, eq)));
    line.value = std::string(Trim(text.substr(eq + 1)));
  }
  line.raw = std::move(raw);
  return line;
}

IniDocument::Line IniDocument::Added(std::string raw) const {
  Line line = Classify(std::move(raw));
  line.crlf = crlf_;
  return line;
}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  if (text.empty()) return doc;
  size_t firstNewline = text.find('\n');
  doc.crlf_ = firstNewline != std::string_view::npos && firstNewline > 0 && text[firstNewline - 1] == '\r';
  doc.endsWithNewline_ = text.back() == '\n';
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // The last line has no ending; should a line be added after it, it gets the file's.
      doc.lines_.push_back(doc.Added(std::string(text.substr(start))));
      break;
    }
    std::string raw(text.substr(start, end - start));
    bool crlf = !raw.empty() && raw.back() == '\r';
    if (crlf) raw.pop_back();
    doc.lines_.push_back(Classify(std::move(raw)));
    doc.lines_.back().crlf = crlf;
    start = end + 1;
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out;
  size_t total = 0;
  for (const Line& line : lines_) total += line.raw.size() + 2;
  out.reserve(total);
  for (size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].raw;
    if (i + 1 < lines_.size() || endsWithNewline_) out += lines_[i].crlf ? "\r\n" : "\n";
  }
  return out;
}

size_t IniDocument::FindSection(std::string_view section) const {
  section = Trim(section);  // as the header was trimmed when it was read
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::Section && SameName(lines_[i].name, section)) return i;
  }
  return npos;
}

size_t IniDocument::SectionEnd(size_t sectionLine) const {
  size_t i = sectionLine + 1;
  while (i < lines_.size() && lines_[i].kind != LineKind::Section) ++i;
  return i;
}

size_t IniDocument::FindKey(size_t sectionLine, std::string_view key) const {
  key = Trim(key);
  size_t end = SectionEnd(sectionLine);
  for (size_t i = sectionLine + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Key && SameName(lines_[i].name, key)) return i;
  }
  return npos;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  size_t s = FindSection(section);
  if (s == npos) return entries;
  size_t end = SectionEnd(s);
  for (size_t i = s + 1; i < end; ++i)
    if (lines_[i].kind == LineKind::Key) entries.emplace_back(lines_[i].name, lines_[i].value);
  return entries;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  size_t s = FindSection(section);
  if (s == npos) return std::nullopt;
  size_t k = FindKey(s, key);
  if (k == npos) return std::nullopt;
  return lines_[k].value;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string_view trimmedValue = Trim(value);
  size_t s = FindSection(section);
  if (s == npos) {
    // A new section goes at the end, after a blank line when the file has content.
    endsWithNewline_ = true;
    if (!lines_.empty() && !Trim(lines_.back().raw).empty()) lines_.push_back(Added(""));
    lines_.push_back(Added("[" + std::string(Trim(section)) + "]"));
    s = lines_.size() - 1;
  }
  // The value is written as given (a list that ends in a blank keeps it in the file); reads
  // take the blanks around it off.
  std::string raw = std::string(Trim(key)) + "=" + std::string(value);
  size_t k = FindKey(s, key);
  if (k != npos) {
    if (lines_[k].value == trimmedValue && lines_[k].raw.ends_with(value)) return false;
    // The key keeps the spelling it has in the file; only its value changes.
    bool crlf = lines_[k].crlf;
    lines_[k] = Classify(lines_[k].name + "=" + std::string(value));
    lines_[k].crlf = crlf;
    return true;
  }
  // A new key goes after the last non-blank line of its section, so that the blank line
  // that separates it from the next section stays where it is.
  size_t insertAt = SectionEnd(s);
  while (insertAt > s + 1 && Trim(lines_[insertAt - 1].raw).empty()) --insertAt;
  if (insertAt == lines_.size()) endsWithNewline_ = true;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Added(std::move(raw)));
  return true;
}

bool IniDocument::Erase(std::string_view section, std::string_view key) {
  size_t s = FindSection(section);
  if (s == npos) return false;
  size_t k = FindKey(s, key);
  if (k == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
  return true;
}

}  // namespace platform::profile
