# SPDX-License-Identifier: GPL-3.0-or-later
"""The real player playing through a real sound server: a private PulseAudio server with a null
sink, found in the runtime folder as on a desktop, and the sink's monitor captured.
The images are white noise at full scale, so a lost, repeated or altered sample shows: a disc
played straight through must be in the capture sample for sample, from its first frame to its
last, without a break between its tracks; a pause breaks it only with silence; and with
PauseBetweenTracks=1 each track is heard whole, the sequencer's three ticks of silence between."""

import os
import subprocess
import unittest

from capture_check import RATE, describe, pieces
from disc_images import SAMPLES_PER_CD_FRAME, make_noise_image
from panel import DEFAULT_TIMEOUT_S, PanelTest
from sound_server import SoundServer
from xsession import wait_until

TICK_S = 0.2
# With the pause between tracks, the sequencer starts the next track on the fourth tick that
# finds the device stopped: three to four ticks after the end. A busy machine may make the
# ticks late, never early, and the sound server's start of the next stream adds its own
# latency: the upper bound catches a pause of many ticks, not the jitter of a loaded machine.
GAP_MIN_S = 3 * TICK_S - 0.05
GAP_MAX_S = 4 * TICK_S + 1.0
# Track lengths in CD frames: a few seconds each, none a whole number of seconds.
TRACK_FRAMES = [3 * 75 + 17, 4 * 75 + 41, 3 * 75 + 5]
OTHER_TRACK_FRAMES = [2 * 75 + 60, 3 * 75 + 1]
# What is left in the capture after the last track, to be sure it has ended.
TAIL_S = 0.3


