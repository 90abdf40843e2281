# SPDX-License-Identifier: GPL-3.0-or-later
"""CD images for the end-to-end tests: CUE sheets whose tracks are a few seconds of one pure
tone each, so that what the player wrote to its WAV output tells which track was heard."""

import math
import os
import random
import struct
import wave

RATE = 44100
AMPLITUDE = 8000  # quiet enough never to clip under any volume the tests set
# The tone of each track, far enough apart for a count of zero crossings to tell them apart.
FIRST_TONE_HZ = 300
TONE_STEP_HZ = 150


def tone_of(disc, track):
    """The frequency of a track of the image made for disc (1, 2, ...), track counted from 1."""
    return FIRST_TONE_HZ + TONE_STEP_HZ * ((disc - 1) * 4 + track - 1)


# Every tone is a whole multiple of this, so one period of it repeats seamlessly.
PERIOD_FRAMES = RATE // math.gcd(FIRST_TONE_HZ, TONE_STEP_HZ)


def _samples(frequency, seconds):
    period = bytearray()
    for i in range(PERIOD_FRAMES):
        value = int(AMPLITUDE * math.sin(2 * math.pi * frequency * i / RATE))
        period += struct.pack("<hh", value, value)
    frames = int(RATE * seconds)
    repeats = -(-frames // PERIOD_FRAMES)
    return bytes(period * repeats)[:frames * 4]


def _msf(frames):
    """A CUE sheet's mm:ss:ff for a count of audio samples (75 CD frames a second)."""
    cd_frames = frames * 75 // RATE
    return f"{cd_frames // 4500:02d}:{cd_frames // 75 % 60:02d}:{cd_frames % 75:02d}"


def _write_wav(path, audio):
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(audio)


def make_image(directory, name, disc, track_seconds, as_wav=True):
    """Writes name.cue with its audio as one WAV or one BIN file; returns the CUE's path."""
    audio_name = f"{name}.{'wav' if as_wav else 'bin'}"
    audio = b""
    lines = [f'FILE "{audio_name}" {"WAVE" if as_wav else "BINARY"}']
    for number, seconds in enumerate(track_seconds, start=1):
        lines += [f"  TRACK {number:02d} AUDIO", f"    INDEX 01 {_msf(len(audio) // 4)}"]
        audio += _samples(tone_of(disc, number), seconds)
    path = os.path.join(directory, audio_name)
    if as_wav:
        _write_wav(path, audio)
    else:
        with open(path, "wb") as f:
            f.write(audio)
    cue = os.path.join(directory, f"{name}.cue")
    with open(cue, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return cue


def make_mixed_mode_image(directory, name, disc, track_seconds, data_seconds=6):
    """Writes name.cue as ripping tools write a mixed-mode CD: a data track 1 in a BIN of its
    own, then one WAV per audio track in a subfolder named with Windows' backslash, with a
    UTF-8 byte-order mark, CR LF line ends and no line break after the last line. The audio
    tracks are numbered from 2 and sound as tone_of(disc, 2), ...; returns the CUE's path."""
    with open(os.path.join(directory, f"{name}.bin"), "wb") as f:
        f.write(os.urandom(2352 * 75 * data_seconds))  # data: noise if it were ever played
    os.makedirs(os.path.join(directory, "Audio"), exist_ok=True)
    lines = [f'FILE "{name}.bin" BINARY', "  TRACK 01 MODE1/2352", "    INDEX 01 00:00:00"]
    for number, seconds in enumerate(track_seconds, start=2):
        _write_wav(os.path.join(directory, "Audio", f"{number:02d}.wav"), _samples(tone_of(disc, number), seconds))
        lines += [f'FILE "Audio\\{number:02d}.wav" WAVE', f"  TRACK {number:02d} AUDIO", "    INDEX 01 00:00:00"]
    cue = os.path.join(directory, f"{name}.cue")
    with open(cue, "wb") as f:
        f.write(b"\xef\xbb\xbf" + "\r\n".join(lines).encode("utf-8"))
    return cue


def make_toc_image(directory, name, disc, track_seconds, titles=None):
    """Writes name.toc, a cdrdao TOC sheet that libcdio reads as a drive, over one BIN of the
    tracks' tones (with the tracks' titles as CD-TEXT when given); returns the sheet's path and
    the BIN's bytes."""
    audio = b""
    lines = ["CD_DA"]
    if titles:
        # libcdio reads the language map on one line only.
        lines += ["CD_TEXT {", "  LANGUAGE_MAP { 0 : EN }", "  LANGUAGE 0 {", '    TITLE "Disc"', "  }", "}"]
    for number, seconds in enumerate(track_seconds, start=1):
        samples = _samples(tone_of(disc, number), seconds)
        lines.append("TRACK AUDIO")
        if titles:
            lines += ["CD_TEXT {", "  LANGUAGE 0 {", f'    TITLE "{titles[number - 1]}"', "  }", "}"]
        lines.append(f'FILE "{name}.bin" {_msf(len(audio) // 4)} {_msf(len(samples) // 4)}')
        audio += samples
    with open(os.path.join(directory, f"{name}.bin"), "wb") as f:
        f.write(audio)
    toc = os.path.join(directory, f"{name}.toc")
    with open(toc, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return toc, audio


class Heard:
    """What the player wrote to its WAV output, as the run of tones heard one after another."""

    CHUNK_S = 0.05

    def __init__(self, path):
        self.path = path

    def frames(self):
        try:
            with wave.open(self.path, "rb") as w:
                return w.getnframes(), w.readframes(w.getnframes())
        except (FileNotFoundError, EOFError, wave.Error):
            return 0, b""

    def seconds(self):
        return self.frames()[0] / RATE

    def tones(self):
        """[(frequency, seconds)] in the order heard; silence and chunks that straddle two tones
        are left out, and neighbouring chunks of one tone are joined."""
        count, data = self.frames()
        chunk = int(RATE * self.CHUNK_S)
        left = struct.unpack(f"<{count * 2}h", data[:count * 4])[::2]
        runs = []
        for start in range(0, count - chunk + 1, chunk):
            part = left[start:start + chunk]
            if max(abs(v) for v in part) < AMPLITUDE // 4:
                continue
            crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
            frequency = crossings / 2 / self.CHUNK_S
            nearest = FIRST_TONE_HZ + TONE_STEP_HZ * round((frequency - FIRST_TONE_HZ) / TONE_STEP_HZ)
            if abs(frequency - nearest) > TONE_STEP_HZ / 4:
                continue
            if runs and runs[-1][0] == nearest:
                runs[-1][1] += self.CHUNK_S
            else:
                runs.append([nearest, self.CHUNK_S])
        return [(f, round(s, 2)) for f, s in runs if s > self.CHUNK_S * 1.5]

    def tone_order(self):
        return [f for f, _ in self.tones()]


SAMPLES_PER_CD_FRAME = RATE // 75


def make_noise_image(directory, name, track_frames, seed, gap_frames=None):
    """Writes name.cue and name.bin, tracks of white noise at full scale, each the given number
    of CD frames long, so that a lost, repeated or altered sample shows; returns the CUE's path
    and the audio of each track. gap_frames gives a track's INDEX 00 that many frames before its
    INDEX 01: the gap lies in the file at the end of the track before."""
    rng = random.Random(seed)
    gaps = gap_frames or [0] * len(track_frames)
    tracks = [rng.randbytes(frames * SAMPLES_PER_CD_FRAME * 4) for frames in track_frames]
    lines = [f'FILE "{name}.bin" BINARY']
    at = 0
    for number, (audio, gap) in enumerate(zip(tracks, gaps), start=1):
        lines.append(f"  TRACK {number:02d} AUDIO")
        if gap:
            lines.append(f"    INDEX 00 {_msf(at - gap * SAMPLES_PER_CD_FRAME)}")
        lines.append(f"    INDEX 01 {_msf(at)}")
        at += len(audio) // 4
    with open(os.path.join(directory, f"{name}.bin"), "wb") as f:
        f.write(b"".join(tracks))
    cue = os.path.join(directory, f"{name}.cue")
    with open(cue, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return cue, tracks
