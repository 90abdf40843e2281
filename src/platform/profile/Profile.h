// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The private-profile functions: settings kept in INI files. A file named without a folder
// lives in the Windows directory. Section and key names match without regard to case, and
// the first match wins; a missing file, section or key reads as the default. Every write
// replaces the whole file atomically: a crash or a full disk leaves the old file or the new
// one, never a part of either.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::profile {

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file);

// Every key of the section with its value, in the file's order (a name may come twice; the
// first is the one the functions above read). A missing file or section gives none.
std::vector<std::pair<std::string, std::string>> GetPrivateProfileSection(std::string_view section,
                                                                          std::string_view file);

// The value read as a decimal integer (an optional sign, then digits up to the first other
// character; no digits gives 0). A missing key gives the default.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file);

// Writes the value, creating the file, the section and the key as needed; no value deletes
// the key. Returns false when the file could not be written (LastWriteError says why) or when
// a name or the value holds a line break or a NUL, which would corrupt the file.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::optional<std::string_view> value, std::string_view file);
bool WritePrivateProfileInt(std::string_view section, std::string_view key, int value, std::string_view file);
// Several keys of one section written (or, without a value, deleted) in one replace of the
// file: all of them or, when any is refused or the write fails, none.
struct KeyChange {
  std::string_view key;
  std::optional<std::string_view> value;
};
bool WritePrivateProfileKeys(std::string_view section, const std::vector<KeyChange>& changes,
                             std::string_view file);

// Makes the file with that text when there is no such file; a file that is there (readable
// or not) is left alone. False when it was there or could not be made (LastWriteError says why).
bool CreatePrivateProfileFile(std::string_view file, std::string_view text);

// Why the last failed write failed, in words for a message box ("No space left on device").
// A caller that asks tells the user itself, so that file's failure is not among the
// TakeNewUnwrittenFiles any more.
std::string LastWriteError();

// A profile file that is there but cannot be read whole: a read error, no permission to
// read it, not a regular file (a pipe, a device, a folder), larger than kMaxProfileBytes, or
// in an encoding that does not decode. Its reads give the defaults and it is never written,
// so the part that could be read never replaces the whole.
struct UnreadableFile {
  std::string path;
  std::string reason;  // "it is a named pipe", "Input/output error"
};
inline constexpr size_t kMaxProfileBytes = 16 * 1024 * 1024;  // far above any real use

// The unreadable files met since the last call, each named once in the process's life.
std::vector<UnreadableFile> TakeNewUnreadableFiles();

// A profile file a write could not replace (read-only, a full disk, grown past the limit),
// so that a change the player meant to keep is lost.
struct UnwrittenFile {
  std::string path;
  std::string reason;  // "The file is read-only"
};

// The files writes failed on since the last call, each named once in the process's life
// (and not at all when the writer asked LastWriteError, to tell the user itself).
std::vector<UnwrittenFile> TakeNewUnwrittenFiles();

namespace testing {
// The steps of an atomic replace; a fault hook returning true makes that step fail.
enum class WriteStep { CreateTemporary, WriteData, FlushData, ReplaceFile };
void SetWriteFault(std::function<bool(WriteStep)> fault);
// Makes reads of profile files fail with that error once that many bytes have been read
// (0: at the opening); nullopt reads normally again.
void SetReadFault(std::optional<std::pair<size_t, int>> afterBytesAndError);
}  // namespace testing

}  // namespace platform::profile
