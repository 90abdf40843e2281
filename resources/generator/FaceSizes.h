// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes of the panel's button, rocker and lamp faces: each face is drawn at its size, and
// the body prints its captions and engraves its frames around them.

namespace art {

struct FaceSize {
  int w;
  int h;
};

inline constexpr FaceSize kTransportFace{34, 24};  // REW, FF, PREV, NEXT
inline constexpr FaceSize kStopFace{24, 24};
inline constexpr FaceSize kPlayFace{39, 24};
inline constexpr FaceSize kEjectIconFace{25, 21};
inline constexpr FaceSize kPowerFace{33, 18};
inline constexpr FaceSize kSmallFace{33, 14};  // the mode buttons, MUTE and TIME FMT.
inline constexpr FaceSize kTrackFace{20, 15};
inline constexpr FaceSize kRockerFace{16, 33};  // VOLUME and DISC CHANGE
inline constexpr FaceSize kBalanceFace{41, 16};
inline constexpr FaceSize kLampFace{17, 17};  // CD IN and AUX IN

}  // namespace art
