// SPDX-License-Identifier: GPL-3.0-or-later
// Where a message box's text breaks into lines and where the box stands on the screen.

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Window.h"

namespace platform::ui {

// The width in pixels that a piece of text takes in the box's font.
using TextMeasure = std::function<int(std::string_view)>;

// The text with line breaks put in, so that no line is wider than width: at a blank where the
// line has one, else inside the word (a long file name has none), never inside a UTF-8
// character. The text's own line breaks stay.
std::string WrapText(std::string_view text, int width, const TextMeasure& measure);

// The text wrapped as WrapText does, in at most maxLines lines: a text that would take more has
// the middle of its longest word (a file name, as a rule) replaced by an ellipsis, or when that
// is not enough the middle of the whole text, as little as needed; UTF-8 characters stay whole.
std::string WrapTextInLines(std::string_view text, int width, int maxLines, const TextMeasure& measure);

// The top-left corner of a box of this size centred over the owner's frame, moved as little as
// needed to lie wholly on the screen (its top-left corner on it when the box is the larger).
Point PlaceOver(const Rect& owner, int width, int height, const Rect& screen);

}  // namespace platform::ui
