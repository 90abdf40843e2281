// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramStore.h"

#include <algorithm>
#include <cctype>

#include "config/ProfileFile.h"
#include "platform/profile/Profile.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Utf8.h"

namespace tarvik {
namespace {

using platform::profile::GetPrivateProfileString;

// Keeps programs as an index of slot keys plus, for each program, a section with two parallel
// number lists. Storing checks the name, scans the index for a duplicate and a free slot, then
// writes the lists and the index key; deleting removes them in the same order. Slot values pass
// through ProgramName before they are compared, so a long name in the file and its shortened form
// count as one. Failures reach the user through the message object, and callers learn the result
// from a return value or from record.outcome.
std::string SlotKey(int slot) { return std::string(kProgramSlotKeyPrefix) + std::to_string(slot); }

bool IsListSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; }

// Each number as the signed value of its byte, followed by one blank.
std::string FormatList(std::span<const uint8_t> values) {
  std::string list;
  // The signed form survives the round trip: byte 200 is written as "-56 ", and NumberToByte reads
  // -56 back as 256 - 56 = 200.
  for (uint8_t v : values) list += std::to_string(static_cast<int8_t>(v)) + ' ';
  return list;
}

}  // namespace

// Blanks at the end of a name that was not shortened stay, so ProgramNameProblem can refuse them.
// If the kept characters are all blanks, find_last_not_of gives npos, npos + 1 wraps to 0 and the
// name becomes empty.
std::string ProgramName(std::string_view typed) {
  std::string_view name = platform::sys::Utf8PrefixChars(typed, kProgramNameChars);
  // A long name cut between two words would end in a blank the user never typed there, and be
  // refused for it.
  if (name.size() < typed.size()) name = name.substr(0, name.find_last_not_of(' ') + 1);
  return std::string(name);
}

bool SameProgramName(std::string_view a, std::string_view b) { return platform::sys::EqualNoCase(a, b); }

std::string ProgramNameProblem(std::string_view name) {
  constexpr std::string_view kAdvice = " Please change the name...";
  // Has to come first: front() and back() further down need a non-empty name.
  if (name.empty()) return "A program needs a name." + std::string(kAdvice);
  for (char c : name) {
    if (c == ']' || c == '=') return "A program name may not hold \"]\" or \"=\"." + std::string(kAdvice);
    // Without the cast, bytes of non-ASCII UTF-8 characters would be negative where char is
    // signed, and such names would be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20)
      return "A program name may not hold a line break or other control character." + std::string(kAdvice);
  }
  if (name.front() == ';' || name.front() == '[')
    return "A program name may not start with \";\" or \"[\"." + std::string(kAdvice);
  if (name.front() == ' ' || name.back() == ' ')
    return "A program name may not begin or end with a blank." + std::string(kAdvice);
  return {};
}

uint8_t NumberToByte(std::string_view piece) {
  size_t i = 0;
  bool negative = false;
  if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
  // Only the low 8 bits are kept, so the value is worked out modulo 256 and never overflows.
  unsigned value = 0;
  // "300" runs through 3, 30 and 300 & 0xFF = 44; "-300" then gives 256 - 44 = 212. The mask on
  // the negative branch matters for "-0", where 256 has to become 0.
  for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])); ++i)
    value = (value * 10 + static_cast<unsigned>(piece[i] - '0')) & 0xFF;
  return static_cast<uint8_t>(negative ? (256 - value) & 0xFF : value);
}

// Stops at the end of the list or when values is full, ignoring whatever text remains. Elements
// past the returned count keep their old contents. " 3, 7 " stores 3 and 7 and returns 2.
int ParseNumberList(std::string_view list, std::span<uint8_t> values) {
  size_t taken = 0;
  size_t i = 0;
  while (taken < values.size()) {
    while (i < list.size() && IsListSeparator(list[i])) ++i;
    if (i == list.size()) break;
    size_t end = i;
    while (end < list.size() && !IsListSeparator(list[end])) ++end;
    values[taken++] = NumberToByte(list.substr(i, end - i));
    i = end;
  }
  return static_cast<int>(taken);
}

int ProgramStore::ReadProgramSlot(int slot, std::string& text) const {
  if (slot < 0 || slot >= kProgramSlotCount) return -1;
  std::string value = GetPrivateProfileString(kProgramIndexSection, SlotKey(slot), "", ProfileFile());
  // On -1 the caller's text is left as it was, so it must not be used without checking the result.
  if (value.empty()) return -1;
  text = ProgramName(value);
  return 0;
}

