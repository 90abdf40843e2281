# SPDX-License-Identifier: GPL-3.0-or-later
"""The track the panel shows is the track heard: on a disc numbered from track 2, with REPEAT
after a typed number, and after a paused shuffle over all discs was moved onto another disc."""

import re
import unittest

from disc_images import tone_of
from panel import DEFAULT_TIMEOUT_S, PanelTest
from xsession import wait_until


class ShownAndHeardTest(PanelTest):
    def wait_heard_now(self, disc, position):
        """Waits until the tone of the image's track at that position (from 1) is being heard."""
        tone = tone_of(disc, position)
        wait_until(lambda: (self.heard.tones()[-1:] or [(None, 0)])[0] == (tone, self.heard.tones()[-1][1])
                   and self.heard.tones()[-1][1] >= 0.5, f"the tone of disc {disc}, track {position}",
                   DEFAULT_TIMEOUT_S)

    def number_from(self, letter, first):
        """Renumbers the image in the drive so that its tracks count from first."""
        cue = self.drives[letter]
        with open(cue, encoding="utf-8") as f:
            text = f.read()
        text = re.sub(r"TRACK (\d\d)", lambda m: f"TRACK {int(m[1]) + first - 1:02d}", text)
        with open(cue, "w", encoding="utf-8") as f:
            f.write(text)

    def test_a_disc_numbered_from_track_two_plays_its_last_track(self):
        self.use_images([3, 3, 3])
        self.number_from("D", 2)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 4)
        self.wait_heard_now(1, 3)
        self.assertEqual(self.heard.tone_order(), [tone_of(1, 1), tone_of(1, 2), tone_of(1, 3)])
        self.type_digits(4)
        self.click("PLAY")
        self.wait_playing(1, 4)
        self.close_player()

    def test_repeat_goes_on_after_a_typed_number(self):
        self.use_images([3, 3, 3])
        self.start_player()
        self.click("REPEAT")
        self.type_digits(2)
        self.click("PLAY")
        self.wait_status(lambda s: self.heard.tone_order()[:3] == [tone_of(1, 2), tone_of(1, 3), tone_of(1, 1)],
                         "the disc to start again after the typed track and the last one")
        self.close_player()

    def test_play_after_pause_and_a_skip_onto_another_disc_plays_the_track_shown(self):
        self.use_images([3, 3, 3, 3], [3, 3, 3, 3])
        self.start_player()
        self.click("SHUFFLE")
        self.click("ALLDISC")
        self.click("PLAY")
        paused = self.wait_status(lambda s: s.valid and s.seconds >= 1, "the shuffled play to start")
        self.click("PLAY")  # PAUSE
        for _ in range(8):
            before = self.status()
            self.click("TRACK_UP")  # every entry of the list is another (disc, track)
            shown = self.wait_status(lambda s: s.valid and (s.disc, s.track) != (before.disc, before.track),
                                     "TRACK UP to show the next entry")
            if shown.disc != paused.disc:
                break
        self.assertNotEqual(shown.disc, paused.disc, "eight skips never reached the other disc")
        self.click("PLAY")
        self.wait_playing(shown.disc, shown.track)
        self.wait_heard_now(shown.disc, shown.track)
        self.close_player()


if __name__ == "__main__":
    unittest.main()
