# SPDX-License-Identifier: GPL-3.0-or-later
"""One window per program: the class task bars group the window under, and a second start
that brings the running player to the front (through the session bus when there is one, else
through the window manager) and ends."""

import fcntl
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from disc_images import make_image
from panel import DEFAULT_TIMEOUT_S, PanelTest
from player import CAPTION, wait_for_exit
from session_bus import PLAYER, SessionBus
from test_player_window import PlayerTest
from xsession import wait_until

BUS_JOIN_WAIT_S = 3  # far longer than the player takes to join a bus it may use

DESKTOP_ENTRY = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "tarvik.desktop")


def startup_wm_class():
    with open(DESKTOP_ENTRY, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == "StartupWMClass":
                return value
    return None


def second_start(test):
    """Starts the program again: it must end at once, silently, leaving the one window."""
    second = test.home.start(test.session)
    test.assertEqual(wait_for_exit(second, DEFAULT_TIMEOUT_S), 0)
    output = second.stdout.read()
    second.stdout.close()
    test.assertEqual(output, "")  # silently
    test.assertEqual(test.session.windows_named(CAPTION, only_visible=False), [test.window])


def cover_with_another_window(test):
    other = subprocess.Popen(["xmessage", "-geometry", "400x300+50+50", "in front of the player"],
                             env=test.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(other.wait)
    test.addCleanup(other.kill)
    return test.session.window_named("xmessage")


class SingleInstanceTest(PanelTest):
    def active_window(self):
        value = self.session.run("xprop", "-root", "_NET_ACTIVE_WINDOW")
        return int(value.split()[-1], 16)

    def stacking(self):
        """The managed windows from the bottom of the stack to its top."""
        out = self.session.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w.strip(","), 16) for w in out.partition("#")[2].split()]

    def test_the_window_class_is_the_one_the_desktop_entry_names(self):
        self.use_images([4])
        self.start_player()
        wm_class = startup_wm_class()
        self.assertEqual(wm_class, "tarvik")
        self.assertEqual(self.session.property(self.window, "WM_CLASS"), f'"{wm_class}", "{wm_class}"')
        self.close_player()

    second_start = second_start

    def test_a_second_start_restores_the_minimised_player_through_the_bus(self):
        bus = SessionBus()
        self.addCleanup(bus.close)
        self.home.bus_address = bus.address
        self.use_images([60])  # long enough to be still playing after every step on a busy machine
        self.start_player()
        bus.wait_for_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        shown = self.picture().region(0, 0, 60, 60)
        self.click("ICON")
        wait_until(lambda: "_NET_WM_STATE_HIDDEN" in self.session.property(self.window, "_NET_WM_STATE"),
                   "the window to be minimised")

        self.second_start()
        wait_until(lambda: "_NET_WM_STATE_HIDDEN" not in self.session.property(self.window, "_NET_WM_STATE"),
                   "the window to come back")
        wait_until(lambda: self.active_window() == self.window, "the player to be the active window")
        self.wait_picture(lambda p: p.region(0, 0, 60, 60) == shown, "the panel to be painted again")
        # The first copy plays on undisturbed.
        playing = self.status().seconds
        self.wait_playing(1, 1, past_s=playing + 1)
        self.close_player()

    def test_an_image_named_on_the_command_line_goes_into_the_drive_and_plays(self):
        self.use_images([4])
        first = make_image(self.home.windows_dir, "first", 2, [4, 4])
        self.start_player(first, wait_for_disc=False)
        self.wait_drive("D", first)
        self.wait_playing(1, 1)
        self.heard_last(2, 1)
        # A second start hands its image to the running player, which plays that one.
        second_image = make_image(self.home.windows_dir, "second", 3, [4])
        second = self.home.start(self.session, os.path.relpath(second_image))
        self.assertEqual(wait_for_exit(second, DEFAULT_TIMEOUT_S), 0)
        second.stdout.close()
        self.wait_drive("D", second_image)
        self.wait_playing(1, 1)
        self.heard_last(3, 1)
        self.close_player()

    def test_without_a_bus_a_second_start_raises_the_player_above_other_windows(self):
        self.use_images([20])
        self.start_player()
        covering = cover_with_another_window(self)
        wait_until(lambda: self.stacking() and self.stacking()[-1] == covering, "the other window on top")

        self.second_start()
        wait_until(lambda: self.stacking()[-1] == self.window, "the player on top of the stack")
        wait_until(lambda: self.active_window() == self.window, "the player to be the active window")
        self.close_player()