class SoundServerCase(PanelTest):
    """A player on noise images, playing into a private sound server that captures it."""

    sink_rate = RATE

    def setUp(self):
        super().setUp()
        self.server = SoundServer(self.sink_rate)
        self.addCleanup(self.server.close)
        self.tracks = []   # (disc, track, first frame, end frame) of each track, on `disc`
        self.disc = b""    # the audio of every image one after the other

    def use_noise_images(self, *discs, gap_frames=None):
        """Drives D, E, ... holding noise images of the given track lengths in CD frames."""
        self.drives = {}
        for number, frames in enumerate(discs, start=1):
            cue, audio = make_noise_image(self.home.windows_dir, f"noise{number}", frames, seed=number,
                                          gap_frames=gap_frames)
            self.drives[chr(ord("D") + number - 1)] = cue
            for track, data in enumerate(audio, start=1):
                first = len(self.disc) // 4
                self.tracks.append((number, track, first, first + len(data) // 4))
                self.disc += data
        self.write_system_ini()

    def write_system_ini(self):
        text = "[mci]\ncdaudio=mcicda.drv\n[Drives]\n" + "".join(f"{k}={v}\n" for k, v in self.drives.items())
        self.home.write("SYSTEM.INI", text + "[Audio]\nOutput=default\n")

    def start_player(self, *args, **kwargs):
        self.server.start_capture()
        self.home.extra_env = self.server.player_env()
        return super().start_player(*args, **kwargs)

    # What the capture holds.
    def played_range(self, disc, track):
        return next((first, end) for d, t, first, end in self.tracks if (d, t) == (disc, track))

    def heard_pieces(self):
        """The capture as pieces of the discs, each joined to the one before when it goes on
        where that one ended (a pause and its resume, the next track): [(raw pieces, joined piece)]."""
        joined = []
        for piece in pieces(self.server.captured(), self.disc):
            if not piece.disc_at % SAMPLES_PER_CD_FRAME == 0 and not (joined and joined[-1][-1].disc_end ==
                                                                      piece.disc_at):
                self.fail(f"a play started inside a CD frame: {describe([piece])} after "
                          f"{describe([p for heard in joined for p in heard])}")
            if joined and joined[-1][-1].disc_end == piece.disc_at:
                joined[-1].append(piece)
            else:
                joined.append([piece])
        return joined

    def wait_heard_to(self, disc, track):
        """Waits until the end of the track has been captured and a little more."""
        end = self.played_range(disc, track)[1]

        def reached():
            heard = self.heard_pieces()
            return heard and heard[-1][-1].disc_end == end and (
                len(self.server.captured()) // 4 - heard[-1][-1].captured_end >= TAIL_S * RATE)
        wait_until(reached, f"D{disc} T{track:02d} to be heard to its end", DEFAULT_TIMEOUT_S + 10)

    def assert_heard(self, heard, first_track, last_track, breaks=0, from_frame=None):
        """The piece heard runs from the start of first_track (or from_frame) to the end of
        last_track, (disc, track) each, broken only `breaks` times by silence (pauses)."""
        first = self.played_range(*first_track)[0] if from_frame is None else from_frame
        end = self.played_range(*last_track)[1]
        got = (heard[0].disc_at, heard[-1].disc_end, len(heard) - 1)
        self.assertEqual(got, (first, end, breaks), f"{first_track} to {last_track} was heard as {describe(heard)}")

    def assert_tick_gap(self, before, after):
        gap = (after[0].captured_at - before[-1].captured_end) / RATE
        self.assertGreaterEqual(gap, GAP_MIN_S, f"the pause between two tracks is {gap:.3f} s")
        self.assertLessEqual(gap, GAP_MAX_S, f"the pause between two tracks is {gap:.3f} s")

    def assert_tracks_apart(self, heard, *tracks):
        """The last pieces heard are these (disc, track) whole, one after the other, each after
        the sequencer's pause."""
        self.assertGreaterEqual(len(heard), len(tracks), describe([p for piece in heard for p in piece]))
        tail = heard[len(heard) - len(tracks):]
        for piece, track in zip(tail, tracks):
            self.assert_heard(piece, track, track)
        for before, after in zip(tail, tail[1:]):
            self.assert_tick_gap(before, after)

    def play_and_check_disc(self):
        self.click("PLAY")
        self.wait_heard_to(1, 3)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 1, describe([p for piece in heard for p in piece]))
        self.assert_heard(heard[0], (1, 1), (1, 3))


class SoundServerTest(SoundServerCase):
    def test_cold_start_plays_the_disc_straight_through(self):
        self.use_noise_images(TRACK_FRAMES)
        self.start_player()
        self.play_and_check_disc()
        self.close_player()

    def test_busy_machine_plays_the_disc_straight_through(self):
        self.use_noise_images(TRACK_FRAMES)
        self.start_player()
        hogs = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in os.sched_getaffinity(0)]
        for hog in hogs:
            self.addCleanup(hog.wait)
            self.addCleanup(hog.kill)
        self.play_and_check_disc()
        self.close_player()

    def test_pause_between_tracks_brings_back_the_pause_and_hears_index_00_with_the_track_before(self):
        self.use_noise_images(TRACK_FRAMES, gap_frames=[0, 2 * 75 + 7, 0])
        self.write_config(PauseBetweenTracks=1)
        self.start_player()
        self.click("PLAY")
        self.wait_heard_to(1, 3)
        # The tracks follow each other on the disc, the sequencer's pause between them in the
        # capture; track 1 ends with track 2's INDEX 00 gap, as a CD player plays it.
        heard = [[piece] for piece in self.heard_pieces()[0]]
        self.assertEqual(len(heard), 3, describe([p for piece in heard for p in piece]))
        self.assert_tracks_apart(heard, (1, 1), (1, 2), (1, 3))
        self.close_player()

    def test_pause_and_resume_lose_and_repeat_nothing(self):
        self.use_noise_images(TRACK_FRAMES)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2)
        self.click("PLAY")  # PAUSE
        wait_until(lambda: len(self.server.captured()) // 4 - self.heard_pieces()[-1][-1].captured_end >= RATE // 2,
                   "the sound to stop while paused")
        paused = self.status()
        stopped_at = self.heard_pieces()[-1][-1].disc_end
        self.click("PLAY")  # resumes at the very sample where the sound stopped
        self.wait_heard_to(1, 3)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 1, describe([p for piece in heard for p in piece]))
        self.assert_heard(heard[0], (1, 1), (1, 3), breaks=1)
        self.assertEqual(heard[0][0].disc_end, stopped_at)
        # The panel showed the second where the music stopped.
        track2 = self.played_range(1, 2)[0]
        self.assertEqual(paused.seconds, (stopped_at - track2) // RATE, describe(heard[0]))
        self.close_player()

    def test_ff_held_then_the_rest_of_the_disc_plays_straight_on(self):
        self.use_noise_images([8 * 75 + 3, 3 * 75 + 40])
        self.write_config(SkipTime=1)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.press("FF")
        self.wait_status(lambda s: s.track == 1 and s.seconds >= 4, "FF to search forward")
        self.release()
        self.wait_heard_to(1, 2)
        heard = self.heard_pieces()
        # The search hears snippets; from the last of them on, the rest of the disc is whole.
        first, _ = self.played_range(1, 1)
        self.assertEqual(heard[0][0].disc_at, first)
        last = heard[-1]
        self.assertEqual(len(last), 1, describe(last))
        self.assertEqual(last[0].disc_at % (RATE // 75), 0, describe(last))
        self.assert_heard(last, (1, 1), (1, 2), from_frame=last[0].disc_at)
        self.close_player()

    def test_a_typed_track_plays_on_into_the_next(self):
        self.use_noise_images(TRACK_FRAMES)
        self.start_player()
        self.type_digits(2)
        self.click("PLAY")
        self.wait_heard_to(1, 3)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 1, describe([p for piece in heard for p in piece]))
        self.assert_heard(heard[0], (1, 2), (1, 3))
        self.close_player()

    def test_a_play_shorter_than_the_stream_holds_is_heard_whole(self):
        # The last track lasts ten frames, less than the server asks for at a time.
        self.use_noise_images([3 * 75 + 17, 10])
        self.start_player()
        self.type_digits(2)
        self.click("PLAY")
        self.wait_heard_to(1, 2)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 1, describe([p for piece in heard for p in piece]))
        self.assert_heard(heard[0], (1, 2), (1, 2))
        self.close_player()

    def test_after_a_disc_change_the_other_disc_plays_whole(self):
        self.use_noise_images(TRACK_FRAMES, OTHER_TRACK_FRAMES)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.click("DISC_UP")
        self.wait_status(lambda s: s.disc == 2 and s.valid, "DISC CHANGE up")
        self.click("PLAY")
        self.wait_heard_to(2, 2)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 2, describe([p for piece in heard for p in piece]))
        first, end = self.played_range(1, 1)
        self.assertEqual((heard[0][0].disc_at, len(heard[0])), (first, 1), describe(heard[0]))
        self.assertLess(heard[0][-1].disc_end, end)
        self.assert_heard(heard[1], (2, 1), (2, 2))
        self.close_player()

    def test_a_stream_opened_again_after_the_server_restarted_plays_whole(self):
        self.use_noise_images(TRACK_FRAMES)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2)
        self.click("STOP")
        self.wait_status(lambda s: (s.track, s.seconds) == (1, 0), "STOP")
        self.server.restart()
        self.server.start_capture()
        self.click("PLAY")
        self.wait_heard_to(1, 3)
        heard = self.heard_pieces()
        self.assertEqual(len(heard), 1, describe([p for piece in heard for p in piece]))
        self.assert_heard(heard[0], (1, 1), (1, 3))
        self.close_player()


