// SPDX-License-Identifier: GPL-3.0-or-later
// CD images given to the panel: chosen with Ctrl+O in the desktop's file chooser, or dropped
// on the panel from a file manager. Either goes into the current drive as if by hand; an
// image dropped on the display while the door is open goes in without closing it.

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/PlayerWindow.h"
#include "config/DriveEntries.h"
#include "panel/CdImageFiles.h"
#include "panel/LcdAreas.h"
#include "platform/ui/FileChooser.h"

namespace tarvik {
namespace {

// The images a drive can read: CUE sheets, and the TOC and NRG images of burning programs.
constexpr const char* kImageExtensions[] = {".cue", ".toc", ".nrg"};
constexpr std::string_view kNotAnImage =
    "Only one CUE sheet, TOC or NRG image at a time can go into a drive.";

// The chooser opens where the image in the drive lives, as the next one is likely beside it.
platform::ui::FileRequest ImageRequest(int slot) {
  platform::ui::FileRequest request;
  std::string medium = DriveMedium(slot);
  if (IsCdImage(medium)) request.folder = std::filesystem::path(medium).parent_path().string();
  request.title = "Put a CD image in the drive";
  request.filterName = "CD images";
  for (const char* extension : kImageExtensions) request.patterns.push_back(std::string("*") + extension);
  return request;
}

}  // namespace

bool HasCdImageExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(std::begin(kImageExtensions), std::end(kImageExtensions),
                     [&](const char* known) { return extension == known; });
}

bool IsCdImage(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && HasCdImageExtension(path);
}

void PlayerWindow::OpenImageFile() {
  std::optional<std::string> chosen = platform::ui::ChooseFileToOpen(ImageRequest(changer_.CurrentDisc()));
  if (!chosen) return;  // cancelled: nothing changes
  if (!IsCdImage(*chosen)) {
    ShowMessage(kNotAnImage);
    return;
  }
  PutImageInDrive(*chosen, true);
}

void PlayerWindow::OpenImageAndPlay(const std::string& path) {
  if (shell.startupPending || !window()) {
    openedImage_ = path;  // after the first inventory, when the drives are known
    return;
  }
  if (!IsCdImage(path)) {
    ShowMessage(kNotAnImage);
    return;
  }
  if (PutImageInDrive(path, true) == 0) playOpenedImage_ = true;
}

void PlayerWindow::PlayOpenedImageWhenReady() {
  if (!shell.startupPending && window() && !openedImage_.empty()) {
    std::string path = std::move(openedImage_);
    openedImage_.clear();
    OpenImageAndPlay(path);
    return;
  }
  // The drive reads the new disc over a few ticks; PLAY waits until the disc can play.
  if (!playOpenedImage_ || changer_.DoorIsOpen() || !buttons.playEnabled ||
      changer_.Transport() != TransportState::Stopped)
    return;
  playOpenedImage_ = false;
  PressPlay();
}

void PlayerWindow::OnOpenFile(const std::string& path) { OpenImageAndPlay(path); }

void PlayerWindow::OnDropFiles(Point p, const std::vector<std::string>& items) {
  if (items.size() != 1 || !IsCdImage(items.front())) {
    ShowMessage(kNotAnImage);
    return;
  }
  bool onOpenDrive = panel::Contains(layout, panel::kLcdArea, p) && changer_.DoorIsOpen();
  PutImageInDrive(items.front(), !onOpenDrive);
}

}  // namespace tarvik
