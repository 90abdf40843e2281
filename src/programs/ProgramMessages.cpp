// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramMessages.h"

#include "engine/PlayerState.h"
#include "platform/ui/Host.h"

namespace tarvik {

// Looks up the wording in force for a message id and passes it to the virtual ShowText, so the
// derived class decides how both kinds appear.
int ProgramMessages::Show(MessageId id, bool okCancel) { return ShowText(MessageInForce(id), okCancel); }

int MessageBoxes::ShowText(std::string_view text, bool okCancel) {
  return platform::ui::CurrentHost().MessageBox(
      text, okCancel ? platform::ui::MessageBoxButtons::OkCancel : platform::ui::MessageBoxButtons::Ok);
}

}  // namespace tarvik
