# SPDX-License-Identifier: GPL-3.0-or-later
"""The program dialog and the disc information dialog of the real player, driven by clicks on
their controls, and what they leave behind for the next run."""

import re
import subprocess
import unittest

from disc_images import tone_of
from panel import PanelTest, Picture
from xsession import wait_until

# The dialogs' sizes and controls in dialog units (left, top, width, height), as they are laid
# out; a click goes to the middle of a control, scaled by the size the dialog has on the screen.
PROGRAM_DIALOG = {"caption": "Program ", "size": (340, 164), "disc 1": (108, 144, 18, 10),
                  "disc 2": (128, 144, 18, 10), "add all": (100, 86, 40, 14), "name": (246, 28, 70, 12),
                  "load": (246, 46, 84, 14), "save": (246, 64, 84, 14), "OK": (246, 140, 40, 18),
                  "first track": (8, 37, 68, 6), "first program row": (152, 37, 68, 6)}
DISC_INFO_DIALOG = {"caption": "Disc Info & Title", "size": (232, 228), "title": (12, 178, 88, 12),
                    "save": (52, 198, 48, 18), "tracks": (6, 32, 220, 80), "first track": (8, 33, 100, 6),
                    "track title": (62, 114, 164, 12),
                    "lookup": (116, 142, 104, 20)}


class Dialog:
    def __init__(self, test, layout):
        self.test = test
        self.layout = layout
        self.session = test.session
        self.window = self.session.window_named(layout["caption"])
        self.session.focus(self.window)

    def point(self, control):
        _, _, width, height = self.session.geometry(self.window)
        units_x, units_y = self.layout["size"]
        left, top, w, h = self.layout[control]
        return str(int((left + w / 2) * width / units_x)), str(int((top + h / 2) * height / units_y))

    def click(self, control):
        self.session.xdotool("mousemove", "--window", str(self.window), *self.point(control), "click", "1")

    def type_into(self, control, text):
        self.click(control)
        self.session.key("ctrl+a")
        self.session.xdotool("type", "--delay", "20", text)

    def region(self, control):
        """The control as it looks now."""
        path = self.test.home.path("dialog.png")
        self.session.screenshot(path, self.window)
        picture = Picture(path)
        units_x, units_y = self.layout["size"]
        left, top, w, h = self.layout[control]
        sx, sy = picture.width / units_x, picture.height / units_y
        return picture.region(int(left * sx), int(top * sy), int((left + w) * sx), int((top + h) * sy))

    def wait_closed(self):
        wait_until(lambda: not self.session.windows_named(self.layout["caption"]), "the dialog to close")


class ProgramDialogTest(PanelTest):
    def program_heard(self, expected):
        wait_until(lambda: self.heard.tone_order() == expected and self.heard.tones()[-1][1] >= 1.0,
                   f"the program to be heard in order; heard {self.heard.tone_order()}")

    def play_program(self, dialog, unlit):
        """OK, and PLAY once the panel shows the program's first entry."""
        dialog.click("OK")
        dialog.wait_closed()
        self.wait_picture(lambda _: self.lit("PROGRAM") != unlit, "the PROGRAM label to light")
        self.wait_status(lambda s: s.valid and (s.disc, s.track) == (2, 1), "the program's first entry")
        self.click("PLAY")

    def test_a_program_plays_in_order_across_discs_and_is_there_after_a_restart(self):
        self.use_images([1.5, 1.5], [1.5])
        expected = [tone_of(2, 1), tone_of(1, 1), tone_of(1, 2)]
        self.start_player()
        unlit = self.lit("PROGRAM")
        self.click("PROGRAM")
        dialog = Dialog(self, PROGRAM_DIALOG)
        for control in ("disc 2", "add all", "disc 1", "add all"):
            dialog.click(control)
        dialog.type_into("name", "Morning")
        dialog.click("save")
        wait_until(lambda: self.home.value("TARVIK.INI", "ProgramTrack", "pTitle0") == "Morning",
                   "the program to be stored")
        self.play_program(dialog, unlit)
        self.program_heard(expected)

        self.restart_player()
        self.click("PROGRAM")
        dialog = Dialog(self, PROGRAM_DIALOG)
        dialog.type_into("name", "Morning")
        dialog.click("load")
        self.play_program(dialog, unlit)
        self.program_heard(expected)
        self.close_player()


class DiscInfoDialogTest(PanelTest):
    def open_dialog(self):
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        dialog.click("title")
        self.session.key("End")
        return dialog

    def title_shown_at_opening(self, title):
        """The title field as the dialog opens on a disc that has this title stored."""
        text = self.home.read("TARVIK.INI")
        self.home.write("TARVIK.INI", re.sub(r"(?m)^title=.*$", lambda _: "title=" + title, text))
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        shown = dialog.region("title")
        self.session.key("Escape")
        dialog.wait_closed()
        return shown

    def store_a_title(self):
        dialog = self.open_dialog()
        dialog.type_into("title", "x")
        dialog.click("save")
        dialog.wait_closed()

    def test_a_long_title_opens_at_its_start(self):
        self.use_images([2, 3])
        self.start_player()
        self.store_a_title()
        start = "Music for the Royal Fireworks "
        self.assertTrue(self.title_shown_at_opening(start + "and the Water Music, HWV 348")
                        == self.title_shown_at_opening(start + "in D major, conducted anew"),
                        "two titles of the same start look different in the field")

    @unittest.skipUnless(subprocess.run(["fc-list", ":charset=3042 65e5", "family"], capture_output=True,
                                        text=True).stdout.strip(), "no font with Japanese glyphs is installed")
    def test_japanese_titles_show_their_glyphs(self):
        # Glyphs a font lacks are drawn as the same empty box, so that two titles of different
        # characters would look alike.
        self.use_images([2, 3])
        self.start_player()
        self.store_a_title()
        self.assertTrue(self.title_shown_at_opening("\u65e5\u65e5\u65e5")
                        != self.title_shown_at_opening("\u672c\u672c\u672c"),
                        "two titles of different characters look alike in the field")

    def test_a_saved_title_shows_again_after_a_restart(self):
        self.use_images([2, 3])
        self.start_player()
        dialog = self.open_dialog()
        untitled = dialog.region("title")
        dialog.type_into("title", "Morning Tones")
        self.session.key("End")
        titled = dialog.region("title")
        self.assertNotEqual(titled, untitled)
        dialog.click("save")
        dialog.wait_closed()
        self.assertIn("Morning Tones", self.home.read("TARVIK.INI"))

        self.restart_player()
        dialog = self.open_dialog()
        wait_until(lambda: dialog.region("title") == titled, "the stored title in the dialog")
        self.session.key("Escape")
        dialog.wait_closed()
        self.close_player()


if __name__ == "__main__":
    unittest.main()
