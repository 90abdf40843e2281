// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests answered on the terminal without opening the window: `tarvik --help`,
// `tarvik --version`, and a first argument the program does not take. And the CD image a
// first argument may name.

#include <string>
#include <string_view>

namespace tarvik {

enum class TerminalRequest { None, Help, Version, Refused };

// What the first argument asks for; the player's own options ("/play", ...) and an existing
// CD image ask for none. Refused: neither an option (written exactly as --help shows it) nor
// an existing CUE sheet, TOC or NRG image.
TerminalRequest ReadTerminalRequest(std::string_view firstArgument);
// The line on stderr that says why the argument was refused.
std::string RefusalText(std::string_view command, std::string_view firstArgument);
// Exit status of a refused command line, as other programs give for a usage error.
inline constexpr int kUsageErrorStatus = 2;

// The absolute path of the CD image that the first argument names; empty when it names none.
std::string ImageArgument(std::string_view firstArgument);

// The usage text, naming the program by the command that started it.
std::string UsageText(std::string_view command);
// "tarvik 1.1.0".
std::string VersionText();

// Prints the text the request asks for on the standard output; the program's exit status:
// failure, with the reason on the standard error, when the text could not be written all
// (a full disk, a closed pipe), so that a script learns it got nothing.
int AnswerTerminalRequest(TerminalRequest request, std::string_view command);

}  // namespace tarvik
