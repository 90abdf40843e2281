# SPDX-License-Identifier: GPL-3.0-or-later
"""A private D-Bus session bus for one end-to-end test, and the desktop's media-player client
(playerctl) and dbus-send on it, as a desktop's media controls talk to a player."""

import os
import queue
import shutil
import subprocess
import tempfile
import threading

from xsession import REACTION_TIMEOUT_S, require, wait_until

PLAYER = "tarvik"
BUS_NAME = "org.mpris.MediaPlayer2.tarvik"
OBJECT_PATH = "/org/mpris/MediaPlayer2"


class SessionBus:
    """dbus-daemon --session on a socket of its own."""

    def __init__(self):
        require("dbus-daemon", "playerctl", "dbus-send")
        self._dir = tempfile.mkdtemp(prefix="tarvik-bus-")
        self.socket = os.path.join(self._dir, "bus")
        self.address = f"unix:path={self.socket}"
        self._daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--address={self.address}"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(self.socket) or self._daemon.poll() is not None, "the session bus")
        if self._daemon.poll() is not None:
            raise AssertionError("dbus-daemon did not start")
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=self.address)

    def close(self):
        if self._daemon.poll() is None:
            self._daemon.terminate()
            self._daemon.wait()
        shutil.rmtree(self._dir, ignore_errors=True)

    def playerctl(self, *args, check=True):
        """playerctl's output for the player, without the line end."""
        result = subprocess.run(["playerctl", "--player", PLAYER, *args], env=self.env, capture_output=True,
                                text=True, timeout=REACTION_TIMEOUT_S)
        if check and result.returncode != 0:
            raise AssertionError(f"playerctl {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout.strip() if check else result

    def players(self):
        result = subprocess.run(["playerctl", "--list-all"], env=self.env, capture_output=True, text=True,
                                timeout=REACTION_TIMEOUT_S)
        return result.stdout.split()

    def wait_for_player(self):
        wait_until(lambda: PLAYER in self.players(), "the player on the session bus")

    def follow(self, *args):
        """playerctl --follow: a client that watches the player and prints each change."""
        return Watcher(["playerctl", "--player", PLAYER, "--follow", *args], self.env)

    def call(self, interface, method, *args):
        """dbus-send --print-reply; the reply's text."""
        result = subprocess.run(["dbus-send", "--session", "--print-reply", f"--dest={BUS_NAME}", OBJECT_PATH,
                                 f"{interface}.{method}", *args], env=self.env, capture_output=True, text=True,
                                timeout=REACTION_TIMEOUT_S)
        if result.returncode != 0:
            raise AssertionError(f"{method} failed: {result.stderr.strip()}")
        return result.stdout

    def get(self, interface, name):
        return self.call("org.freedesktop.DBus.Properties", "Get", f"string:{interface}", f"string:{name}")


class Watcher:
    """A client that keeps running and prints lines; they are read as they come."""

    def __init__(self, command, env):
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
        self._lines = queue.Queue()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.process.stdout:
            self._lines.put(line.rstrip("\n"))

    def wait_for_line(self, expected, what, timeout=REACTION_TIMEOUT_S):
        """Waits for a line that reads expected; the lines before it are passed over."""
        seen = []
        try:
            while True:
                line = self._lines.get(timeout=timeout)
                seen.append(line)
                if line == expected:
                    return
        except queue.Empty:
            raise AssertionError(f"gave up waiting for {what}; the client printed {seen!r}") from None

    def running(self):
        return self.process.poll() is None

    def close(self):
        if self.running():
            self.process.kill()
        self.process.wait()
        self._reader.join()
        self.process.stdout.close()
