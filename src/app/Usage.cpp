// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of --help and --version.

#include "app/Usage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/PlayerApp.h"
#include "app/Version.h"
#include "panel/CdImageFiles.h"
#include "platform/system/StandardStreams.h"

namespace tarvik {

TerminalRequest ReadTerminalRequest(std::string_view firstArgument) {
  if (firstArgument == "--help" || firstArgument == "-h") return TerminalRequest::Help;
  if (firstArgument == "--version") return TerminalRequest::Version;
  // An empty or blank first word starts the player as no word does.
  if (firstArgument.find_first_not_of(" \t") == std::string_view::npos) return TerminalRequest::None;
  if (PlayerApp::IsOption(firstArgument) || !ImageArgument(firstArgument).empty())
    return TerminalRequest::None;
  return TerminalRequest::Refused;
}

std::string RefusalText(std::string_view command, std::string_view firstArgument) {
  std::string word(firstArgument);
  std::string c(command);
  if (HasCdImageExtension(word)) return c + ": cannot open '" + word + "': there is no such CD image\n";
  return c + ": unknown option '" + word + "' (options are written as shown, in lower case)\nTry '" + c +
         " --help'.\n";
}

std::string ImageArgument(std::string_view firstArgument) {
  std::string path(firstArgument);
  if (!IsCdImage(path)) return {};
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::string UsageText(std::string_view command) {
  std::string c(command);
  return "Usage: " + c + " [option]\n" + "       " + c + " /play 'D:\\'\n" + "       " + c +
         " IMAGE.cue\n"
         "An audio-CD player shown as the front panel of a six-disc changer.\n"
         "\n"
         "Options (at most one, written as shown):\n"
         "  /play 'D:\\'  start minimised and play the disc in drive D\n"
         "  /intro       play the first 10 seconds of every track\n"
         "  /super       play the first 3 seconds of every track\n"
         "  /debug       device errors name the command that failed\n"
         "  /audio       show once what the volume devices can do\n"
         "  --help       show this text and end\n"
         "  --version    show the version and end\n"
         "A CUE sheet, TOC or NRG image named instead goes into the current drive and plays.\n"
         "\n"
         "Only one player runs at a time: starting it again brings the running one to the front\n"
         "(and hands it the image named, if any).\n"
         "The manual opens from the panel's ? mark (Help); see also man tarvik.\n";
}

std::string VersionText() { return std::string(kProgramName) + " " + std::string(kVersion); }

int AnswerTerminalRequest(TerminalRequest request, std::string_view command) {
  std::string answer = request == TerminalRequest::Help ? UsageText(command) : VersionText() + "\n";
  if (platform::sys::WriteWhole(stdout, answer)) return EXIT_SUCCESS;
  int error = errno;
  std::fprintf(stderr, "%s: cannot write to the standard output: %s\n", std::string(kProgramName).c_str(),
               std::strerror(error));
  return EXIT_FAILURE;
}

}  // namespace tarvik
