// SPDX-License-Identifier: GPL-3.0-or-later
// The player's profile file at its fullest: 100 programs of 100 entries and 200 disc titles,
// read and written through the profile functions as the dialogs do.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "BenchHome.h"
#include "app/PlayerWindow.h"
#include "config/ProfileFile.h"
#include "platform/profile/Profile.h"
#include "platform/system/WindowsDirectory.h"

namespace tarvik::bench {
namespace {

namespace profile = platform::profile;

constexpr int kPrograms = 100;
constexpr int kEntries = 100;
constexpr int kTitles = 200;

std::string ProgramName(int n) { return "Program " + std::to_string(n); }

std::string TitleKey(int n) {
  char key[16];
  std::snprintf(key, sizeof key, "%2.2u:%2.2u:%2.2u", 5u + n % 20, 30u + n % 40,
                static_cast<unsigned>(n % 60));
  return key;
}

std::string NumberList(int entries, int seed, int modulo) {
  std::string list;
  for (int i = 0; i < entries; ++i) list += std::to_string(1 + (seed + i) % modulo) + " ";
  return list;
}

// Written as one text, the way it would look after years of use.
void WriteFullProfile() {
  FreshHome();
  std::string text = "[Config]\nTimer=200\nTotalDspTime=10000\nSkipTime=10\nSkipWaitTime=16384\nAuxMode=0\n";
  text += "[ProgramTrack]\n";
  for (int n = 0; n < kPrograms; ++n) text += "pTitle" + std::to_string(n) + "=" + ProgramName(n) + "\n";
  for (int n = 0; n < kPrograms; ++n)
    text += "[" + ProgramName(n) + "]\ndiscNo=" + NumberList(kEntries, n, 6) +
            "\ntrackNo=" + NumberList(kEntries, n, 15) + "\n";
  for (int n = 0; n < kTitles; ++n)
    text += "[" + TitleKey(n) + "]\ntitle=Disc title number " + std::to_string(n) + "\n";
  FILE* file = std::fopen(platform::sys::ResolveSystemFile(ProfileFile()).c_str(), "w");
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

// Gives the file a new modification time, as another write would, so it is parsed afresh.
void TouchProfile() {
  static long nanos = 0;
  timespec times[2] = {{0, UTIME_OMIT}, {1'000'000'000, ++nanos % 1'000'000'000}};
  utimensat(AT_FDCWD, platform::sys::ResolveSystemFile(ProfileFile()).c_str(), times, 0);
}

// The program dialog lists the names of all 100 slots.
void BM_ProfileListPrograms(benchmark::State& bench) {
  WriteFullProfile();
  for (auto _ : bench)
    for (int n = 0; n < kPrograms; ++n)
      benchmark::DoNotOptimize(
          profile::GetPrivateProfileString("ProgramTrack", "pTitle" + std::to_string(n), "", ProfileFile()));
}
BENCHMARK(BM_ProfileListPrograms)->Unit(benchmark::kMicrosecond);

// Loading one program: its two lists.
void BM_ProfileLoadProgram(benchmark::State& bench) {
  WriteFullProfile();
  int n = 0;
  for (auto _ : bench) {
    std::string name = ProgramName(n++ % kPrograms);
    benchmark::DoNotOptimize(profile::GetPrivateProfileString(name, "trackNo", "", ProfileFile()));
    benchmark::DoNotOptimize(profile::GetPrivateProfileString(name, "discNo", "", ProfileFile()));
  }
}
BENCHMARK(BM_ProfileLoadProgram)->Unit(benchmark::kMicrosecond);

// Reading one title from a file that changed since the last read: the whole file is parsed.
void BM_ProfileReadTitleAfterChange(benchmark::State& bench) {
  WriteFullProfile();
  int n = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    TouchProfile();
    bench.ResumeTiming();
    benchmark::DoNotOptimize(
        profile::GetPrivateProfileString(TitleKey(n++ % kTitles), "title", "", ProfileFile()));
  }
}
BENCHMARK(BM_ProfileReadTitleAfterChange)->Unit(benchmark::kMicrosecond);

// Storing a disc's title: one atomic replace of the whole file, flushed to disk.
void BM_ProfileWriteTitle(benchmark::State& bench) {
  WriteFullProfile();
  int n = 0;
  for (auto _ : bench) {
    ++n;
    profile::WritePrivateProfileString(TitleKey(n % kTitles), "title", "Another title " + std::to_string(n),
                                       ProfileFile());
  }
}
BENCHMARK(BM_ProfileWriteTitle)->Unit(benchmark::kMicrosecond);

// Storing a program over an existing one: its slot name and its two lists.
void BM_ProfileStoreProgram(benchmark::State& bench) {
  WriteFullProfile();
  int n = 0;
  for (auto _ : bench) {
    int slot = n++ % kPrograms;
    profile::WritePrivateProfileString("ProgramTrack", "pTitle" + std::to_string(slot), ProgramName(slot),
                                       ProfileFile());
    profile::WritePrivateProfileString(ProgramName(slot), "discNo", NumberList(kEntries, n, 6),
                                       ProfileFile());
    profile::WritePrivateProfileString(ProgramName(slot), "trackNo", NumberList(kEntries, n, 15),
                                       ProfileFile());
  }
}
BENCHMARK(BM_ProfileStoreProgram)->Unit(benchmark::kMicrosecond);

// A profile file of 10 MB: blank lines are the worst case, a line for every byte.
constexpr size_t kHugeFileBytes = 10 * 1024 * 1024;
// What the file may cost: at most 50 bytes of memory per byte of file, and a start's
// settings pass on it within a second (the benchmark's time per iteration).
constexpr double kMaxBytesPerFileByte = 50;

void WriteHugeProfile() {
  std::filesystem::path path = platform::sys::ResolveSystemFile(ProfileFile());
  std::filesystem::path fresh = path.string() + ".bench";
  std::ofstream(fresh, std::ios::binary) << std::string(kHugeFileBytes, '\n');
  std::filesystem::rename(fresh, path);  // a new file, so the cached one is not used
}

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

// The peak memory a start's settings pass takes on the file, measured in a child process so
// that the peak is the pass's own.
double PeakBytesPerFileByte() {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  pid_t child = ::fork();
  if (child == 0) {
    long before = StatusKilobytes("VmRSS:");
    {
      tarvik::Changer windowChanger;
      PlayerWindow window{windowChanger};
    }
    long grown = StatusKilobytes("VmHWM:") - before;
    [[maybe_unused]] ssize_t written = ::write(pipeFds[1], &grown, sizeof grown);
    ::_exit(0);
  }
  long grown = -1;
  [[maybe_unused]] ssize_t got = ::read(pipeFds[0], &grown, sizeof grown);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  ::waitpid(child, nullptr, 0);
  return grown * 1024.0 / kHugeFileBytes;
}

// The settings pass of a start (read [Config] and [Message], write them back) on a
// TARVIK.INI of 10 MB of blank lines: one read of the whole file, one parse, the writes.
void BM_ProfileStartOnTenMegabytes(benchmark::State& bench) {
  FreshHome();
  WriteHugeProfile();
  double perByte = PeakBytesPerFileByte();
  bench.counters["peak_bytes_per_file_byte"] = perByte;
  if (perByte > kMaxBytesPerFileByte)
    bench.SkipWithError("the file costs more than 50 bytes of memory per byte");
  for (auto _ : bench) {
    bench.PauseTiming();
    WriteHugeProfile();
    bench.ResumeTiming();
    tarvik::Changer windowChanger;
    PlayerWindow window{windowChanger};
  }
}
BENCHMARK(BM_ProfileStartOnTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarvik::bench
