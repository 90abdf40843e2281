# SPDX-License-Identifier: GPL-3.0-or-later
"""What a sound server's monitor captured, told as pieces of a disc's audio: each piece a
stretch of the capture that is the disc's audio sample for sample, from some place on the disc
on. Silence may lie between pieces; anything else, a sample that is on the disc nowhere near
there, is reported as altered."""

from dataclasses import dataclass

FRAME_BYTES = 4  # s16le stereo
RATE = 44100
# Enough noise to be found in one place only.
PROBE_FRAMES = 32


@dataclass
class Piece:
    captured_at: int  # frames into the capture
    disc_at: int      # frames into the disc's audio
    length: int       # frames

    @property
    def disc_end(self):
        return self.disc_at + self.length

    @property
    def captured_end(self):
        return self.captured_at + self.length


def _find(haystack, probe):
    at = haystack.find(probe)
    while at >= 0 and at % FRAME_BYTES:
        at = haystack.find(probe, at + 1)
    return None if at < 0 else at // FRAME_BYTES


def _matching_frames(a, b):
    """How many whole frames a and b have in common from their starts."""
    low, high = 0, min(len(a), len(b)) // FRAME_BYTES
    if a[:high * FRAME_BYTES] == b[:high * FRAME_BYTES]:
        return high
    while low < high:
        middle = (low + high + 1) // 2
        if a[:middle * FRAME_BYTES] == b[:middle * FRAME_BYTES]:
            low = middle
        else:
            high = middle - 1
    return low


def pieces(capture, disc):
    """The capture as pieces of disc; fails on audio that is not the disc's. A capture that
    ends inside a piece ends the piece there."""
    found = []
    at = 0
    frames = len(capture) // FRAME_BYTES
    while at < frames:
        rest = capture[at * FRAME_BYTES:]
        silent = (len(rest) - len(rest.lstrip(b"\0"))) // FRAME_BYTES
        if silent:
            at += silent
            continue
        if frames - at < PROBE_FRAMES:
            break  # too little left to tell: the capture's last moment
        probe = capture[at * FRAME_BYTES:(at + PROBE_FRAMES) * FRAME_BYTES]
        disc_at = _find(disc, probe)
        if disc_at is None:
            raise AssertionError(f"the capture holds audio that is not on the disc at {at / RATE:.3f} s"
                                 f" (after {describe(found)})")
        length = _matching_frames(capture[at * FRAME_BYTES:], disc[disc_at * FRAME_BYTES:])
        found.append(Piece(at, disc_at, length))
        at += length
    return found


def describe(found):
    return ", ".join(f"[{p.disc_at / RATE:.3f} s to {p.disc_end / RATE:.3f} s of the disc at "
                     f"{p.captured_at / RATE:.3f} s]" for p in found[-4:]) or "nothing"