int ProgramStore::ParseProgram(ProgramRecord& record) {
  const std::string& file = ProfileFile();
  std::string tracks = GetPrivateProfileString(record.name, kTrackListKey, "", file);
  int trackCount = tracks.empty() ? 0 : ParseNumberList(tracks, record.track);
  std::string discs = GetPrivateProfileString(record.name, kDiscListKey, "", file);
  int discCount = 0;
  if (discs.empty())
    messages_.Show(MsgProgramNotSet);
  else
    discCount = ParseNumberList(discs, record.disc);
  // Entries are pairs, so five tracks with three discs make three entries. The longer list's
  // surplus stays in the record's array, and only the returned count tells where the program ends.
  return std::min(trackCount, discCount);
}

bool ProgramStore::ReportedWrite(std::string_view section, std::string_view key,
                                 std::optional<std::string_view> value, std::string_view name,
                                 std::string_view failedAction) {
  // An empty optional removes the key instead of writing one. The failure reason is fetched right
  // after the failed write, before another profile call could replace it.
  if (platform::profile::WritePrivateProfileString(section, key, value, ProfileFile())) return true;
  messages_.ShowText("The program \"" + std::string(name) + "\" was not " + std::string(failedAction) + ": " +
                     platform::profile::LastWriteError());
  return false;
}

void ProgramStore::StoreProgram(ProgramRecord& record, int count) {
  // Cleared before the first check, so each early return leaves "nothing stored" even when the
  // record was used before.
  record.outcome.reset();
  if (std::string problem = ProgramNameProblem(record.name); !problem.empty()) {
    messages_.ShowText(problem);
    return;
  }
  // The whole index is looked through before a slot is taken: a name standing after a hole
  // is still the same program.
  int freeSlot = -1;
  for (int slot = 0; slot < kProgramSlotCount; ++slot) {
    std::string stored;
    if (ReadProgramSlot(slot, stored) < 0) {
      if (freeSlot < 0) freeSlot = slot;
    } else if (SameProgramName(stored, record.name)) {
      messages_.Show(MsgSameProgramName);
      return;
    }
  }
  if (freeSlot < 0) {
    messages_.Show(MsgTooManyPrograms);
    return;
  }

  // Keeps first() within the arrays, where a larger count would be undefined behaviour; a negative
  // count stores two empty lists.
  size_t entries = static_cast<size_t>(std::clamp(count, 0, kProgramEntryCapacity));
  std::string discs = FormatList(std::span(record.disc).first(entries));
  std::string tracks = FormatList(std::span(record.track).first(entries));
  // The lists go first and the index key last, so the program exists only once all of it is
  // in the file; what a failed store left behind is taken out again.
  const std::string_view action = "saved";
  // A failure here needs no clean-up, as neither list has been written yet.
  if (!ReportedWrite(record.name, kDiscListKey, discs, record.name, action)) return;
  if (!ReportedWrite(record.name, kTrackListKey, tracks, record.name, action) ||
      !ReportedWrite(kProgramIndexSection, SlotKey(freeSlot), record.name, record.name, action)) {
    // Called directly and not through ReportedWrite, so that the user sees a single message for
    // one failed store.
    platform::profile::WritePrivateProfileString(record.name, kDiscListKey, std::nullopt, ProfileFile());
    platform::profile::WritePrivateProfileString(record.name, kTrackListKey, std::nullopt, ProfileFile());
    return;
  }
  record.outcome = record.name;
}

bool ProgramStore::DeleteProgram(std::string_view name, int slots) {
  const std::string& file = ProfileFile();
  int last = std::min(slots, kProgramSlotCount);
  for (int slot = 0; slot < last; ++slot) {
    // The unshortened text is kept because it names the section to clear; only the comparison uses
    // the shortened form.
    std::string stored = GetPrivateProfileString(kProgramIndexSection, SlotKey(slot), "", file);
    if (stored.empty() || !SameProgramName(ProgramName(stored), name)) continue;
    const std::string_view action = "deleted";
    // The index key goes last, and || stops at the first failure, so after a failed delete the
    // slot still names the program and the deletion can be repeated.
    if (!ReportedWrite(stored, kDiscListKey, std::nullopt, name, action) ||
        !ReportedWrite(stored, kTrackListKey, std::nullopt, name, action) ||
        !ReportedWrite(kProgramIndexSection, SlotKey(slot), std::nullopt, name, action))
      return false;
  }
  // Also reached when no slot carried the name: finding nothing to delete counts as success.
  return true;
}

}  // namespace tarvik
