# SPDX-License-Identifier: GPL-3.0-or-later
"""CD images as ripping tools write their CUE sheets, in the real player: a mixed-mode disc
plays its music from the first audio track, and its data track is passed over."""

import unittest

from disc_images import make_mixed_mode_image, tone_of
from panel import PanelTest


class CueSheetTest(PanelTest):
    def test_a_mixed_mode_disc_plays_its_music_and_never_its_data_track(self):
        self.drives = {"D": make_mixed_mode_image(self.home.windows_dir, "mixed", 1, [2, 2])}
        self.write_system_ini()
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2, past_s=0)
        self.wait_status(lambda s: s.valid and s.track == 3 and s.seconds >= 1, "D1 T03 to play")
        self.wait_heard(3.9, "both songs to be heard")
        self.settle(ticks=10)
        heard = self.heard.tones()
        self.assertEqual([tone for tone, _ in heard], [tone_of(1, 2), tone_of(1, 3)])
        # Nothing but the two songs: no six seconds of the data track before them.
        self.assertLess(self.heard.seconds(), 4.5)


if __name__ == "__main__":
    unittest.main()
