# SPDX-License-Identifier: GPL-3.0-or-later
"""What `cmake --install` puts under a prefix, and the installed player started the way the
desktop starts it: by the Exec line of its desktop entry; the desktop entry and the Debian
package as Debian's own checkers see them."""

import os
import re
import shlex
import subprocess
import shutil
import tempfile
import unittest

from player import CAPTION, PANEL_SIZE, PlayerHome, stop, wait_for_exit
from test_disc_lookup import DISC_PATH, LookupServer, make_disc
from xsession import XSession, wait_until

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
# The lookup's helper, which the player alone runs: out of the PATH.
FETCH_HELPER = "libexec/tarvik/tarvik-fetch"


def owning_package(path):
    """The Debian package that installed a file; with /lib merged into /usr, dpkg may know
    the file under either name."""
    for name in (path, path.removeprefix("/usr")):
        owner = subprocess.run(["dpkg", "-S", name], capture_output=True, text=True)
        if owner.returncode == 0:
            return owner.stdout.split(":")[0]
    raise AssertionError(f"no Debian package owns {path}")


class InstallTest(unittest.TestCase):
    def setUp(self):
        build = os.environ.get("TARVIK_BUILD_DIR", "")
        if not os.path.isdir(build):
            raise AssertionError(f"TARVIK_BUILD_DIR does not name the build folder: {build!r}")
        self.prefix = tempfile.mkdtemp(prefix="tarvik-prefix-")
        self.addCleanup(shutil.rmtree, self.prefix, True)
        subprocess.run(["cmake", "--install", build, "--prefix", self.prefix], check=True,
                       capture_output=True)

    def installed(self, path):
        return os.path.join(self.prefix, path)

    def test_puts_every_file_in_its_place_and_the_desktop_entry_starts_the_player(self):
        for program in ("bin/tarvik", FETCH_HELPER):
            self.assertTrue(os.access(self.installed(program), os.X_OK), program)
        for path in ["share/doc/tarvik/manual.html", "share/doc/tarvik/panel-legend.png",
                     "share/applications/tarvik.desktop",
                     "share/man/man1/tarvik.1.gz",
                     *(f"share/icons/hicolor/{n}x{n}/apps/tarvik.png" for n in ICON_SIZES)]:
            self.assertTrue(os.path.isfile(self.installed(path)), path)
        for picture in ("share/icons/hicolor/48x48/apps/tarvik.png", "share/doc/tarvik/panel-legend.png"):
            with open(self.installed(picture), "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", picture)

        # One install per test: installs side by side would share the build's install manifest.
        entry = {}
        with open(self.installed("share/applications/tarvik.desktop"), encoding="utf-8") as f:
            for line in f:
                key, sep, value = line.strip().partition("=")
                if sep:
                    entry[key] = value
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Icon"], "tarvik")
        session = XSession(window_manager=True)
        self.addCleanup(session.close)
        home = PlayerHome()
        self.addCleanup(home.remove)
        # A disc to look up on a server of our own: the installed player finds its installed
        # helper (nothing of the build lies beside it).
        server = LookupServer(cover=b"")
        self.addCleanup(server.close)
        home.write("SYSTEM.INI", f"[Drives]\nD={make_disc(home.windows_dir)}\n[Audio]\nOutput=null\n")
        home.write("TARVIK.INI", f"[Lookup]\nServer={server.url}\nCoverArt=\n")
        # The desktop finds the command on the PATH, where the prefix's bin now is.
        env = dict(session.env, TARVIK_HOME=home.windows_dir, XDG_RUNTIME_DIR=home.runtime_dir,
                   PATH=self.installed("bin") + os.pathsep + os.environ.get("PATH", ""))
        # A file manager offers it for CUE sheets and TOC images, and names the file for %f; a
        # launcher started without a file leaves %f out.
        self.assertIn("%f", shlex.split(entry["Exec"]))
        self.assertLessEqual({"application/x-cue", "application/x-cdrdao-toc"}, set(entry["MimeType"].split(";")))
        command = [word for word in shlex.split(entry["Exec"]) if word != "%f"]
        process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True)
        self.addCleanup(stop, process)
        window = session.window_named(CAPTION)
        self.assertEqual(session.geometry(window)[2:], PANEL_SIZE)
        # Task bars group the window under the entry by its class.
        wm_class = entry["StartupWMClass"]
        self.assertEqual(session.property(window, "WM_CLASS"), f'"{wm_class}", "{wm_class}"')
        wait_until(lambda: [path for path, _ in server.requests] == [DISC_PATH], "the installed player to look its disc up")
        wait_until(lambda: "lookupDisc=" in home.read("TARVIK.INI"), "the answer to be kept")
        session.focus(window)
        session.key("alt+F4")
        self.assertEqual(wait_for_exit(process), 0)

    def test_the_copyright_file_names_the_licence_of_every_library_the_player_links(self):
        with open(self.installed("share/doc/tarvik/copyright"), encoding="utf-8") as f:
            copyright_text = f.read()
        self.assertTrue(copyright_text.startswith("Format: https://www.debian.org/doc/"))
        self.assertIn("License: GPL-3.0-or-later", copyright_text)
        # The libraries the dynamic linker loads for the executable, and the Debian package of
        # each, found by the same tools dpkg-shlibdeps uses; each must be listed with its licence.
        for program in ("bin/tarvik", FETCH_HELPER):
            linked = subprocess.run(["ldd", self.installed(program)], check=True,
                                    capture_output=True, text=True).stdout
            needed = subprocess.run(["objdump", "-p", self.installed(program)], check=True,
                                    capture_output=True, text=True).stdout
            names = [line.split()[1] for line in needed.splitlines() if "NEEDED" in line]
            for name in names:
                path = next(line.split("=>")[1].split()[0] for line in linked.splitlines()
                            if line.strip().startswith(name + " "))
                package = owning_package(os.path.realpath(path))
                self.assertRegex(copyright_text, rf"(?m)^ (.*, )?{re.escape(package)}(, .*)?: \S",
                                 f"{program}: {name}")

    def test_the_player_links_no_http_library_and_its_helper_links_that_alone(self):
        def needed(program):
            dump = subprocess.run(["objdump", "-p", self.installed(program)], check=True,
                                  capture_output=True, text=True).stdout
            return {line.split()[1] for line in dump.splitlines() if "NEEDED" in line}
        self.assertEqual({name for name in needed("bin/tarvik") if "curl" in name}, set())
        self.assertIn("libcurl.so.4", needed(FETCH_HELPER))
        self.assertEqual({name for name in needed(FETCH_HELPER) if re.match(r"lib(fltk|X|pulse|asound|cdio)", name)},
                         set())

    def test_the_desktop_entry_passes_the_desktop_file_validator(self):
        checked = subprocess.run(["desktop-file-validate", self.installed("share/applications/tarvik.desktop")],
                                 capture_output=True, text=True)
        self.assertEqual((checked.returncode, checked.stdout + checked.stderr), (0, ""))


