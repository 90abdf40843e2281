# SPDX-License-Identifier: GPL-3.0-or-later
"""Discs looked up on a web service of MusicBrainz's shape that runs on 127.0.0.1 (never the
internet): the titles and the cover in the media controls (a private session bus, playerctl)
and in the disc information dialog, what the player asked and how often, the answer kept for a
restart with the server gone, and a track title typed over the answer's while it comes.
lookup/SOURCES.md names where the answer comes from."""

import http.server
import os
import re
import struct
import subprocess
import threading
import unittest
import urllib.parse

from panel import PanelTest
from session_bus import SessionBus
from test_dialogs import DISC_INFO_DIALOG, Dialog
from xsession import wait_until

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lookup")
# The disc of the answer: MusicBrainz's id of its table of contents, its track offsets and its
# length in sectors, as the answer gives them (track 1 starts at 150, after the lead-in).
DISC_ID = "eaahwyzxcXBptB._2c18FcxknvY-"
OFFSETS = [150, 15873, 33285, 51508, 71598, 88903, 108208, 120250, 136628]
SECTORS = 149973
RELEASE = "47d6c59e-171a-43d2-b62c-4211cddf33d2"
ALBUM = "The Best of '80s Rock, Volume 4"
DISC_PATH = f"/ws/2/discid/{DISC_ID}?inc=artist-credits+recordings&fmt=json"
COVER_PATH = f"/release/{RELEASE}/front-250"
USER_AGENT = re.compile(r"tarvik/\d+\.\d+\.\d+ \( developers@tarvik\.org \)")
SECTOR_BYTES = 2352


def msf(frames):
    return f"{frames // 4500:02d}:{frames // 75 % 60:02d}:{frames % 75:02d}"


