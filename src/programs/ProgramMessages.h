// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program store and the program editor show what they have to tell the user:
// message boxes with the application title, the exclamation icon and OK (or OK and Cancel).

#include <string>
#include <string_view>

#include "config/MessageTexts.h"

namespace tarvik {

class ProgramMessages {
 public:
  virtual ~ProgramMessages() = default;
  // Returns IDOK, or IDCANCEL when the user declined an OK-and-Cancel question.
  virtual int ShowText(std::string_view text, bool okCancel = false) = 0;
  // One of the configurable messages, in the wording in force.
  int Show(MessageId id, bool okCancel = false);
};

// Message boxes on the host in force.
class MessageBoxes final : public ProgramMessages {
 public:
  int ShowText(std::string_view text, bool okCancel = false) override;
};

}  // namespace tarvik