class SoundServerThatFailsTest(PanelTest):
    """A desktop whose sound does not work: the panel shows and plays on, silently, at the pace
    of its clock, and POWER ends it at once, whatever the sound server does."""

    def setUp(self):
        super().setUp()
        self.use_images([8, 3])
        self.write_default_output()

    def write_default_output(self):
        self.home.write("SYSTEM.INI", self.home.read("SYSTEM.INI").replace(f"Output={self.heard.path}",
                                                                           "Output=default"))

    def start_with(self, env, **server):
        self.server = SoundServer(**server)
        self.addCleanup(self.server.close)
        self.home.extra_env = dict(self.server.player_env(), **env)

    def plays_on_silently(self):
        self.click("PLAY")
        self.wait_playing(1, 1, past_s=3)
        self.close_player()

    def test_a_server_that_never_answers(self):
        # Without ALSA devices: the line input's mixer, reached through ALSA's default control,
        # would meet the same server there; this case is about the sound output.
        self.start_with({"ALSA_CONFIG_PATH": "/dev/null"})
        self.server.freeze()
        self.start_player()
        self.plays_on_silently()

    def test_a_server_that_stops_answering_while_the_player_plays(self):
        self.start_with({})
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.server.freeze()
        self.wait_playing(1, 1, past_s=2)
        self.close_player()

    def test_a_server_that_refuses_the_stream(self):
        self.start_with({}, with_sink=False)
        self.start_player()
        self.plays_on_silently()

    def test_no_server_and_an_alsa_configuration_without_devices(self):
        self.start_with({"ALSA_CONFIG_PATH": "/dev/null", "PULSE_RUNTIME_PATH": self.home.path("no-server")})
        self.start_player()
        self.plays_on_silently()


class DeviceAtAnotherRateTest(SoundServerCase):
    """A sound device at 48 kHz, as PipeWire has it by default: the server resamples, so the
    samples differ, but all of the music is heard, nothing of it lost, and without a break."""

    sink_rate = 48000

    def test_every_track_is_heard_at_its_length(self):
        self.use_noise_images(TRACK_FRAMES)
        self.server.capture_rate = self.sink_rate
        self.start_player()
        self.click("PLAY")
        expected = sum(end - first for _, _, first, end in self.tracks) / RATE

        def heard_s():
            return sum(end - start for start, end in self.server.sounding())
        try:
            wait_until(lambda: heard_s() >= expected - 0.01 and self.server.silent_tail() >= TAIL_S,
                       "every track to be heard", DEFAULT_TIMEOUT_S + 10)
        except AssertionError as missing:
            raise AssertionError(f"{missing}: heard {self.server.sounding()}, {expected:.3f} s expected") from None
        self.assertAlmostEqual(heard_s(), expected, delta=0.01, msg=f"heard {self.server.sounding()}")
        self.assertEqual(len(self.server.sounding()), 1, "the disc plays without a break")
        self.close_player()


if __name__ == "__main__":
    unittest.main()