def make_disc(directory):
    """A CUE image of the answer's table of contents, its audio a sparse WAV of silence (an
    hour of sound that takes no room on the disk)."""
    data = (SECTORS - OFFSETS[0]) * SECTOR_BYTES
    wav = os.path.join(directory, "lookup.wav")
    with open(wav, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + data) + b"WAVEfmt " +
                struct.pack("<IHHIIHH", 16, 1, 2, 44100, 44100 * 4, 4, 16) + b"data" + struct.pack("<I", data))
        f.truncate(44 + data)
    lines = ['FILE "lookup.wav" WAVE']
    for number, offset in enumerate(OFFSETS, start=1):
        lines += [f"  TRACK {number:02d} AUDIO", f"    INDEX 01 {msf(offset - OFFSETS[0])}"]
    cue = os.path.join(directory, "lookup.cue")
    with open(cue, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return cue


def small_jpeg(path):
    subprocess.run(["convert", "-size", "16x16", "xc:#c03020", f"jpg:{path}"], check=True)
    with open(path, "rb") as f:
        return f.read()


class LookupServer:
    """The web service and the cover archive in one, on a free port of 127.0.0.1. hang: it
    takes each request and never answers. hold: it answers once answer_now is set."""

    def __init__(self, cover, hang=False, hold=False):
        self.requests = []
        self.released = threading.Event()
        self.answer_now = threading.Event()
        if not hold:
            self.answer_now.set()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.requests.append((self.path, self.headers.get("User-Agent", "")))
                if hang:
                    server.released.wait()
                    return
                server.answer_now.wait()
                path = urllib.parse.urlsplit(self.path).path
                if path == f"/ws/2/discid/{DISC_ID}":
                    with open(os.path.join(FIXTURES, f"discid-{DISC_ID}.json"), "rb") as f:
                        self.answer(200, "application/json", f.read())
                elif path == COVER_PATH:
                    self.answer(200, "image/jpeg", cover)
                else:
                    self.answer(404, "application/json", b'{"error": "Not Found"}')

            def answer(self, status, kind, body):
                self.send_response(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.released.set()
        self.answer_now.set()
        self.httpd.shutdown()
        self.httpd.server_close()


class DiscLookupTest(PanelTest):
    def setUp(self):
        super().setUp()
        self.bus = SessionBus()
        self.addCleanup(self.bus.close)
        self.home.bus_address = self.bus.address
        self.drives = {"D": make_disc(self.home.windows_dir)}
        self.write_system_ini()
        self.cover = small_jpeg(self.home.path("served.jpg"))

    def serve(self, **options):
        server = LookupServer(self.cover, **options)
        self.addCleanup(server.close)
        self.home.write("TARVIK.INI", f"[Lookup]\nServer={server.url}\nCoverArt={server.url}/\n")
        return server

    def metadata(self, key):
        result = self.bus.playerctl("metadata", key, check=False)
        return result.stdout.strip() if result.returncode == 0 else None

    def wait_metadata(self, key, value):
        wait_until(lambda: self.metadata(key) == value, f"{key} to read {value!r} (it reads {self.metadata(key)!r})")

    def track_list(self):
        """The track list as the disc information dialog shows it, its first row chosen."""
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        dialog.click("first track")
        shown = dialog.region("tracks")
        self.session.key("Escape")
        dialog.wait_closed()
        return shown

    def test_titles_and_cover_reach_the_media_controls_and_the_dialog_and_stay_without_the_server(self):
        server = self.serve()
        self.start_player()
        self.bus.wait_for_player()
        self.wait_metadata("xesam:album", ALBUM)
        self.assertEqual(self.metadata("xesam:title"), "Stay the Night")
        self.assertEqual(self.metadata("xesam:artist"), "Benjamin Orr")  # the track's own credit
        self.assertEqual(self.metadata("mpris:length"), str((OFFSETS[1] - OFFSETS[0]) // 75 * 1_000_000))
        cover = os.path.join(self.home.path("cache"), "tarvik", "covers", f"{RELEASE}.jpg")
        self.wait_metadata("mpris:artUrl", "file://" + cover)
        with open(cover, "rb") as f:
            self.assertEqual(f.read(), self.cover)

        self.bus.playerctl("next")
        self.wait_metadata("xesam:title", "In Circles")
        self.assertEqual(self.metadata("xesam:artist"), "Various Artists")  # the release's credit
        for track in ("3", "4"):
            self.bus.playerctl("next")
            self.wait_metadata("xesam:trackNumber", track)
        self.assertEqual(self.metadata("xesam:title"), "Track 4")  # the answer lists three tracks

        titled = self.track_list()
        self.assertEqual([path for path, _ in server.requests], [DISC_PATH, COVER_PATH])
        for _, agent in server.requests:
            self.assertRegex(agent, USER_AGENT)
        ini = self.home.read("TARVIK.INI")
        self.assertIn(f"lookupDisc={DISC_ID}", ini)
        self.assertIn("lookupTrack1=Stay the Night", ini)
        self.assertNotRegex(ini, r"(?m)^title=")  # the user's own title is never written for them

        server.close()
        self.restart_player()
        self.bus.wait_for_player()
        self.wait_metadata("xesam:album", ALBUM)
        self.assertEqual(self.metadata("xesam:title"), "Stay the Night")
        self.assertEqual(self.metadata("mpris:artUrl"), "file://" + cover)
        self.assertEqual(self.track_list(), titled)
        self.assertEqual(len(server.requests), 2)
        self.close_player()

        self.home.write("TARVIK.INI", "[Lookup]\nServer=\n")  # no stored answer, no lookup
        self.start_player()
        self.assertNotEqual(self.track_list(), titled)
        self.close_player()

    def test_a_server_that_never_answers_holds_nothing_up(self):
        server = self.serve(hang=True)
        self.start_player()
        self.bus.wait_for_player()
        wait_until(lambda: server.requests, "the player to ask the server")
        self.bus.playerctl("play")
        self.wait_playing(1, 1, past_s=1)
        self.assertEqual(self.metadata("xesam:title"), "Track 1")
        self.assertIsNone(self.metadata("xesam:album"))
        untitled = self.track_list()
        self.bus.playerctl("next")
        self.wait_playing(1, 2)
        self.assertEqual(len(server.requests), 1)  # the disc is asked about once
        self.close_player()  # ends at once, though the request is still open

        self.home.write("TARVIK.INI", "[Lookup]\nServer=\n")  # an empty value turns lookups off
        self.start_player()
        self.assertEqual(self.track_list(), untitled)
        self.assertEqual(len(server.requests), 1)
        self.close_player()


    def test_a_track_title_typed_while_the_answer_comes_wins_over_it_and_reaches_the_media_controls(self):
        server = self.serve(hold=True)
        self.start_player()
        self.bus.wait_for_player()
        wait_until(lambda: server.requests, "the player to ask the server")
        self.click("LCD", clicks=2)
        dialog = Dialog(self, DISC_INFO_DIALOG)
        untitled, asking = dialog.region("tracks"), dialog.region("lookup")
        dialog.type_into("track title", "Stay the Night (my mix)")  # the first track is chosen
        server.answer_now.set()
        # The open dialog shows the answer's titles and its line, and keeps what was typed.
        wait_until(lambda: dialog.region("lookup") != asking, "the dialog to show the lookup's answer")
        wait_until(lambda: dialog.region("tracks") != untitled, "the track list to show the answer's titles")
        self.session.xdotool("type", "--delay", "20", "!")
        dialog.click("save")
        dialog.wait_closed()
        ini = self.home.read("TARVIK.INI")
        self.assertRegex(ini, r"(?m)^trackTitle1=Stay the Night \(my mix\)!$")
        self.assertRegex(ini, r"(?m)^lookupTrack1=Stay the Night$")  # the answer is kept beside it
        self.wait_metadata("xesam:title", "Stay the Night (my mix)!")
        self.assertEqual(self.metadata("xesam:album"), ALBUM)

        server.close()
        self.restart_player()
        self.bus.wait_for_player()
        self.wait_metadata("xesam:title", "Stay the Night (my mix)!")
        self.assertEqual(self.metadata("xesam:artist"), "Benjamin Orr")  # the track's credit stays
        self.bus.playerctl("next")
        self.wait_metadata("xesam:title", "In Circles")
        self.assertEqual(len(server.requests), 1)
        self.close_player()


if __name__ == "__main__":
    unittest.main()
