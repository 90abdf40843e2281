// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/SoundOutput.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include "platform/mci/PulseOutput.h"
#include "platform/mci/WavFileOutput.h"
#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"
#include "platform/system/LetterCase.h"
#include "platform/system/WindowsDirectory.h"

namespace platform::mci {
namespace {

// Silence at the pace of the clock; nothing needs to be read for it.
class NullOutput final : public SoundOutput {
 public:
  bool HearsNothing() const override { return true; }
  void Write(const int16_t*, size_t) override {}
};

// A file name with something before its ".wav".
bool EndsWithWav(std::string_view name) {
  constexpr std::string_view kWav = ".wav";
  return name.size() > kWav.size() && sys::EndsWithNoCase(name, kWav);
}

// Why the output SYSTEM.INI names could not be opened, until the player takes it to tell.
std::mutex problemMutex;
std::string outputProblem;

}  // namespace

std::string TakeOutputProblem() {
  std::lock_guard lock(problemMutex);
  return std::exchange(outputProblem, {});
}

std::unique_ptr<SoundOutput> OpenSoundOutput(const std::function<void()>& wake) {
  std::string choice =
      profile::GetPrivateProfileString(profile::kAudioSection, "Output", "default", profile::kSystemIni);
  if (choice == "null") return std::make_unique<NullOutput>();
  if (EndsWithWav(choice)) {
    std::filesystem::path path(choice);
    if (path.is_relative()) path = sys::WindowsDirectory() / path;
    std::string problem;
    if (auto file = WavFileOutput::Create(path, problem)) return file;
    std::lock_guard lock(problemMutex);
    outputProblem = std::move(problem);
    return std::make_unique<NullOutput>();
  }
  if (auto server = PulseOutput::Create(wake)) return server;
  return std::make_unique<NullOutput>();
}

}  // namespace platform::mci
