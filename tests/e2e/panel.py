# SPDX-License-Identifier: GPL-3.0-or-later
"""The player's front panel as a test drives it: where its buttons are in panel pixels, a
player started on CD images or on the demo changer, clicks at panel coordinates, the caption's
status line, screenshots of the panel, and what was heard."""

import os
import re
import subprocess
import time
import unittest

from disc_images import Heard, make_image, tone_of
from player import CAPTION, PlayerHome, stop, wait_for_exit
from xsession import XSession, wait_until

# Panel points inside each button's press rectangle (its middle), in panel pixels.
BUTTONS = {
    "POWER": (33, 23), "EJECT": (280, 20), "ICON": (308, 20), "ABOUT": (312, 46),
    "TIME": (282, 56), "DISC_UP": (310, 81), "DISC_DOWN": (310, 96),
    "REW": (73, 96), "FF": (109, 96), "PLAY": (148, 97), "STOP": (181, 96),
    "TRACK_DOWN": (212, 96), "TRACK_UP": (248, 96),
    "REPEAT": (27, 56), "PROGRAM": (27, 81), "SHUFFLE": (27, 106), "ALLDISC": (27, 131),
    "MUTE": (114, 73), "VOLUME_UP": (278, 83), "VOLUME_DOWN": (278, 103), "LCD": (155, 31),
}
TRACK_BUTTON_X, TRACK_BUTTON_PITCH, TRACK_BUTTON_Y = 64, 21, 129
# Where each mode lamp's label lights up on the LCD: left, top, right, bottom.
MODE_LABELS = {"REPEAT": (80, 50, 130, 56), "SHUFFLE": (135, 50, 172, 56),
               "ALLDISC": (176, 50, 204, 56), "PROGRAM": (207, 50, 250, 56)}

STATUS = re.compile(r"TARVIK \[D(\d) T(\d\d) (\d\d):(\d\d)\]")
# A track of the test images is this long, so a test never waits long for one to end.
TRACK_S = 4
DEFAULT_TIMEOUT_S = 30  # what a busy two-core machine may need for the player to react


def digit_button(digit):
    """The panel point of the track button labelled digit (1 to 9, then 0)."""
    index = (digit - 1) % 10
    return TRACK_BUTTON_X + TRACK_BUTTON_PITCH * index, TRACK_BUTTON_Y


class Status:
    """The caption's status line: disc, track and the time in the track."""

    def __init__(self, text):
        match = STATUS.fullmatch(text)
        self.text = text
        self.valid = match is not None
        disc = re.match(r"TARVIK \[D(\d)", text)  # also on "Not Ready..." and "No Disc ?"
        self.disc = int(disc[1]) if disc else None
        if match:
            self.disc, self.track = int(match[1]), int(match[2])
            self.seconds = int(match[3]) * 60 + int(match[4])

    def __repr__(self):
        return self.text


