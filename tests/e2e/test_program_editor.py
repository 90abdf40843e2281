# SPDX-License-Identifier: GPL-3.0-or-later
"""The program editor of the real player: a name typed longer than a name keeps, a disc button
of an empty drive, OK after the current disc's image went away, and Enter while a list has the
focus."""

import os
import unittest

from disc_images import make_toc_image, tone_of
from panel import PanelTest
from player import MESSAGE_BOX_CAPTION
from test_dialogs import PROGRAM_DIALOG, Dialog
from xsession import wait_until

NAME_CHARS = 39  # what a program's name keeps of the typed text


class ProgramEditorTest(PanelTest):
    def open_editor(self):
        self.click("PROGRAM")
        return Dialog(self, PROGRAM_DIALOG)

    def confirm_and_hear(self, dialog, unlit, disc):
        """OK without a message, then PLAY: the program's two tracks of the disc are heard."""
        dialog.click("OK")
        dialog.wait_closed()
        self.wait_picture(lambda _: self.lit("PROGRAM") != unlit, "the PROGRAM label to light")
        self.wait_status(lambda s: s.valid and (s.disc, s.track) == (disc, 1), "the program's first entry")
        self.assertEqual(self.session.windows_named(MESSAGE_BOX_CAPTION), [])
        self.click("PLAY")
        wait_until(lambda: self.heard.tone_order()[:2] == [tone_of(disc, 1), tone_of(disc, 2)],
                   f"the program to be heard; heard {self.heard.tone_order()}")

    def test_a_long_typed_name_is_saved_as_its_first_39_characters(self):
        self.use_images([1.5, 1.5])
        self.start_player()
        dialog = self.open_editor()
        dialog.click("add all")
        typed = "On the road " * 21  # 252 characters; the 39th is a blank
        dialog.type_into("name", typed)
        dialog.click("save")
        kept = typed[:NAME_CHARS].rstrip()
        wait_until(lambda: self.home.value("TARVIK.INI", "ProgramTrack", "pTitle0") == kept,
                   "the program to be stored under its first 39 characters, without the blank ending them")
        self.assertEqual(self.session.windows_named(MESSAGE_BOX_CAPTION), [])

    def test_an_empty_drives_disc_button_keeps_the_player_on_its_disc_and_the_program(self):
        self.use_images([1.5, 1.5], None)
        self.start_player()
        unlit = self.lit("PROGRAM")
        dialog = self.open_editor()
        dialog.click("add all")
        dialog.click("disc 2")  # drive E holds no disc
        self.confirm_and_hear(dialog, unlit, disc=1)

    def test_ok_after_the_current_image_went_away_plays_the_program_from_another_disc(self):
        self.use_images(None, [1.5, 1.5])
        self.drives["D"], _ = make_toc_image(self.home.windows_dir, "disc1", 1, [1.5, 1.5])
        self.write_system_ini()
        self.start_player()
        unlit = self.lit("PROGRAM")
        dialog = self.open_editor()
        for control in ("disc 2", "add all", "disc 1"):
            dialog.click(control)
        os.rename(self.drives["D"], self.drives["D"] + ".moved")  # the panel shows No Cd
        self.wait_status(lambda s: not s.valid, "the player to notice the image has gone")
        self.confirm_and_hear(dialog, unlit, disc=2)

    def test_enter_in_either_list_presses_ok(self):
        self.use_images([1.5, 1.5])
        self.start_player()
        unlit = self.lit("PROGRAM")
        for row, key in (("first program row", "Return"), ("first track", "KP_Enter")):
            with self.subTest(key=key):
                dialog = self.open_editor()
                dialog.click("add all")
                dialog.click(row)  # the list has the focus
                self.session.key(key)
                dialog.wait_closed()
                self.wait_picture(lambda _: self.lit("PROGRAM") != unlit, "the PROGRAM label to light")
                self.click("PROGRAM")  # off again, for the next round
                self.wait_picture(lambda _: self.lit("PROGRAM") == unlit, "the PROGRAM label to go out")


if __name__ == "__main__":
    unittest.main()
