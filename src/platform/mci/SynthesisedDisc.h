// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc whose audio is made on the fly: every track a quiet, steady chord of its own, faded
// in and out, so that nothing has to be read from disk. The demo changer's discs and the
// discs that tests define by their table of contents are of this kind.

#include "platform/mci/MediaSource.h"

namespace platform::mci {

class SynthesisedDisc final : public MediaSource {
 public:
  // `voicing` picks the kind of chord, so that discs sound different from each other.
  SynthesisedDisc(DiscToc toc, int voicing);
  const DiscToc& Toc() const override { return toc_; }
  bool ReadSamples(uint64_t first, size_t count, int16_t* out) override;

 private:
  DiscToc toc_;
  int voicing_;
};

}  // namespace platform::mci
