// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/Media.h"

#include "platform/mci/CdioDrive.h"
#include "platform/mci/CueImage.h"
#include "platform/mci/DemoDisc.h"
#include "platform/mci/DriveDisc.h"
#include "platform/mci/MciTesting.h"
#include "platform/mci/SimulatedDisc.h"
#include "platform/mci/SynthesisedDisc.h"

namespace platform::mci {
namespace {

testing::DriveBackEndMaker& DriveBackEndOverride() {
  static testing::DriveBackEndMaker maker;
  return maker;
}

// Simulated discs are told apart by ear by the letter of their drive.
int VoicingOf(char letter) { return letter - sys::kFirstCdLetter; }

Medium Unreadable(MCIERROR error, std::string problem) {
  Medium medium;
  medium.error = error;
  medium.problem = std::move(problem);
  return medium;
}

Medium FromToc(std::optional<DiscToc> toc, int voicing) {
  Medium medium;
  if (!toc) return medium;
  if (auto problem = TocProblem(*toc))
    return Unreadable(MCIERR_BAD_MEDIUM, std::string("the disc's ") + *problem);
  medium.source = std::make_unique<SynthesisedDisc>(std::move(*toc), voicing);
  return medium;
}

// A disc of data tracks only (a CD-ROM, a video CD, a game disc) has nothing to play: the drive
// holds no audio disc, as a CD player shows it, and says why.
Medium WithMusic(Medium medium) {
  if (!medium.source) return medium;
  const DiscToc& toc = medium.source->Toc();
  for (int track = toc.firstTrack; track <= toc.LastTrack(); ++track)
    if (toc.IsAudio(static_cast<uint32_t>(track))) return medium;
  return Unreadable(MCIERR_NO_AUDIO_TRACKS, "");
}

Medium ReadMedium(const sys::CdDrive& drive) {
  using Source = sys::CdDrive::Source;
  switch (drive.source) {
    case Source::Empty: return Medium{};
    case Source::Demo: return FromToc(DemoDiscToc(drive.demoDisc), drive.demoDisc);
    case Source::Simulated: return FromToc(SimulatedDiscIn(drive.letter), VoicingOf(drive.letter));
    case Source::CueSheet: {
      std::string problem;
      std::unique_ptr<MediaSource> image = OpenCueImage(drive.medium, problem);
      if (!image) return Unreadable(MCIERR_BAD_MEDIUM, problem);
      Medium medium;
      medium.source = std::move(image);
      return medium;
    }
    case Source::Device:
    case Source::DiscImage: return Medium{};  // read by the drive's thread
  }
  return Medium{};
}

}  // namespace

Medium LoadMedium(const sys::CdDrive& drive) { return WithMusic(ReadMedium(drive)); }

bool ReadByDriveThread(const sys::CdDrive& drive) {
  return drive.source == sys::CdDrive::Source::Device || drive.source == sys::CdDrive::Source::DiscImage;
}

std::unique_ptr<DriveBackEnd> OpenDriveBackEnd(const sys::CdDrive& drive) {
  if (DriveBackEndOverride()) return DriveBackEndOverride()(drive);
  return std::make_unique<CdioDrive>(drive.medium);
}

Medium MediumOf(DriveWorker& worker, const DriveView& view) {
  if (!view.disc) return Medium{};
  if (!view.disc->present) return Unreadable(view.disc->error, view.disc->problem);
  Medium medium;
  medium.source = std::make_unique<DriveDisc>(worker, view.generation, view.disc);
  return WithMusic(std::move(medium));
}

namespace testing {
void OverrideDriveBackEnds(DriveBackEndMaker maker) { DriveBackEndOverride() = std::move(maker); }
}  // namespace testing

}  // namespace platform::mci
