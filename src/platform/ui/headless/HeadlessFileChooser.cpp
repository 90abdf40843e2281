// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted file chooser.

#include "platform/ui/headless/HeadlessFileChooser.h"

namespace platform::ui {

// Records the request before looking for an answer, so calls that find the queue empty and return
// nullopt are logged as well.
std::optional<std::string> HeadlessFileChooser::ChooseFile(const FileRequest& request) {
  requests_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace platform::ui
