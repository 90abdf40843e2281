# SPDX-License-Identifier: GPL-3.0-or-later
"""The transport, track and mode buttons of the real player on CD images: what the caption
shows and what the sound output heard."""

import unittest

from disc_images import make_image, tone_of
from panel import PanelTest
from player import CAPTION


class TransportTest(PanelTest):
    def test_play_pause_and_stop(self):
        self.use_images([4, 4])
        self.start_player()
        self.assertEqual((self.status().disc, self.status().track, self.status().seconds), (1, 1, 0))
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.heard_last(1, 1)

        self.click("PLAY")  # PAUSE
        paused = self.wait_status(lambda s: s.valid, "the pause")
        heard = self.heard.seconds()
        self.settle(ticks=5)
        self.assertEqual(self.status().seconds, paused.seconds, "the time stands still while paused")
        self.assertLess(self.heard.seconds() - heard, 0.3, "nothing more is heard while paused")

        self.click("PLAY")  # resumes where it paused
        self.wait_heard(heard + 0.5, "play to resume")
        self.assertEqual(self.heard.tone_order()[-1], tone_of(1, 1))

        self.click("STOP")
        self.wait_status(lambda s: (s.track, s.seconds) == (1, 0), "STOP to go back to the start")
        heard = self.heard.seconds()
        self.settle(ticks=5)
        self.assertLess(self.heard.seconds() - heard, 0.3, "nothing is heard once stopped")
        self.close_player()

    def test_track_up_and_down(self):
        self.use_images([4, 4, 4])
        self.start_player()
        self.click("TRACK_UP")
        self.wait_status(lambda s: s.track == 2, "TRACK UP to select track 2")
        self.click("TRACK_UP")
        self.wait_status(lambda s: s.track == 3, "TRACK UP to select track 3")
        self.click("TRACK_DOWN")
        self.wait_status(lambda s: s.track == 2, "TRACK DOWN to select track 2")
        self.assertEqual(self.heard.seconds(), 0, "selecting while stopped plays nothing")
        self.click("PLAY")
        self.wait_playing(1, 2)
        self.heard_last(1, 2)
        self.click("TRACK_UP")
        self.wait_playing(1, 3)
        self.heard_last(1, 3)
        self.click("TRACK_UP")  # from the last track round to the first
        self.wait_playing(1, 1)
        self.heard_last(1, 1)
        self.assertEqual(self.heard.tone_order(), [tone_of(1, 2), tone_of(1, 3), tone_of(1, 1)])
        self.close_player()

    def test_ff_and_rew_search_while_held(self):
        self.use_images([12, 4])
        self.write_config(SkipTime=1)
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.press("FF")
        forward = self.wait_status(lambda s: s.track == 1 and s.seconds >= 7, "FF to search forward")
        self.release()
        heard_first = sum(s for f, s in self.heard.tones() if f == tone_of(1, 1))
        self.assertLess(heard_first, forward.seconds - 2, "the search skipped music instead of playing it")
        self.wait_status(lambda s: s.seconds > forward.seconds, "play to go on after FF")

        self.press("REW")
        self.wait_status(lambda s: s.track == 1 and s.seconds <= 2, "REW to search back")
        self.release()
        self.heard_last(1, 1)
        self.close_player()

    def test_digits_play_the_typed_track(self):
        self.use_images([3, 3, 3])
        self.start_player()
        self.type_digits(3)
        self.click("PLAY")
        self.wait_playing(1, 3)
        self.heard_last(1, 3)
        self.type_digits(2)  # stops the disc and waits for PLAY
        self.click("PLAY")
        self.wait_playing(1, 2)
        self.heard_last(1, 2)
        self.assertEqual(self.heard.tone_order(), [tone_of(1, 3), tone_of(1, 2)])
        self.close_player()

    def test_repeat_starts_the_disc_again(self):
        self.use_images([2, 2])
        self.start_player()
        unlit = self.lit("REPEAT")
        self.click("REPEAT")
        self.wait_picture(lambda _: self.lit("REPEAT") != unlit, "the REPEAT label to light")
        self.click("PLAY")
        self.wait_status(lambda s: self.heard.tone_order()[:3] == [tone_of(1, 1), tone_of(1, 2), tone_of(1, 1)],
                         "the disc to start again after its last track")
        self.click("REPEAT")
        self.wait_picture(lambda _: self.lit("REPEAT") == unlit, "the REPEAT label to go out")
        self.close_player()

    def test_shuffle_plays_every_track_once(self):
        self.use_images([2, 2, 2, 2])
        self.start_player()
        unlit = self.lit("SHUFFLE")
        self.click("SHUFFLE")
        self.wait_picture(lambda _: self.lit("SHUFFLE") != unlit, "the SHUFFLE label to light")
        self.click("PLAY")
        self.wait_status(lambda s: len(self.heard.tones()) == 4 and self.heard.tones()[-1][1] >= 1.5,
                         "four shuffled tracks to be heard")
        order = self.heard.tone_order()
        self.assertEqual(sorted(order), [tone_of(1, t) for t in (1, 2, 3, 4)], order)
        self.close_player()

    def test_alldisc_goes_on_to_the_next_disc(self):
        self.use_images([2], [2])
        self.start_player()
        unlit = self.lit("ALLDISC")
        self.click("ALLDISC")
        self.wait_picture(lambda _: self.lit("ALLDISC") != unlit, "the ALLDISC label to light")
        self.click("PLAY")
        self.wait_playing(2, 1)
        self.heard_last(2, 1)
        self.assertEqual(self.heard.tone_order(), [tone_of(1, 1), tone_of(2, 1)])
        self.close_player()

    def test_disc_change_moves_between_the_discs(self):
        self.use_images([3], [3], None)
        self.start_player()
        self.click("DISC_UP")
        self.wait_status(lambda s: s.disc == 2, "DISC CHANGE up")
        self.click("PLAY")
        self.wait_playing(2, 1)
        self.heard_last(2, 1)
        self.click("DISC_DOWN")
        self.wait_status(lambda s: s.disc == 1, "DISC CHANGE down")
        self.click("DISC_DOWN")  # from the first disc round to the last, an empty drive
        self.wait_status(lambda s: s.text == "TARVIK [D3 Not Ready...]", "the caption to name the empty drive")
        self.close_player()

    def test_eject_takes_another_image_put_in_while_the_door_is_open(self):
        self.use_images([3, 3])
        other = self.use_other_image()
        self.start_player()
        self.click("EJECT")
        self.wait_status(lambda s: not s.valid, "the door to open")
        self.set_drive("D", other)
        self.click("EJECT")
        self.wait_status(lambda s: s.valid, "the new disc to be read")
        self.click("PLAY")
        self.wait_status(lambda s: self.heard.tone_order()[-1:] == [tone_of(5, 1)], "the new disc to be heard")
        self.close_player()

    def use_other_image(self):
        return make_image(self.home.windows_dir, "other", 5, [3], as_wav=False)

    def test_play_option_starts_minimised_playing_that_drive(self):
        self.use_images([3], [3])
        self.start_player("/play", "E:\\", wait_for_disc=False, minimised=True)
        self.wait_playing(2, 1)
        self.heard_last(2, 1)
        self.assertIn("_NET_WM_STATE_HIDDEN", self.session.property(self.window, "_NET_WM_STATE"))
        self.close_player()

    def test_play_option_finds_the_drive_by_its_own_letter_across_gaps(self):
        self.use_images([3], [3], [3])
        self.drives = {"D": self.drives["D"], "F": self.drives["E"], "H": self.drives["F"]}
        self.write_system_ini()
        self.start_player("/play", "H:\\", wait_for_disc=False, minimised=True)
        self.wait_playing(3, 1)
        self.heard_last(3, 1)
        self.close_player()

    def test_play_option_on_an_empty_drive_shows_the_panel(self):
        self.use_images([3], None)
        self.start_player("/play", "E:\\", wait_for_disc=False, minimised=True)
        self.wait_status(lambda s: self.window in self.session.windows_named(CAPTION), "the panel to show")
        self.assertNotIn("_NET_WM_STATE_HIDDEN", self.session.property(self.window, "_NET_WM_STATE"))
        self.settle(ticks=5)
        self.assertEqual(self.heard.seconds(), 0, "nothing is played")
        self.close_player()


if __name__ == "__main__":
    unittest.main()
