# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a disc in the real window: once its last track has played out, the panel shows
the first track at 00:00 again, as after STOP, and PLAY starts the disc afresh."""

import unittest

from disc_images import tone_of
from panel import PanelTest


class EndOfDiscTest(PanelTest):
    def test_the_display_returns_to_the_first_track(self):
        self.use_images([2, 2])
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2, past_s=1)
        self.wait_status(lambda s: s.valid and (s.track, s.seconds) == (1, 0), "the first track at 00:00")
        self.click("PLAY")
        self.wait_playing(1, 1, past_s=1)
        self.assertEqual(self.heard.tone_order()[-1:], [tone_of(1, 1)])
        self.close_player()


if __name__ == "__main__":
    unittest.main()
