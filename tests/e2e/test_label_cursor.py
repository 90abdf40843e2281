# SPDX-License-Identifier: GPL-3.0-or-later
"""The label cursors in the real window: a right-click names the element under the pointer,
and the label stays through the release until the pointer really moves."""

import unittest

from panel import BUTTONS, PanelTest
from xsession import wait_until


class LabelCursorTest(PanelTest):
    def move_to(self, point):
        x, y = self.screen_point(point)
        self.session.xdotool("mousemove", "--window", str(self.window), x, y)

    def right_click(self):
        self.session.xdotool("click", "3")

    def test_the_label_stays_through_the_release_until_the_pointer_moves(self):
        self.use_images([4])
        self.start_player()
        self.session.focus(self.window)
        play = BUTTONS["PLAY"]
        self.move_to(play)
        arrow = wait_until(lambda: self.session.cursor_image(), "the pointer over the window")
        self.right_click()
        label = wait_until(lambda: (lambda c: c if c != arrow else None)(self.session.cursor_image()),
                           "the PLAY label")
        self.settle()
        self.assertEqual(self.session.cursor_image(), label, "the label went at the release")
        self.right_click()  # without a move: nothing new to show, the label stays
        self.settle()
        self.assertEqual(self.session.cursor_image(), label)

        self.move_to((play[0] + 2, play[1]))
        wait_until(lambda: self.session.cursor_image() == arrow, "the arrow back after a real move")
        self.right_click()
        wait_until(lambda: self.session.cursor_image() == label, "the label on the next right-click")

    def labels_at(self, points):
        """The label a right-click shows at each point."""
        self.use_images([4])
        self.start_player()
        self.session.focus(self.window)
        looks = []
        for point in points:
            self.move_to(point)
            arrow = wait_until(lambda: self.session.cursor_image(), "the pointer over the window")
            self.right_click()
            looks.append(wait_until(lambda: (lambda c: c if c != arrow else None)(self.session.cursor_image()),
                                    f"a label at {point}"))
            self.move_to((2, 2))
        return looks

    def test_balance_is_named_over_all_three_parts(self):
        looks = self.labels_at(((278, 130), (294, 130), (311, 136)))  # L, centre and the low R third
        self.assertEqual(looks[0], looks[1])
        self.assertEqual(looks[1], looks[2])

    def test_volume_is_named_down_to_the_foot_of_its_minus_part(self):
        looks = self.labels_at(((278, 80), (278, 110)))  # +, and the lowest part of -
        self.assertEqual(looks[0], looks[1])


if __name__ == "__main__":
    unittest.main()