class Picture:
    """A screenshot as RGB rows."""

    def __init__(self, png):
        ppm = subprocess.run(["convert", png, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        fields = ppm.split(maxsplit=4)  # P6, width, height, maximum, pixels
        self.width, self.height = int(fields[1]), int(fields[2])
        self.rgb = fields[4]

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def region(self, left, top, right, bottom):
        return [self.pixel(x, y) for y in range(top, bottom) for x in range(left, right)]


class PanelTest(unittest.TestCase):
    """One player on a display of its own with a window manager."""

    zoom = None  # SYSTEM.INI [Display] Zoom; the desktop's choice when None
    window_manager = True  # or "twm" (see XSession)
    screen = (1024, 768)  # the display's size

    def setUp(self):
        self.home = PlayerHome()
        self.addCleanup(self.home.remove)
        self.session = XSession(window_manager=self.window_manager, screen=self.screen)
        self.addCleanup(self.session.close)
        self.heard = Heard(self.home.path("heard.wav"))
        self.drives = None  # the demo changer
        self.process = None
        self.window = None

    # Setting up the changer.
    def use_images(self, *discs):
        """Drives D, E, ... holding images of the given track lengths (None: an empty drive)."""
        self.drives = {}
        for number, tracks in enumerate(discs, start=1):
            letter = chr(ord("D") + number - 1)
            self.drives[letter] = "" if tracks is None else make_image(
                self.home.windows_dir, f"disc{number}", number, tracks, as_wav=number % 2 == 1)
        self.write_system_ini()

    def write_system_ini(self):
        text = "[mci]\ncdaudio=mcicda.drv\n"
        if self.drives is not None:
            text += "[Drives]\n" + "".join(f"{k}={v}\n" for k, v in self.drives.items())
        text += f"[Audio]\nOutput={self.heard.path}\n"
        if self.zoom is not None:
            text += f"[Display]\nZoom={self.zoom}\n"
        self.home.write("SYSTEM.INI", text)

    def set_drive(self, letter, cue):
        """Puts another image into a drive, as a user does while its door is open."""
        self.drives[letter] = cue
        path = self.home.path("SYSTEM.INI")
        text = re.sub(rf"(?m)^{letter}=.*$", lambda _: f"{letter}={cue}", self.home.read("SYSTEM.INI"))
        with open(path + ".new", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".new", path)

    def wait_drive(self, letter, medium):
        """Waits until the player has written the medium on the drive's line of [Drives]."""
        wait_until(lambda: self.home.value("SYSTEM.INI", "Drives", letter) == medium,
                   f"{medium} on the line of drive {letter}", DEFAULT_TIMEOUT_S)

    def write_config(self, **values):
        self.home.write("TARVIK.INI", "[Config]\n" + "".join(f"{k}={v}\n" for k, v in values.items()))

    # Running the player.
    def start_player(self, *args, wait_for_disc=True, minimised=False):
        if not os.path.exists(self.home.path("SYSTEM.INI")) or "[Audio]" not in self.home.read("SYSTEM.INI"):
            self.write_system_ini()
        self.process = self.home.start(self.session, *args)
        self.addCleanup(stop, self.process)
        try:
            self.window = self.session.window_named(CAPTION, only_visible=not minimised)
        except AssertionError as missing:
            if self.process.poll() is None:
                raise
            raise AssertionError(f"the player ended ({self.process.returncode}) before its window showed: "
                                 f"{self.process.stdout.read()!r}") from missing
        if wait_for_disc:
            self.wait_status(lambda s: s.valid, "the first disc to be read")
        return self.process

    def close_player(self):
        """Alt+F4, as a user ends it; the player must end cleanly and put SYSTEM.INI back."""
        self.session.focus(self.window)
        self.session.key("alt+F4")
        self.assertEqual(wait_for_exit(self.process, DEFAULT_TIMEOUT_S), 0)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")
        self.assertIsNone(self.home.value("SYSTEM.INI", "mci", "cdaudio0"))

    def restart_player(self):
        self.close_player()
        self.start_player()

    # The caption.
    def caption(self):
        value = self.session.property(self.window, "WM_NAME")
        return value[1:-1] if value.startswith('"') else value

    def status(self):
        return Status(self.caption())

    def wait_status(self, condition, what, timeout=DEFAULT_TIMEOUT_S):
        last = []

        def check():
            status = self.status()
            last[:] = [status]
            return status if condition(status) else None
        try:
            return wait_until(check, what, timeout)
        except AssertionError:
            raise AssertionError(f"gave up waiting for {what}; the caption reads {last[0] if last else '?'}") from None

    def wait_playing(self, disc, track, past_s=1):
        """Waits until the status line shows the track playing at least past_s into it."""
        return self.wait_status(lambda s: s.valid and (s.disc, s.track) == (disc, track) and s.seconds >= past_s,
                                f"D{disc} T{track:02d} to play")

    def heard_last(self, disc, track):
        """Waits until the tone of the track is the last thing heard, for a little while."""
        tone = tone_of(disc, track)
        self.wait_status(lambda s: self.heard.tones()[-1:] and self.heard.tones()[-1][0] == tone
                         and self.heard.tones()[-1][1] >= 0.5, f"D{disc} T{track:02d} to be heard")

    def wait_heard(self, seconds, what="the sound output to grow"):
        return wait_until(lambda: self.heard.seconds() >= seconds, what, DEFAULT_TIMEOUT_S)

    # The mouse on the panel.
    def screen_point(self, point):
        zoom = self.zoom or 1
        return str(point[0] * zoom), str(point[1] * zoom)

    def click(self, point, clicks=1):
        if isinstance(point, str):
            point = BUTTONS[point]
        x, y = self.screen_point(point)
        self.session.xdotool("mousemove", "--window", str(self.window), x, y,
                             "click", "--repeat", str(clicks), "--delay", "80", "1")

    def press(self, name):
        x, y = self.screen_point(BUTTONS[name])
        self.session.xdotool("mousemove", "--window", str(self.window), x, y, "mousedown", "1")

    def release(self):
        self.session.xdotool("mouseup", "1")

    def type_digits(self, number):
        for digit in str(number):
            self.click(digit_button(int(digit)))

    # Pictures.
    def screenshot(self, name):
        path = self.home.path(name)
        self.session.screenshot(path, self.window)
        return path

    def picture(self):
        return Picture(self.screenshot("panel.png"))

    def lit(self, mode):
        """The mode's label region on the LCD, as it looks now."""
        zoom = self.zoom or 1
        left, top, right, bottom = (v * zoom for v in MODE_LABELS[mode])
        return self.picture().region(left, top, right, bottom)

    def wait_picture(self, condition, what):
        return wait_until(lambda: condition(self.picture()), what, DEFAULT_TIMEOUT_S)

    def settle(self, ticks=3, tick_s=0.2):
        """Lets a few of the player's timer ticks pass, for an effect that must not come."""
        time.sleep(ticks * tick_s)
