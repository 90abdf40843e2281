# SPDX-License-Identifier: GPL-3.0-or-later
"""What the player answers on the terminal, without a window: --help, --version, and the hint
when there is no display to open the window on; and a player started without any terminal,
its standard descriptors closed."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

from player import CAPTION, PlayerHome, stop, wait_for_exit
from player import executable
from xsession import XSession

CMAKE_LISTS = os.path.join(os.path.dirname(__file__), "..", "..", "CMakeLists.txt")


def project_version():
    with open(CMAKE_LISTS, encoding="utf-8") as f:
        return re.search(r"project\(tarvik VERSION (\S+)", f.read())[1]


def run(command, **env):
    """The player started without a display (and without a bus), as from a bare terminal."""
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")}
    environment.update(env)
    home = tempfile.mkdtemp(prefix="tarvik-home-")
    try:
        environment.setdefault("TARVIK_HOME", home)
        return subprocess.run(command, env=environment, capture_output=True, text=True, timeout=20)
    finally:
        shutil.rmtree(home, ignore_errors=True)


class TerminalTest(unittest.TestCase):
    def test_version_and_help_print_and_end_without_a_window(self):
        for args, stdout in [(["--version"], f"tarvik {project_version()}\n"),
                             (["--help"], None), (["-h"], None)]:
            with self.subTest(args=args):
                result = run([executable(), *args])
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, "")
                if stdout:
                    self.assertEqual(result.stdout, stdout)
                else:
                    self.assertTrue(result.stdout.startswith(f"Usage: {executable()} [option]\n"))
                    for option in ("/play", "/intro", "/super", "/debug", "/audio", "--help", "--version"):
                        self.assertIn(option, result.stdout)

    def test_an_answer_that_cannot_be_written_ends_in_failure_and_says_why(self):
        for args in (["--version"], ["--help"]):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                result = subprocess.run([executable(), *args], stdout=full, stderr=subprocess.PIPE,
                                        text=True, timeout=20)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("cannot write to the standard output: No space left on device", result.stderr)

    def test_an_argument_it_does_not_take_is_refused_with_a_usage_error(self):
        for argument, said in [("--bogus", "unknown option '--bogus'"), ("/PLAY", "unknown option '/PLAY'"),
                               ("album.cue", "cannot open 'album.cue'")]:
            with self.subTest(argument=argument):
                result = run([executable(), argument])
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertIn(said, result.stderr)

    def test_without_a_display_the_hint_names_the_command_as_it_is_typed(self):
        on_path = tempfile.mkdtemp(prefix="tarvik-bin-")
        self.addCleanup(shutil.rmtree, on_path, True)
        os.symlink(os.path.abspath(executable()), os.path.join(on_path, "tarvik"))
        path = on_path + os.pathsep + os.environ.get("PATH", "")
        # Found on the PATH, the bare name is what to type, however it was started.
        for command, named in [([executable()], "tarvik"), (["tarvik"], "tarvik")]:
            with self.subTest(command=command):
                result = run(command, PATH=path)
                self.assertEqual(result.returncode, 1)
                self.assertIn("there is no display", result.stderr)
                self.assertIn(f"xvfb-run -a {named}\n", result.stderr)
        # Not on the PATH (a program of that name elsewhere would not be this one): the path.
        result = run([executable()], PATH="/usr/bin:/bin")
        self.assertIn(f"xvfb-run -a {executable()}\n", result.stderr)


def close_standard_descriptors():
    for fd in (0, 1, 2):
        os.close(fd)


class ClosedDescriptorsTest(unittest.TestCase):
    def test_started_with_0_1_and_2_closed_the_player_holds_them_on_dev_null_and_runs(self):
        session = XSession(window_manager=True)
        self.addCleanup(session.close)
        home = PlayerHome()
        self.addCleanup(home.remove)
        # The default sound output: on a machine without a sound card the sound library
        # writes its warnings to the standard error, which must not be the display's socket.
        env = dict(session.env, TARVIK_HOME=home.windows_dir, XDG_RUNTIME_DIR=home.runtime_dir)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        process = subprocess.Popen([executable()], env=env, stdin=None, stdout=None, stderr=None,
                                   preexec_fn=close_standard_descriptors)
        self.addCleanup(stop, process)
        window = session.window_named(CAPTION)
        for fd in (0, 1, 2):
            self.assertEqual(os.readlink(f"/proc/{process.pid}/fd/{fd}"), "/dev/null", fd)
        session.focus(window)
        session.key("alt+F4")
        self.assertEqual(wait_for_exit(process), 0)


if __name__ == "__main__":
    unittest.main()
