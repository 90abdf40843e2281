# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting the real tarvik executable on a test display, each run with a Windows directory
and a runtime directory of its own, and reading what it leaves in its INI files."""

import os
import shutil
import subprocess
import tempfile

from xsession import REACTION_TIMEOUT_S

# The caption: "TARVIK" at first, then the status line the tick writes ("TARVIK [D1 T01 00:05]").
CAPTION = r"TARVIK( \[.*\])?"
PANEL_SIZE = (325, 146)
MESSAGE_BOX_CAPTION = "Tarvik Windows Application"  # the caption of every message box
SYSTEM_INI_BEFORE = "[mci]\ncdaudio=mcicda.drv\n"
# The tests never reach the internet: the player's lookups go through a proxy that refuses
# every connection (the discard port), except to the local servers a test runs itself.
REFUSING_PROXY = "http://127.0.0.1:9"
NO_INTERNET = {"http_proxy": REFUSING_PROXY, "https_proxy": REFUSING_PROXY, "HTTPS_PROXY": REFUSING_PROXY,
               "ALL_PROXY": REFUSING_PROXY, "no_proxy": "127.0.0.1,localhost", "NO_PROXY": "127.0.0.1,localhost"}


def executable():
    path = os.environ.get("TARVIK_EXECUTABLE", "")
    if not os.access(path, os.X_OK):
        raise AssertionError(f"TARVIK_EXECUTABLE does not name the built player: {path!r}")
    return path


class PlayerHome:
    """The Windows directory and the runtime directory that the runs of one test share."""

    def __init__(self):
        self.bus_address = None  # the session bus the player is to find; none by default
        self.windows_dir = tempfile.mkdtemp(prefix="tarvik-home-")
        self.runtime_dir = tempfile.mkdtemp(prefix="tarvik-run-")
        self.write("SYSTEM.INI", SYSTEM_INI_BEFORE)
        self.extra_env = {}  # what a test adds to the player's environment

    def remove(self):
        shutil.rmtree(self.windows_dir, ignore_errors=True)
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.windows_dir, name)

    def write(self, name, text):
        with open(self.path(name), "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return f.read()

    def value(self, name, section, key):
        """The value of key in [section] of the INI file, None when it is not there."""
        current = None
        for line in self.read(name).splitlines():
            line = line.strip()
            if line.startswith("[") and line.endswith("]"):
                current = line[1:-1]
            elif current == section and "=" in line:
                k, _, v = line.partition("=")
                if k == key:
                    return v
        return None

    def start(self, session, *args):
        env = dict(session.env, **NO_INTERNET, XDG_CACHE_HOME=self.path("cache"))
        env.update(self.extra_env, TARVIK_HOME=self.windows_dir, XDG_RUNTIME_DIR=self.runtime_dir)
        # Never the bus of whoever runs the tests: players of tests side by side would meet there.
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        return subprocess.Popen([executable(), *args], env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def wait_for_exit(process, timeout=REACTION_TIMEOUT_S):
    """The exit code; fails (and ends the process) when it runs on."""
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError("the player did not end") from None


def stop(process):
    if process.poll() is None:
        process.kill()
        process.wait()
    if process.stdout:
        process.stdout.close()
