// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile/IniDocument.h"

#include <algorithm>
#include <limits>

#include "platform/system/LetterCase.h"

namespace platform::profile {
namespace {

constexpr size_t npos = std::numeric_limits<size_t>::max();
// Below this much left-behind text a document is not worth building afresh.
constexpr size_t kTolerableWaste = 64 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsHeader(std::string_view trimmed) {
  return !trimmed.empty() && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos;
}

std::string_view EndingText(uint8_t ending) {
  static constexpr std::string_view kTexts[] = {"", "\n", "\r\n", "\r"};
  return kTexts[ending];
}

}  // namespace

std::string_view IniDocument::Name(const Line& line) const {
  std::string_view text = Trim(Raw(line));
  if (line.kind == LineKind::Section) return Trim(text.substr(1, text.find(']') - 1));
  if (line.kind == LineKind::Key) return Trim(text.substr(0, text.find('=')));
  return {};
}

std::string_view IniDocument::Value(const Line& line) const {
  if (line.kind != LineKind::Key) return {};
  std::string_view text = Trim(Raw(line));
  return Trim(text.substr(text.find('=') + 1));
}

IniDocument::LineKind IniDocument::Classify(std::string_view raw) {
  std::string_view trimmed = Trim(raw);
  if (IsHeader(trimmed)) return LineKind::Section;
  if (trimmed.find('=') != std::string_view::npos && trimmed.front() != '[') return LineKind::Key;
  return LineKind::Other;
}

IniDocument::Line IniDocument::MakeLine(std::string_view raw, Ending ending) {
  Line line{static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(raw.size()), Classify(raw), ending};
  // With its ending after it, so that unchanged lines lie in text_ exactly as in the file.
  text_.append(raw);
  text_.append(EndingText(static_cast<uint8_t>(ending)));
  return line;
}

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument doc;
  // Counted first, so the line records take no more room than they need (twice over at most,
  // for CR LF endings).
  size_t endings = static_cast<size_t>(std::count(text.begin(), text.end(), '\n') +
                                       std::count(text.begin(), text.end(), '\r'));
  doc.lines_.reserve(endings + 1);
  // The text is kept as it is; each line's record points at its part of it.
  doc.text_.assign(text);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    // The last line may have no ending; should a line be added after it, it gets the file's.
    Ending ending = Ending::None;
    size_t next = end;
    if (end < text.size()) {
      bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      ending = text[end] == '\n' ? Ending::Lf : crlf ? Ending::CrLf : Ending::Cr;
      next = end + (crlf ? 2 : 1);
      if (doc.lines_.empty()) doc.added_ = ending;
    }
    std::string_view raw = text.substr(start, end - start);
    Line line{static_cast<uint32_t>(start), static_cast<uint32_t>(raw.size()), Classify(raw), ending};
    if (line.kind == LineKind::Section) doc.sections_.push_back(static_cast<uint32_t>(doc.lines_.size()));
    doc.lines_.push_back(line);
    start = next;
  }
  doc.parsedSize_ = doc.text_.size();
  return doc;
}

std::string IniDocument::Serialize() const {
  std::string out;
  out.reserve(text_.size());
  // Lines that follow each other in text_ as they do in the document go out in one piece:
  // all of an unchanged file is a single copy.
  size_t runStart = 0, runEnd = 0;
  for (const Line& line : lines_) {
    if (line.start != runEnd) {
      out.append(text_, runStart, runEnd - runStart);
      runStart = line.start;
    }
    runEnd = line.start + line.length + EndingText(static_cast<uint8_t>(line.ending)).size();
  }
  out.append(text_, runStart, runEnd - runStart);
  return out;
}

void IniDocument::CompactWhenWasteful() {
  if (text_.size() < 2 * parsedSize_ + kTolerableWaste) return;
  Ending added = added_;
  *this = Parse(Serialize());
  added_ = added;
}

size_t IniDocument::FindSection(std::string_view section) const {
  section = Trim(section);  // as the header was trimmed when it was read
  for (uint32_t i : sections_) {
    if (sys::EqualNoCase(Name(lines_[i]), section)) return i;
  }
  return npos;
}

size_t IniDocument::SectionEnd(size_t sectionLine) const {
  auto next = std::upper_bound(sections_.begin(), sections_.end(), sectionLine);
  return next == sections_.end() ? lines_.size() : *next;
}

size_t IniDocument::FindKey(size_t sectionLine, std::string_view key) const {
  key = Trim(key);
  size_t end = SectionEnd(sectionLine);
  for (size_t i = sectionLine + 1; i < end; ++i) {
    if (lines_[i].kind == LineKind::Key && sys::EqualNoCase(Name(lines_[i]), key)) return i;
  }
  return npos;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  size_t s = FindSection(section);
  if (s == npos) return entries;
  size_t end = SectionEnd(s);
  for (size_t i = s + 1; i < end; ++i)
    if (lines_[i].kind == LineKind::Key) entries.emplace_back(Name(lines_[i]), Value(lines_[i]));
  return entries;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  size_t s = FindSection(section);
  if (s == npos) return std::nullopt;
  size_t k = FindKey(s, key);
  if (k == npos) return std::nullopt;
  return std::string(Value(lines_[k]));
}

void IniDocument::Insert(size_t at, std::string_view raw) {
  // A line added after a last line without an ending gives that line the file's ending.
  if (at == lines_.size() && !lines_.empty() && lines_.back().ending == Ending::None)
    lines_.back() = MakeLine(Raw(lines_.back()), added_);
  Line line = MakeLine(raw, added_);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  auto later = std::lower_bound(sections_.begin(), sections_.end(), at);
  for (auto i = later; i != sections_.end(); ++i) ++*i;
  if (line.kind == LineKind::Section) sections_.insert(later, static_cast<uint32_t>(at));
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  size_t s = FindSection(section);
  if (s == npos) {
    // A new section goes at the end, after a blank line when the file has content.
    if (!lines_.empty() && !Trim(Raw(lines_.back())).empty()) Insert(lines_.size(), "");
    Insert(lines_.size(), "[" + std::string(Trim(section)) + "]");
    s = lines_.size() - 1;
  }
  size_t k = FindKey(s, key);
  if (k != npos) {
    // The value is written as given (a list that ends in a blank keeps it in the file); reads
    // take the blanks around it off.
    if (Value(lines_[k]) == Trim(value) && Raw(lines_[k]).ends_with(value)) return false;
    // The key keeps the spelling it has in the file; only its value changes.
    std::string raw = std::string(Name(lines_[k])) + "=" + std::string(value);
    lines_[k] = MakeLine(raw, lines_[k].ending);
    CompactWhenWasteful();
    return true;
  }
  // A new key goes after the last non-blank line of its section, so that the blank line
  // that separates it from the next section stays where it is.
  size_t insertAt = SectionEnd(s);
  while (insertAt > s + 1 && Trim(Raw(lines_[insertAt - 1])).empty()) --insertAt;
  Insert(insertAt, std::string(Trim(key)) + "=" + std::string(value));
  CompactWhenWasteful();
  return true;
}

bool IniDocument::Erase(std::string_view section, std::string_view key) {
  size_t s = FindSection(section);
  if (s == npos) return false;
  size_t k = FindKey(s, key);
  if (k == npos) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(k));
  for (auto i = std::upper_bound(sections_.begin(), sections_.end(), k); i != sections_.end(); ++i) --*i;
  return true;
}

}  // namespace platform::profile
