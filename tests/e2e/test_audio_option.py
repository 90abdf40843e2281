# SPDX-License-Identifier: GPL-3.0-or-later
""""/audio" in the real window: what the CD-audio device offers is shown once, in one box,
though the panel is painted and ticks behind it."""

import time
import unittest

from panel import PanelTest
from player import MESSAGE_BOX_CAPTION
from xsession import wait_until

WATCH_S = 3  # long enough for a dozen ticks and paints behind the box


class AudioOptionTest(PanelTest):
    def test_the_capability_box_comes_once(self):
        self.use_images([1.5])
        self.start_player("/audio", wait_for_disc=False)
        seen = set()
        deadline = time.monotonic() + WATCH_S
        wait_until(lambda: self.session.windows_named(MESSAGE_BOX_CAPTION), "the capability box")
        while time.monotonic() < deadline:
            for box in self.session.windows_named(MESSAGE_BOX_CAPTION):
                if box not in seen:
                    seen.add(box)
                    self.session.focus(box)
                    self.session.key("Return")
            time.sleep(0.1)
        self.assertEqual(len(seen), 1, "the capability box came more than once")
        self.wait_status(lambda s: s.valid, "the disc to be read")
        self.close_player()


if __name__ == "__main__":
    unittest.main()
