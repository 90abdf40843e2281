#include "platform/mci/Media.h"

#include "platform/mci/CdioDrive.h"
#include "platform/mci/CueImage.h"
#include "platform/mci/DemoDisc.h"
#include "platform/mci/SimulatedDisc.h"
#include "platform/mci/SynthesisedDisc.h"

namespace platform::mci {
namespace {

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
  if (auto problem = TocProblem(*toc)) return Unreadable(MCIERR_BAD_MEDIUM, std::string("the disc's ") + *problem);
  medium.source = std::make_unique<SynthesisedDisc>(std::move(*toc), voicing);
  return medium;
}

}  // namespace

Medium LoadMedium(const sys::CdDrive& drive) {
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
    case Source::Device: {
      CdioDrive::Opened opened = CdioDrive::Open(drive.medium);
      if (!opened.drive) return Unreadable(opened.error, opened.problem);
      Medium medium;
      medium.source = std::move(opened.drive);
      return medium;
    }
  }
  return Medium{};
}

MCIERROR MoveTray(const sys::CdDrive& drive, bool open) {
  if (drive.source != sys::CdDrive::Source::Device) return 0;
  return CdioDrive::MoveTray(drive.medium, open) ? 0 : MCIERR_HARDWARE;
}

}  // namespace platform::mci
