# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending the real player from outside while it plays: the signals a desktop sends when the
user logs out, and the loss of the X server. Each ends it as its own close does: [mci] put
back, AuxMode saved, the sound stopped and its WAV file complete."""

import ctypes
import os
import signal
import time
import unittest
import wave

from panel import PanelTest
from player import wait_for_exit

# Long enough for a player that still played to write more than a rounding error.
STILL_S = 0.6
SLOWEST_TICK_MS = 2000  # the longest timer period the settings take
# Well within one tick: a player that waited for its next tick to see the signal ends later.
AT_ONCE_S = 1.0
SYS_TGKILL = 234  # x86-64


def signal_thread(pid, tid, sig):
    """Sends the signal to one thread of the process, as the kernel may pick any thread that
    does not block it for a signal sent to the process."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.syscall(SYS_TGKILL, pid, tid, int(sig)) != 0:
        raise OSError(ctypes.get_errno(), "tgkill")
WAV_HEADER_BYTES = 44
BYTES_PER_FRAME = 4  # 16-bit stereo


class ShutdownTest(PanelTest):
    def play_then(self, end):
        """Starts the player, plays, ends it with end(); the exit status."""
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio0"), "mcicda.drv 0")
        end()
        return wait_for_exit(self.process)

    def assert_left_as_after_a_close(self):
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", "cdaudio0"))
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", ";cdaudio"))
        self.assertEqual(self.home.value("TARVIK.INI", "Config", "AuxMode"), "CDIN")
        heard = self.heard.seconds()
        time.sleep(STILL_S)  # nothing to wait for: the check is that nothing more comes
        self.assertEqual(self.heard.seconds(), heard, "the sound went on after the end")
        with wave.open(self.heard.path, "rb") as w:
            frames = w.getnframes()
        self.assertEqual(WAV_HEADER_BYTES + frames * BYTES_PER_FRAME, os.path.getsize(self.heard.path),
                         "the WAV file's header does not count all of its sound")

    def test_each_ending_signal_ends_it_as_its_close_does(self):
        self.use_images([30])
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2,
                    signal.SIGALRM):
            with self.subTest(signal=sig.name):
                if os.path.exists(self.home.path("TARVIK.INI")):
                    os.remove(self.home.path("TARVIK.INI"))  # so that AuxMode must be written anew
                self.assertEqual(self.play_then(lambda: self.process.send_signal(sig)), 0)
                self.assert_left_as_after_a_close()

    def test_a_signal_taken_by_another_thread_ends_it_at_once(self):
        """The window's thread is left asleep in its wait: only the wake-up can end it before
        its next tick."""
        self.use_images([30])
        self.write_config(Timer=SLOWEST_TICK_MS)

        def to_another_thread():
            others = [int(t) for t in os.listdir(f"/proc/{self.process.pid}/task") if int(t) != self.process.pid]
            self.assertTrue(others, "the player runs no other thread")
            signal_thread(self.process.pid, others[0], signal.SIGTERM)
        self.start_player()
        self.click("PLAY")
        before = self.wait_playing(1, 1)
        # A tick has just passed when the caption moves on: the next one is a whole period away.
        self.wait_status(lambda s: s.valid and s.seconds != before.seconds, "the next tick")
        to_another_thread()
        self.assertEqual(wait_for_exit(self.process, AT_ONCE_S), 0)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", "cdaudio0"))

    def test_sigpipe_is_no_reason_to_end(self):
        self.use_images([30])
        self.start_player()
        self.process.send_signal(signal.SIGPIPE)
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.close_player()

    def test_losing_the_display_ends_it_as_its_close_does(self):
        self.use_images([30])
        xvfb = self.session._processes[0]
        status = self.play_then(xvfb.kill)
        output = self.process.stdout.read()
        self.assertEqual(status, 1, output)
        self.assertIn("connection to the display was lost", output)
        self.assert_left_as_after_a_close()

    def test_losing_the_display_while_a_message_box_is_open_ends_it_as_its_close_does(self):
        self.use_images([30])
        self.start_player("/audio", wait_for_disc=False)  # the audio devices' report comes in boxes
        self.session.window_named("Tarvik Windows Application")
        self.session._processes[0].kill()
        self.assertEqual(wait_for_exit(self.process), 1)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", "cdaudio0"))


if __name__ == "__main__":
    unittest.main()
