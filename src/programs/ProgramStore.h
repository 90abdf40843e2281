// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Named programs in the profile file. [ProgramTrack] names up to 100 programs, one per slot
// key pTitle0 .. pTitle99 (a missing or empty key is a free slot; holes are normal, nothing is
// renumbered); each program has a section of its own, named as in its slot, with the disc
// numbers (from 1) of its entries in "discNo" and their track numbers in "trackNo", each
// number followed by one blank. Nothing is kept in memory: every call reads the file afresh.
//
// Names are matched as the profile file matches section names, without regard to case, so
// that "rock" and "Rock", which would share one section, are one program.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/PlayerState.h"
#include "programs/ProgramMessages.h"

namespace tarvik {

inline constexpr int kProgramSlotCount = 100;                    // programs the index can name
inline constexpr int kProgramEntryCapacity = kPlayListCapacity;  // a program fills the play list
inline constexpr size_t kProgramNameChars = 39;                  // characters of a typed name that count

inline constexpr std::string_view kProgramIndexSection = "ProgramTrack";
inline constexpr std::string_view kProgramSlotKeyPrefix = "pTitle";
inline constexpr std::string_view kDiscListKey = "discNo";
inline constexpr std::string_view kTrackListKey = "trackNo";

// One program on its way between the editor and the store.
struct ProgramRecord {
  std::string name;
  std::array<uint8_t, kProgramEntryCapacity> track{};
  std::array<uint8_t, kProgramEntryCapacity> disc{};  // from 1, as in the file
  // Set by StoreProgram: the name the program was stored under, none when nothing was stored
  // (a sign of its own, so that no name, "CANCEL" neither, can pass for a failure).
  std::optional<std::string> outcome;
};

// The part of a typed name that counts: its first 39 characters, without the blanks that end
// them when the name went on after them.
std::string ProgramName(std::string_view typed);
// Whether two names denote the same program.
bool SameProgramName(std::string_view a, std::string_view b);
// Why a name cannot be stored (it would break the file's syntax), or "" when it can.
std::string ProgramNameProblem(std::string_view name);

// A number as the lists hold it: an optional sign, then digits up to the first other
// character (none gives 0); the low 8 bits of its value, so "-1" is 255.
uint8_t NumberToByte(std::string_view piece);
// The numbers of a list separated by any run of blanks, commas, tabs and line feeds, as
// many as fit into `values`; returns how many were taken.
int ParseNumberList(std::string_view list, std::span<uint8_t> values);

class ProgramStore {
 public:
  explicit ProgramStore(ProgramMessages& messages) : messages_(messages) {}

  // The name kept in slot 0..99 (its first 39 characters) and 0, or -1 for a free slot.
  int ReadProgramSlot(int slot, std::string& text) const;
  // Fills record.track and record.disc from the section record.name; returns the number of
  // entries (the shorter list, at most 100). Without a disc list it says msg4 and gives 0.
  int ParseProgram(ProgramRecord& record);
  // Stores the first count entries under record.name in the first free slot, unless the name
  // is stored already (msg2), every slot is taken (msg3), the name cannot be written into the
  // file, or the file cannot be written (each with a message, and nothing stored).
  void StoreProgram(ProgramRecord& record, int count);
  // Removes every slot naming the program and the program's lists, looking at the first
  // `slots` slots. False, after a message, when the file could not be written.
  bool DeleteProgram(std::string_view name, int slots);

 private:
  bool ReportedWrite(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                     std::string_view name, std::string_view failedAction);

  ProgramMessages& messages_;
};

}  // namespace tarvik