class PackageTest(unittest.TestCase):
    def test_lintian_finds_no_error_or_warning_in_the_package(self):
        build = os.environ["TARVIK_BUILD_DIR"]
        folder = tempfile.mkdtemp(prefix="tarvik-package-")
        self.addCleanup(shutil.rmtree, folder, True)
        # Into a folder of its own, so that nothing of it lands in the build folder.
        subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", folder],
                       check=True, capture_output=True, cwd=folder)
        packages = [name for name in os.listdir(folder) if name.endswith(".deb")]
        self.assertEqual(len(packages), 1, packages)
        package = os.path.join(folder, packages[0])
        contents = subprocess.run(["dpkg-deb", "--contents", package], check=True, capture_output=True,
                                  text=True).stdout
        self.assertRegex(contents, r"(?m)^-rwxr-xr-x .* \./usr/libexec/tarvik/tarvik-fetch$")
        # The helper's libcurl is found by dpkg-shlibdeps, as the player's libraries are.
        depends = subprocess.run(["dpkg-deb", "--field", package, "Depends"], check=True, capture_output=True,
                                 text=True).stdout
        self.assertRegex(depends, r"(^|, )libcurl4 ")
        checked = subprocess.run(["lintian", "--display-info", "--pedantic", package],
                                 capture_output=True, text=True)
        findings = [line for line in checked.stdout.splitlines() if re.match(r"[EWIP]: ", line)]
        self.assertEqual([line for line in findings if line[0] in "EW"], [], checked.stdout)
        # The hardening, the stripping, the changelog and the manual's registration are
        # reported below warnings; the package holds them too.
        self.assertEqual(findings, [], checked.stdout)


if __name__ == "__main__":
    unittest.main()