class SharedFoldersTest(PlayerTest):
    """The lock where runtime folders are shared or differ."""

    def test_a_lock_held_in_a_runtime_folder_others_can_write_does_not_keep_it_from_starting(self):
        os.chmod(self.home.runtime_dir, 0o1777)  # as /tmp is, where another user put their lock
        theirs = os.open(os.path.join(self.home.runtime_dir, "tarvik-hPrevInstance.lock"), os.O_RDONLY | os.O_CREAT,
                         0o666)
        self.addCleanup(os.close, theirs)
        fcntl.flock(theirs, fcntl.LOCK_EX | fcntl.LOCK_NB)
        process, window = self.start_with_window()
        self.close_with_alt_f4(process, window)

    def test_the_bus_in_a_runtime_folder_others_can_write_is_not_joined(self):
        # Without an address of its own the player finds the session bus in its runtime folder.
        bus = SessionBus()
        self.addCleanup(bus.close)
        self.home.runtime_dir = os.path.dirname(bus.socket)
        process, window = self.start_with_window()
        bus.wait_for_player()
        self.close_with_alt_f4(process, window)
        # Shared, the folder's bus could be another user's, who could tell the player to quit.
        os.chmod(self.home.runtime_dir, 0o1777)
        process, window = self.start_with_window()
        time.sleep(BUS_JOIN_WAIT_S)
        self.assertNotIn(PLAYER, bus.players())
        self.close_with_alt_f4(process, window)

    def test_two_copies_with_their_own_runtime_folders_never_share_one_settings_folder(self):
        process, window = self.start_with_window()
        own_runtime = tempfile.mkdtemp(prefix="tarvik-run-")
        self.addCleanup(shutil.rmtree, own_runtime, ignore_errors=True)
        first_runtime, self.home.runtime_dir = self.home.runtime_dir, own_runtime
        second = self.start()
        self.assertEqual(wait_for_exit(second), 0)
        self.assertEqual(self.session.windows_named(CAPTION, only_visible=False), [window])
        self.home.runtime_dir = first_runtime
        self.close_with_alt_f4(process, window)


class MinimisedOrCoveredCases:
    """A player started minimised with "/play", and a second start without a session bus, under
    a window manager of the desktop conventions (openbox) and under one of the older rules only
    (twm), which knows no _NET_ properties."""

    def iconic(self):
        return "Iconic" in self.session.run("xprop", "-id", str(self.window), "WM_STATE", check=False)

    def painted(self):
        try:
            rgb = self.picture().rgb
        except AssertionError:  # not on the screen yet
            return False
        return sum(1 for byte in rgb if byte) > len(rgb) // 2

    def top_level(self, window):
        """The window or the frame around it that is a child of the root window."""
        while True:
            tree = self.session.run("xwininfo", "-id", str(window), "-tree")
            parent = tree.split("Parent window id:")[1].splitlines()[0]
            if "(the root window)" in parent:
                return window
            window = int(parent.split()[0], 16)

    def above(self, upper, lower):
        """True when the one window's frame is stacked above the other's."""
        listing = self.session.run("xwininfo", "-root", "-children")
        stack = [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", listing, re.MULTILINE)]
        return stack.index(self.top_level(upper)) < stack.index(self.top_level(lower))  # listed top down

    def start_minimised(self):
        self.use_images([20], [20])
        self.start_player("/play", "E:\\", wait_for_disc=False, minimised=True)
        self.wait_playing(2, 1)
        wait_until(self.iconic, "the window to start minimised")
        self.assertEqual(self.session.property(self.window, "WM_CLASS"), '"tarvik", "tarvik"')

    def test_restored_from_a_minimised_start_the_panel_is_painted_and_icon_minimises(self):
        self.start_minimised()
        self.session.xdotool("windowmap", str(self.window))
        wait_until(lambda: not self.iconic(), "the window to be restored")
        wait_until(self.painted, "the panel to be painted")
        self.click("ICON")
        wait_until(self.iconic, "ICON to minimise the window again")
        self.session.xdotool("windowmap", str(self.window))
        wait_until(lambda: not self.iconic(), "the window to be restored again")
        self.close_player()

    def test_a_second_start_restores_a_player_started_minimised(self):
        self.start_minimised()
        self.second_start()
        wait_until(lambda: not self.iconic(), "the window to be restored")
        wait_until(self.painted, "the panel to be painted")
        self.close_player()

    def test_a_second_start_raises_a_covered_player(self):
        self.use_images([20])
        self.start_player()
        covering = cover_with_another_window(self)
        wait_until(lambda: self.above(covering, self.window), "the other window on top")
        self.second_start()
        wait_until(lambda: self.above(self.window, covering), "the player on top")
        self.close_player()

    second_start = second_start


class ConventionsManagerTest(MinimisedOrCoveredCases, PanelTest):
    pass


class OldWindowManagerTest(MinimisedOrCoveredCases, PanelTest):
    window_manager = "twm"


if __name__ == "__main__":
    unittest.main()
