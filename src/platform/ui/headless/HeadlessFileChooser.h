// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser of the tests: answers given in order (a path, or nothing for Cancel), then
// Cancel; every request kept for the test to look at.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/FileChooser.h"

namespace platform::ui {

class HeadlessFileChooser final : public FileChooser {
 public:
  std::optional<std::string> ChooseFile(const FileRequest& request) override;

  void AnswerNext(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  const std::vector<FileRequest>& Requests() const { return requests_; }

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<FileRequest> requests_;
};

}  // namespace platform::ui
