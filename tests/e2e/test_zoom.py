# SPDX-License-Identifier: GPL-3.0-or-later
"""The panel enlarged by a whole zoom: pixel-sharp, the same picture as at 1x, and every
click landing on the button under the pointer."""

import subprocess
import time
import unittest

from disc_images import tone_of
from panel import BUTTONS, PanelTest, Picture
from player import MESSAGE_BOX_CAPTION, PANEL_SIZE
from test_dialogs import DISC_INFO_DIALOG, PROGRAM_DIALOG, Dialog
from xsession import wait_until

STEADY_S = 0.6  # two screenshots this far apart that agree show a panel that has settled
# A font twice as large is not always exactly twice as wide, so a dialog at zoom 2 may miss
# twice its size by this much.
DIALOG_SCALE_TOLERANCE = 0.1


class ZoomTest(PanelTest):
    def steady_screenshot(self, name):
        """A screenshot of the panel once nothing on it changes any more."""
        previous = None
        while True:
            path = self.screenshot(name)
            current = Picture(path).rgb
            if current == previous:
                return path
            previous = current
            time.sleep(STEADY_S)

    def start_at(self, zoom):
        self.zoom = zoom
        self.write_system_ini()
        self.start_player()

    def test_zoom_2_shows_the_1x_panel_scaled_by_two(self):
        self.use_images([4, 4], [4])
        self.start_at(1)
        small = self.steady_screenshot("zoom1.png")
        self.close_player()

        self.start_at(2)
        self.assertEqual(self.session.geometry(self.window)[2:], (650, 292))
        large = self.steady_screenshot("zoom2.png")
        scaled = self.home.path("zoom1-scaled.png")
        subprocess.run(["convert", small, "-scale", "200%", scaled], check=True)
        self.assertEqual(Picture(large).rgb, Picture(scaled).rgb)
        self.close_player()

    def test_clicks_at_zoom_2_land_on_the_buttons_under_the_pointer(self):
        self.use_images([4, 4], [4])
        self.start_at(2)
        unlit = self.lit("REPEAT")
        self.click("REPEAT")
        self.wait_picture(lambda _: self.lit("REPEAT") != unlit, "the REPEAT label to light")
        self.click("DISC_UP")
        self.wait_status(lambda s: s.valid and s.disc == 2, "DISC CHANGE up")
        self.click("DISC_DOWN")
        self.wait_status(lambda s: s.valid and s.disc == 1, "DISC CHANGE down")
        self.click("TRACK_UP")
        self.wait_status(lambda s: s.track == 2, "TRACK UP")
        self.click("PLAY")
        self.wait_playing(1, 2)
        wait_until(lambda: self.heard.tone_order()[-1:] == [tone_of(1, 2)], "track 2 to be heard")
        self.close_player()

    def test_dragging_at_zoom_2_keeps_the_window_under_the_pointer(self):
        self.use_images([4])
        self.start_at(2)
        x, y, _, _ = self.session.geometry(self.window)
        self.press("LCD")
        lcd_x, lcd_y = (int(v) for v in self.screen_point(BUTTONS["LCD"]))
        for step in range(1, 6):
            self.session.xdotool("mousemove", str(x + lcd_x + 12 * step), str(y + lcd_y + 8 * step))
        wait_until(lambda: self.session.geometry(self.window)[:2] == (x + 60, y + 40), "the window to follow")
        self.release()
        self.close_player()

    def test_a_dialog_too_tall_for_the_screen_at_the_zoom_is_shown_smaller(self):
        self.use_images([4])
        self.start_at(2)
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        x, y, width, height = self.session.geometry(dialog.window)
        self.assertLessEqual(y + height, self.screen[1], f"{width}x{height} at {x},{y}")
        self.session.key("Escape")
        dialog.wait_closed()
        self.close_player()

    def test_zoom_follows_the_desktop_resolution_when_not_set(self):
        # 120 and 216 dpi (125 % and 225 %) are a quarter above a whole step: the next one up.
        for dpi, size in ((96, PANEL_SIZE), (120, (650, 292)), (192, (650, 292)), (216, (975, 438)),
                          (288, (975, 438))):
            self.session.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                             f"Xft.dpi:\t{dpi}\n")
            self.start_player()
            self.assertEqual(self.session.geometry(self.window)[2:], size, f"{dpi} dpi")
            self.close_player()

    def test_zoom_set_in_system_ini_wins_over_the_desktop(self):
        self.session.run("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                         "Xft.dpi:\t192\n")
        self.start_at(3)
        self.assertEqual(self.session.geometry(self.window)[2:], (975, 438))
        self.close_player()


class ZoomedDialogTest(PanelTest):
    """The dialogs and message boxes on a desktop of twice the usual resolution."""

    screen = (2048, 1536)

    def dialog_and_box_sizes(self, zoom):
        """The sizes of the disc information dialog and of the message box an empty title gives."""
        self.zoom = zoom
        self.write_system_ini()
        self.start_player()
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        dialog_size = self.session.geometry(dialog.window)[2:]
        dialog.type_into("title", "x")
        self.session.key("BackSpace")
        dialog.click("save")
        box = self.session.window_named(MESSAGE_BOX_CAPTION)
        box_size = self.session.geometry(box)[2:]
        self.session.focus(box)
        self.session.key("Return")
        wait_until(lambda: not self.session.windows_named(MESSAGE_BOX_CAPTION), "the message box to close")
        self.session.focus(dialog.window)
        self.session.key("Escape")
        dialog.wait_closed()
        self.close_player()
        return dialog_size, box_size

    def test_dialogs_and_message_boxes_grow_with_the_zoom(self):
        self.use_images([4, 4])
        small = self.dialog_and_box_sizes(1)
        large = self.dialog_and_box_sizes(2)
        for what, (w1, h1), (w2, h2) in zip(("dialog", "message box"), small, large):
            for length1, length2 in ((w1, w2), (h1, h2)):
                self.assertAlmostEqual(length2 / length1, 2, delta=2 * DIALOG_SCALE_TOLERANCE,
                                       msg=f"the {what}: {w1}x{h1} at zoom 1, {w2}x{h2} at zoom 2")

    def name_box_button(self, zoom):
        """The widths in pixels of the program name box's drop-down button and of its arrow: the
        black runs right of the white text field, on the box's bottom edge and at the arrow's
        widest row."""
        self.zoom = zoom
        self.write_system_ini()
        self.start_player()
        self.click("PROGRAM")
        dialog = Dialog(self, PROGRAM_DIALOG)
        path = self.home.path("program.png")
        self.session.screenshot(path, dialog.window)
        self.session.key("Escape")
        dialog.wait_closed()
        self.close_player()
        picture = Picture(path)
        units_x, units_y = PROGRAM_DIALOG["size"]
        left, top, width, height = PROGRAM_DIALOG["name"]
        rows = []
        for y in range(int((top - 4) * picture.height / units_y), int((top + height + 6) * picture.height / units_y)):
            row = "".join("#" if picture.pixel(x, y) == (0, 0, 0) else "." if picture.pixel(x, y) == (255, 255, 255)
                          else " " for x in range(int(left * picture.width / units_x),
                                                  int((left + width + 20) * picture.width / units_x)))
            if "." in row:
                rows.append(row[row.rindex(".") + 1:].rstrip())
        button = max(len(r) for r in rows if r and set(r) == {"#"})
        arrow = max(r[:-1].count("#") for r in rows if r and set(r) != {"#"})
        return button, arrow

    def test_the_name_boxs_drop_down_button_grows_with_the_zoom(self):
        self.use_images([4, 4])
        small = self.name_box_button(1)
        large = self.name_box_button(2)
        for what, length1, length2 in zip(("button", "arrow"), small, large):
            self.assertAlmostEqual(length2 / length1, 2, delta=2 * DIALOG_SCALE_TOLERANCE,
                                   msg=f"the {what}: {length1} px at zoom 1, {length2} px at zoom 2")


if __name__ == "__main__":
    unittest.main()
