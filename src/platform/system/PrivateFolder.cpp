// SPDX-License-Identifier: GPL-3.0-or-later
// Checking that a folder, and every link that leads to it, is the user's own.

#include "platform/system/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <system_error>

namespace platform::sys {
namespace {

constexpr int kMaxLinkHops = 40;   // as the system's own path lookup allows
constexpr uid_t kSystemOwner = 0;  // root's links (a home folder moved to another disk) are trusted

bool Trusted(uid_t owner) { return owner == ::geteuid() || owner == kSystemOwner; }

// Walks the path as the system resolves it, one name at a time, and names the first link
// on the way that someone else made; empty when there is none.
std::string ForeignLink(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::path start = std::filesystem::absolute(folder, ignored);
  const std::filesystem::path names = start.relative_path();
  std::deque<std::filesystem::path> rest(names.begin(), names.end());
  std::filesystem::path reached = start.root_path();
  for (int hops = 0; !rest.empty();) {
    std::filesystem::path name = rest.front();
    rest.pop_front();
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      reached = reached.parent_path();
      continue;
    }
    std::filesystem::path next = reached / name;
    struct stat st {};
    if (::lstat(next.c_str(), &st) != 0) return {};  // what is missing is made by us, or fails
    if (!S_ISLNK(st.st_mode)) {
      reached = next;
      continue;
    }
    if (!Trusted(st.st_uid)) return "the link " + next.string() + " belongs to another user";
    if (++hops > kMaxLinkHops) return {};  // the system's own lookup fails on it
    const std::filesystem::path target = std::filesystem::read_symlink(next, ignored);
    if (target.is_absolute()) reached = target.root_path();
    const std::filesystem::path targetNames = target.relative_path();
    rest.insert(rest.begin(), targetNames.begin(), targetNames.end());
  }
  return {};
}

}  // namespace

std::string PrivateFolderProblem(const std::filesystem::path& folder) {
  if (std::string link = ForeignLink(folder); !link.empty()) return link;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return "the folder " + folder.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
  if (st.st_uid != ::geteuid()) return "the folder " + folder.string() + " belongs to another user";
  if (st.st_mode & S_IWOTH) return "other users can write to the folder " + folder.string();
  return {};
}

}  // namespace platform::sys
