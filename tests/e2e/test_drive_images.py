# SPDX-License-Identifier: GPL-3.0-or-later
"""The real-drive road in the real player: a cdrdao TOC image that libcdio reads as a drive,
on the drive's own thread and in real time, heard sample for sample; an image that goes and
comes back while the player runs; a drive that is not there."""

import os
import unittest

from disc_images import make_toc_image, tone_of
from panel import PanelTest

CD_FRAME_BYTES = 588 * 4  # a play starts on frame 1 of its track
MESSAGE_BOX_CAPTION = "Tarvik Windows Application"


class DriveImageTest(PanelTest):
    def use_toc_image(self, track_seconds):
        self.toc, self.audio = make_toc_image(self.home.windows_dir, "disc1", 1, track_seconds)
        self.drives = {"D": self.toc, "E": "/dev/sr9"}
        self.write_system_ini()

    def test_a_toc_image_plays_bit_exact_through_libcdio(self):
        self.use_toc_image([3, 3])
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2)
        track1 = int(3 * 44100) * 4
        _, heard = self.heard.frames()
        # The player plays a track from its frame 1 up to its last frame, as the sequencer asks.
        played = track1 - 2 * CD_FRAME_BYTES
        self.assertTrue(heard[:played] == self.audio[CD_FRAME_BYTES:CD_FRAME_BYTES + played],
                        "track 1 heard sample for sample as the image holds it")
        self.assertEqual(self.heard.tone_order()[:2], [tone_of(1, 1), tone_of(1, 2)])
        self.close_player()

    def test_an_image_that_goes_shows_no_cd_and_comes_back(self):
        self.use_toc_image([3])
        self.start_player()
        os.rename(self.toc, self.toc + ".away")
        self.wait_status(lambda s: s.text == "TARVIK [D1 Not Ready...]", "the image to be missed")
        os.rename(self.toc + ".away", self.toc)
        self.wait_status(lambda s: s.valid and s.disc == 1, "the image to be read again")
        self.click("DISC_UP")  # E names a drive that does not exist: an empty drive, no message
        self.wait_status(lambda s: s.text == "TARVIK [D2 Not Ready...]", "the missing drive to show as empty")
        self.settle(ticks=5)
        self.assertEqual(self.session.windows_named(MESSAGE_BOX_CAPTION), [], "no message box")
        self.close_player()


if __name__ == "__main__":
    unittest.main()
