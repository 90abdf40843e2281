# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end tests of the player's window: the real executable on Xvfb, with and without a
window manager, driven with xdotool and the desktop's own close requests."""

import struct
import time
import unittest

from player import CAPTION, PANEL_SIZE, SYSTEM_INI_BEFORE, PlayerHome, stop, wait_for_exit
from xsession import XSession, wait_until

# A window that has reacted to nothing for this long has ignored the key.
SETTLE_S = 0.5


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    width, height = struct.unpack(">II", header[16:24])
    return width, height


class PlayerTest(unittest.TestCase):
    window_manager = True

    def setUp(self):
        self.home = PlayerHome()
        self.addCleanup(self.home.remove)
        # A test case may say for itself whether it runs with a window manager.
        method = getattr(self, self._testMethodName)
        self.window_manager = getattr(method, "window_manager", self.window_manager)
        self.session = XSession(window_manager=self.window_manager)
        self.addCleanup(self.session.close)

    def start(self, *args):
        process = self.home.start(self.session, *args)
        self.addCleanup(stop, process)
        return process

    def start_with_window(self):
        process = self.start()
        try:
            window = self.session.window_named(CAPTION)
        except AssertionError as missing:
            if process.poll() is None:
                raise
            raise AssertionError(f"the player ended ({process.returncode}) before its window showed: "
                                 f"{process.stdout.read()!r}") from missing
        return process, window

    def assert_ended_properly(self, process):
        self.assertEqual(wait_for_exit(process), 0)
        self.assertEqual(self.home.read("SYSTEM.INI"), SYSTEM_INI_BEFORE)
        self.assertEqual(self.home.value("TARVIK.INI", "Config", "AuxMode"), "CDIN")

    def close_with_alt_f4(self, process, window):
        self.session.focus(window)
        self.session.key("alt+F4")
        self.assert_ended_properly(process)


class WindowTest(PlayerTest):
    def test_opens_framed_with_the_panel_as_client_area_and_its_caption(self):
        process, window = self.start_with_window()
        _, _, width, height = self.session.geometry(window)
        self.assertEqual((width, height), PANEL_SIZE)
        self.assertRegex(self.session.property(window, "WM_NAME"), f'^"{CAPTION}"$')
        if self.window_manager:
            left, _, top, _ = (int(v) for v in self.session.property(window, "_NET_FRAME_EXTENTS").split(","))
            self.assertGreater(top, left, "a caption bar above the client area")
        shot = self.home.path("window.png")
        self.session.screenshot(shot, window)
        self.assertEqual(png_size(shot), PANEL_SIZE)
        self.close_with_alt_f4(process, window)

    def test_enter_and_escape_leave_it_open(self):
        process, window = self.start_with_window()
        self.session.focus(window)
        self.session.key("Return", "KP_Enter", "Escape", "x")
        time.sleep(SETTLE_S)
        self.assertIsNone(process.poll())
        self.assertEqual(self.session.windows_named(CAPTION), [window])
        self.close_with_alt_f4(process, window)


class WindowWithoutManagerTest(WindowTest):
    window_manager = False


def click_close_box(session, window):
    x, y, width, _ = session.geometry(window)
    _, right, top, _ = (int(v) for v in session.property(window, "_NET_FRAME_EXTENTS").split(","))
    # The close box is the last button at the right end of the caption bar.
    session.click(x + width + right - 10, y - top // 2)


def choose_close_in_window_menu(session, window):
    session.focus(window)
    before = session.visible_top_windows()
    session.key("alt+space")
    wait_until(lambda: session.visible_top_windows() - before, "the window menu")
    session.key("c")  # its Close


def ask_window_manager_to_close(session, window):
    session.send_client_message(window, "_NET_CLOSE_WINDOW", [0, 2], to_root=True)


def send_delete_window(session, window):
    session.send_client_message(window, "WM_PROTOCOLS", ["WM_DELETE_WINDOW", 0])


def press_alt_f4(session, window):
    session.focus(window)
    session.key("alt+F4")


def destroy_window(session, window):
    session.xdotool("windowclose", str(window))


# Every way the desktop closes a window: (name, with a window manager, what is done).
CLOSE_WAYS = [
    ("alt_f4_with_window_manager", True, press_alt_f4),
    ("alt_f4_without_window_manager", False, press_alt_f4),
    ("close_box", True, click_close_box),
    ("window_menu_close", True, choose_close_in_window_menu),
    ("close_request_through_window_manager", True, ask_window_manager_to_close),
    ("delete_window_message_without_window_manager", False, send_delete_window),
    ("window_destroyed_by_another_client", True, destroy_window),
]


class CloseTest(PlayerTest):
    def run_close(self, action):
        process, window = self.start_with_window()
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio0"), "mcicda.drv 0")
        action(self.session, window)
        self.assert_ended_properly(process)


def _close_test(with_manager, action):
    def test(self):
        self.run_close(action)
    test.window_manager = with_manager
    return test


for _name, _with_manager, _action in CLOSE_WAYS:
    setattr(CloseTest, f"test_{_name}_ends_the_player_properly", _close_test(_with_manager, _action))


class InstanceTest(PlayerTest):
    def test_second_start_ends_at_once_showing_nothing_while_the_first_runs_on(self):
        first, window = self.start_with_window()
        second = self.start()
        # The second start raises the first (the window manager may unmap and map its frame for
        # that), but never makes a window of its own, shown or not.
        while second.poll() is None:
            self.assertLessEqual(set(self.session.windows_named(CAPTION, only_visible=False)), {window})
        self.assertEqual(wait_for_exit(second), 0)
        self.assertEqual(second.stdout.read(), "")
        self.assertIsNone(first.poll())
        self.assertEqual(self.session.windows_named(CAPTION), [window])
        self.close_with_alt_f4(first, window)

        # Once the first has ended, a new start runs.
        third, window = self.start_with_window()
        self.close_with_alt_f4(third, window)

    def test_two_started_at_the_same_instant_never_both_run(self):
        rounds = 3
        for _ in range(rounds):
            pair = [self.start(), self.start()]
            loser = wait_until(lambda: next((p for p in pair if p.poll() is not None), None),
                               "one of the pair to give way")
            winner = pair[1] if loser is pair[0] else pair[0]
            self.assertEqual(loser.returncode, 0)
            window = self.session.window_named(CAPTION)
            time.sleep(SETTLE_S)
            self.assertEqual(self.session.windows_named(CAPTION), [window])
            self.close_with_alt_f4(winner, window)


if __name__ == "__main__":
    unittest.main()
