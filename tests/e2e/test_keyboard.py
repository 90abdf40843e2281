# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel from the keyboard in the real window: keys typed with xdotool do what clicks on
their buttons do, as the caption, the sound output and SYSTEM.INI show it."""

import os
import signal
import subprocess
import unittest

from disc_images import make_image, tone_of
from panel import PanelTest, Picture
from player import stop, wait_for_exit
from session_bus import SessionBus
from xsession import wait_until

CHOOSER_TITLE = "Put a CD image in the drive"
DISC_INFO_CAPTION = "Disc Info & Title"


class KeyboardTest(PanelTest):
    def keys(self, *keys):
        self.session.focus(self.window)
        self.session.key(*keys)

    def start_typing(self, first):
        """Types the first character into the file chooser, and waits until it shows it: the
        chooser takes keys only some time after it comes up."""
        chooser = self.session.window_named(CHOOSER_TITLE)
        self.session.focus(chooser)
        shot = self.home.path("chooser.png")

        def looks():
            self.session.screenshot(shot, chooser)
            return Picture(shot).rgb
        before = looks()
        self.session.xdotool("type", first)
        wait_until(lambda: looks() != before, "the chooser to take the first character")

    def choose(self, name):
        """Types the file's name into the chooser, which opens in the folder of the image in the
        drive, and opens it. The name field may complete the first character by itself, so the
        whole name is typed over what it shows."""
        self.start_typing(name[0])
        self.session.key("ctrl+a")
        self.session.xdotool("type", "--delay", "50", name)
        self.session.key("Return")

    def hold_up_at_low_volume(self):
        """Starts the player quiet and holds Up down; the volume it started at."""
        self.use_images([4])
        with open(self.home.path("SYSTEM.INI"), "a", encoding="utf-8") as f:
            f.write("CdVolume=0x10FF10FF\n")  # [Audio] is the last section
        self.start_player()
        start = self.cd_volume() & 0xFFFF
        self.session.focus(self.window)
        self.session.xdotool("keydown", "Up")
        return start

    def cd_volume(self):
        return int(self.home.value("SYSTEM.INI", "Audio", "CdVolume") or "0xFFFFFFFF", 16)

    def test_space_plays_and_pauses(self):
        self.use_images([4, 4])
        self.start_player()
        self.keys("space")
        self.wait_playing(1, 1)
        self.heard_last(1, 1)
        self.keys("space")  # PAUSE
        paused = self.wait_status(lambda s: s.valid, "the pause")
        heard = self.heard.seconds()
        self.settle(ticks=5)
        self.assertEqual(self.status().seconds, paused.seconds, "the time stands still while paused")
        self.assertLess(self.heard.seconds() - heard, 0.3, "nothing more is heard while paused")
        self.keys("period")  # STOP
        self.wait_status(lambda s: (s.track, s.seconds) == (1, 0), "the period to stop the disc")
        self.close_player()

    def test_two_digits_choose_a_track_and_the_arrows_step(self):
        self.use_images([2] * 12)
        self.start_player()
        self.keys("1", "2", "space")
        self.wait_playing(1, 12)
        self.heard_last(1, 12)
        self.keys("s")
        self.wait_status(lambda s: s.valid and s.seconds == 0, "S to stop the disc")
        self.keys("Right")
        self.wait_status(lambda s: s.track == 2, "Right to select track 2")
        self.keys("Right")
        self.wait_status(lambda s: s.track == 3, "Right again to select track 3")
        self.keys("Left")
        self.wait_status(lambda s: s.track == 2, "Left to select track 2 again")
        self.keys("space")
        self.wait_playing(1, 2)
        self.heard_last(1, 2)
        self.close_player()

    def test_keys_belong_to_an_open_dialog(self):
        self.use_images([4])
        self.start_player()
        self.keys("i")  # the disc information dialog
        dialog = self.session.window_named(DISC_INFO_CAPTION)
        self.session.focus(dialog)
        self.session.key("space", "s", "Right")
        self.settle(ticks=5)
        self.assertEqual((self.status().track, self.status().seconds), (1, 0), "the keys went to the panel")
        self.assertEqual(self.heard.seconds(), 0)
        self.session.key("Escape")
        wait_until(lambda: not self.session.windows_named(DISC_INFO_CAPTION), "the dialog to close")
        self.keys("space")
        self.wait_playing(1, 1)
        self.close_player()

    def test_brackets_and_b_set_the_balance(self):
        self.use_images([4])
        self.start_player()
        lowered = 255 * 45 // 50 * 256 + 255  # one step off the centre at full volume
        self.keys("bracketleft")
        wait_until(lambda: self.cd_volume() == lowered << 16 | 0xFFFF, "the balance to move left")
        self.keys("b")
        wait_until(lambda: self.cd_volume() == 0xFFFFFFFF, "the balance to come back to the centre")
        self.keys("bracketright")
        wait_until(lambda: self.cd_volume() == 0xFFFF << 16 | lowered, "the balance to move right")
        self.close_player()

    def test_quitting_while_muted_keeps_the_level_for_the_next_start(self):
        self.use_images([4])
        with open(self.home.path("SYSTEM.INI"), "a", encoding="utf-8") as f:
            f.write("CdVolume=0x80FF60FF\n")  # [Audio] is the last section
        self.start_player()
        self.keys("m")
        wait_until(lambda: self.cd_volume() == 0x00FF00FF, "MUTE to lower both channels to level 0")
        self.close_player()
        self.assertEqual(self.cd_volume(), 0x80FF60FF)

    def test_up_held_raises_the_volume_step_after_step(self):
        start = self.hold_up_at_low_volume()
        try:
            # One step is 10 of 255: three of them come only from the button being held.
            wait_until(lambda: (self.cd_volume() & 0xFFFF) >= start + 3 * 10 * 256, "Up held to repeat")
        finally:
            self.session.xdotool("keyup", "Up")
        let_go = self.cd_volume()
        self.settle(ticks=5)
        self.assertEqual(self.cd_volume(), let_go, "the volume stops rising when Up is let go")
        self.close_player()

    def test_a_key_held_while_another_window_takes_the_keyboard_lets_its_button_go(self):
        start = self.hold_up_at_low_volume()
        try:
            wait_until(lambda: (self.cd_volume() & 0xFFFF) >= start + 2 * 10 * 256, "Up held to repeat")
            other = subprocess.Popen(["xmessage", "-geometry", "+600+500", "another window"], env=self.session.env)
            self.addCleanup(stop, other)
            self.session.focus(self.session.window_named("xmessage"))
            let_go = self.cd_volume()
            self.settle(ticks=5)
            self.assertLessEqual((self.cd_volume() & 0xFFFF) - (let_go & 0xFFFF), 10 * 256,
                                 "VOLUME + stays down while the key-up goes to another window")
        finally:
            self.session.xdotool("keyup", "Up")
        self.close_player()

    def test_ctrl_o_puts_the_chosen_image_in_the_drive(self):
        self.use_images([4], None)
        chosen = make_image(self.home.windows_dir, "chosen", 3, [4, 4])
        self.start_player()
        self.keys("e")  # the door opens, so that the caption shows when the new disc is read
        self.wait_status(lambda s: not s.valid, "E to open the door")
        self.keys("ctrl+o")
        self.choose(os.path.basename(chosen))
        self.wait_drive("D", chosen)
        self.assertEqual(self.home.value("SYSTEM.INI", "Drives", "E"), "")
        self.wait_status(lambda s: s.valid, "the door to close on the new image")
        self.keys("space")
        self.wait_playing(1, 1)
        self.heard_last(3, 1)
        self.close_player()

    def test_ctrl_o_cancelled_changes_nothing(self):
        self.use_images([4])
        self.start_player()
        before = self.home.read("SYSTEM.INI")
        self.keys("ctrl+o")
        self.start_typing("x")
        self.session.key("Escape")
        wait_until(lambda: not self.session.windows_named(CHOOSER_TITLE), "the chooser to close")
        self.assertEqual(self.home.read("SYSTEM.INI"), before)
        self.keys("space")
        self.wait_playing(1, 1)
        self.heard_last(1, 1)
        self.close_player()

    def test_ctrl_o_opens_beside_the_image_in_the_drive(self):
        """Only the file's name is typed: it is found in the folder the chooser opened in."""
        folder = self.home.path("discs")
        os.makedirs(folder)
        self.use_images(None)
        self.set_drive("D", make_image(folder, "inside", 1, [4]))
        chosen = make_image(folder, "chosen", 3, [4, 4])
        self.start_player()
        self.keys("ctrl+o")
        self.choose(os.path.basename(chosen))
        self.wait_drive("D", chosen)
        self.close_player()

    def test_the_panel_plays_on_and_answers_while_the_chooser_is_open_and_a_signal_ends_it(self):
        bus = SessionBus()
        self.addCleanup(bus.close)
        self.home.bus_address = bus.address
        self.use_images([30])
        self.start_player()
        bus.wait_for_player()
        self.keys("space")
        self.wait_playing(1, 1)
        self.keys("ctrl+o")
        self.session.window_named(CHOOSER_TITLE)
        now = self.status().seconds
        self.wait_status(lambda s: s.valid and s.seconds >= now + 2, "the caption to go on counting")
        self.assertEqual(bus.playerctl("status"), "Playing")
        with open(f"/proc/{self.process.pid}/maps", encoding="utf-8") as maps:
            self.assertNotIn("libgtk", maps.read(), "the chooser is the toolkit's own, GTK or none installed")
        before = self.picture().rgb
        self.wait_picture(lambda p: p.rgb != before, "the panel's digits to move on")
        self.process.send_signal(signal.SIGTERM)
        self.assertEqual(wait_for_exit(self.process), 0)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", "cdaudio0"))


if __name__ == "__main__":
    unittest.main()
