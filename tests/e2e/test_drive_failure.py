# SPDX-License-Identifier: GPL-3.0-or-later
"""A drive whose disc cannot be read, in the real window: the failure is told once, in a box
that stands over the player and fits on the screen however long the image's name (the middle of
a name too long for it left out), and then the LCD says No Cd and the panel still answers.
Crafted images (a Nero image whose description lies, a TOC sheet naming a huge file) and a disc
of data tracks only are told the same way, never a crash; a folder for temporary files that is
not there costs nothing."""

import os
import struct
import unittest

from panel import PanelTest
from player import MESSAGE_BOX_CAPTION, wait_for_exit
from xsession import wait_until

SCREEN = (1024, 768)
SECTOR_BYTES = 2352


def nero_image(path, cue_length=None):
    """A disc-at-once Nero image of two short audio tracks, its CUEX chunk's length given as
    cue_length when that is set (a lie: the image the player once crashed on)."""
    sectors = bytes(range(256)) * (5 * SECTOR_BYTES // 256 + 1)
    sectors = sectors[:5 * SECTOR_BYTES]
    cues = b"".join(bytes([1, track, index, 0]) + struct.pack(">i", sector)
                    for track, index, sector in [(0, 0, -150), (1, 0, -150), (1, 1, 0), (2, 0, 3), (2, 1, 3),
                                                 (0xAA, 1, 5)])
    tracks = b"".join(bytes(12) + struct.pack(">H", SECTOR_BYTES) + bytes([7, 0, 0, 0])
                      + struct.pack(">QQQ", start * SECTOR_BYTES, start * SECTOR_BYTES, end * SECTOR_BYTES)
                      for start, end in [(0, 3), (3, 5)])
    head = bytes(14) + bytes([0, 0, 1, 2])
    dao = struct.pack(">I", 4 + len(head) + len(tracks)) + head + tracks

    def chunk(name, data, length=None):
        return name + struct.pack(">I", len(data) if length is None else length) + data
    chain = (chunk(b"CUEX", cues, cue_length) + chunk(b"DAOX", dao) + chunk(b"SINF", struct.pack(">I", 2))
             + chunk(b"END!", b""))
    with open(path, "wb") as f:
        f.write(sectors + chain + b"NER5" + struct.pack(">Q", len(sectors)))
    return path


class DriveFailureTest(PanelTest):
    def message_boxes(self):
        return self.session.windows_named(MESSAGE_BOX_CAPTION)

    def start_on(self, medium):
        self.drives = {"D": medium}
        self.write_system_ini()
        self.start_player(wait_for_disc=False)

    def check_told_once_over_the_player(self, medium):
        self.start_on(medium)
        box = wait_until(lambda: self.message_boxes(), "the drive's failure to be told")[0]
        bx, by, bw, bh = self.session.geometry(box)
        px, py, pw, ph = self.session.geometry(self.window)
        self.assertLessEqual(bx + bw, SCREEN[0], "the box runs off the screen")
        self.assertLessEqual(by + bh, SCREEN[1], "the box runs off the screen")
        self.assertLessEqual(abs((bx + bw / 2) - (px + pw / 2)), 40, "the box is not over the player")
        self.session.focus(box)
        self.session.key("Return")
        wait_until(lambda: not self.message_boxes(), "the box to close")
        self.settle(ticks=15)  # the inventory looks at the drive again every other tick
        self.assertEqual(self.message_boxes(), [], "the failure was told again")
        self.wait_picture(self.no_cd, "the No Cd face")
        self.click("POWER")
        self.assertEqual(wait_for_exit(self.process), 0)

    def no_cd(self, picture):
        # The No Cd face is the yellow number face; the request for a disc is grey and red.
        zoom = self.zoom or 1
        r, g, b = picture.pixel(230 * zoom, 12 * zoom)
        return r > 150 and g > 150 and b < 120

    def test_a_nero_image_whose_description_runs_past_the_file(self):
        self.check_told_once_over_the_player(nero_image(self.home.path("lying.nrg"), cue_length=0xFFFFFFF0))

    def test_a_toc_sheet_naming_a_huge_file(self):
        sheet = self.home.path("huge.toc")
        with open(sheet, "w", encoding="utf-8") as f:
            f.write('CD_DA\nTRACK AUDIO\nFILE "' + "x" * 60000 + '" 0 00:02:00\n')
        self.check_told_once_over_the_player(sheet)

    def test_a_disc_of_data_tracks_only(self):
        with open(self.home.path("game.bin"), "wb") as f:
            f.write(bytes(SECTOR_BYTES * 300))
        sheet = self.home.path("game.cue")
        with open(sheet, "w", encoding="utf-8") as f:
            f.write('FILE "game.bin" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n')
        self.check_told_once_over_the_player(sheet)

    def test_a_sound_nero_image_and_a_folder_for_temporary_files_that_is_not_there(self):
        self.home.extra_env = {"TMPDIR": self.home.path("no such folder")}
        toc = self.home.path("disc.toc")
        with open(self.home.path("disc.bin"), "wb") as f:
            f.write(bytes(SECTOR_BYTES * 300))
        with open(toc, "w", encoding="utf-8") as f:
            f.write('CD_DA\nTRACK AUDIO\nFILE "disc.bin" 0 00:04:00\n')
        self.drives = {"D": toc, "E": nero_image(self.home.path("sound.nrg"))}
        self.write_system_ini()
        self.start_player()
        # On a busy machine either image may be read first; the other joins the changer late.
        other = 3 - self.status().disc
        self.click("DISC_UP")
        self.wait_status(lambda s: s.valid and s.disc == other, "the other image to be read")
        self.assertEqual(self.message_boxes(), [], "no message box")
        self.close_player()

    def test_an_image_that_was_moved(self):
        # The name is far longer than a box is wide, and has no blank to break at.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name_" * 30 + ".cue"))

    def test_an_image_of_a_five_thousand_character_name(self):
        # Wrapped whole, the name would take a box three screens tall.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name/" * 217 + ".cue"))

    def test_an_image_of_a_megabyte_name(self):
        # Wrapped whole, taller than the 32,767 pixels a window may have.
        self.check_told_once_over_the_player(self.home.path("moved/" + "a_very_long_album_name/" * 45000 + ".cue"))


if __name__ == "__main__":
    unittest.main()
