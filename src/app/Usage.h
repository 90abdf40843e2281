// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests answered on the terminal without opening the window: `tarvik --help` and
// `tarvik --version`.

#include <string>
#include <string_view>

namespace tarvik {

enum class TerminalRequest { None, Help, Version };

// What the first argument asks for; the player's own options ("/play", ...) ask for none.
TerminalRequest ReadTerminalRequest(std::string_view firstArgument);

// The usage text, naming the program by the command that started it.
std::string UsageText(std::string_view command);
// "tarvik 1.1.0".
std::string VersionText();

// Prints the text the request asks for on the standard output; the program's exit status:
// failure, with the reason on the standard error, when the text could not be written all
// (a full disk, a closed pipe), so that a script learns it got nothing.
int AnswerTerminalRequest(TerminalRequest request, std::string_view command);

}  // namespace tarvik
