# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop's media controls on the player: a private session bus per case, Debian's
playerctl (and dbus-send) as the client, and the panel's caption and LCD as the witness that
each control did what its button does."""

import os
import socket
import subprocess
import threading
import unittest

from disc_images import make_toc_image
from panel import DEFAULT_TIMEOUT_S, PanelTest
from player import wait_for_exit
from session_bus import SessionBus
from xsession import wait_until

PLAYER_INTERFACE = "org.mpris.MediaPlayer2.Player"
ROOT_INTERFACE = "org.mpris.MediaPlayer2"
TRACK_S = 20  # long enough to seek about in
MICROSECONDS = 1_000_000

# A disc whose sheet names itself and its tracks; the second track has a performer of its own.
DISC_TITLE, DISC_PERFORMER = "Tones for Tests", "Ann Example"
TRACK_TEXTS = [("First Light", None), ("Second Wind", "Bo Guest")]


def add_titles(cue):
    """Writes the disc's and the tracks' TITLE and PERFORMER into a sheet made by make_image."""
    with open(cue, encoding="utf-8") as f:
        lines = f.read().splitlines()
    out = [f'PERFORMER "{DISC_PERFORMER}"', f'TITLE "{DISC_TITLE}"']
    track = 0
    for line in lines:
        out.append(line)
        if line.strip().startswith("TRACK "):
            title, performer = TRACK_TEXTS[track]
            out.append(f'    TITLE "{title}"')
            if performer:
                out.append(f'    PERFORMER "{performer}"')
            track += 1
    with open(cue, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


class MediaControlsTest(PanelTest):
    def setUp(self):
        super().setUp()
        self.bus = SessionBus()
        self.addCleanup(self.bus.close)
        self.home.bus_address = self.bus.address

    def start_on_bus(self, tracks=(TRACK_S, TRACK_S, TRACK_S)):
        self.use_images(list(tracks))
        self.start_player()
        self.bus.wait_for_player()

    def ctl(self, *args):
        return self.bus.playerctl(*args)

    def wait_ctl(self, expected, *args):
        wait_until(lambda: self.ctl(*args) == expected, f"playerctl {' '.join(args)} to read {expected}")

    def metadata(self, key):
        result = self.bus.playerctl("metadata", key, check=False)
        return result.stdout.strip() if result.returncode == 0 else None

    def test_status_play_pause_play_pause_and_stop_act_as_the_buttons(self):
        self.start_on_bus()
        self.assertEqual(self.ctl("status"), "Stopped")
        self.ctl("play")
        self.wait_playing(1, 1, past_s=2)
        self.assertEqual(self.ctl("status"), "Playing")
        self.ctl("play")  # already playing: goes on
        self.settle()
        self.assertEqual(self.ctl("status"), "Playing")

        self.ctl("pause")
        self.wait_ctl("Paused", "status")
        held = self.status().seconds
        self.settle(ticks=6)
        self.assertEqual(self.status().seconds, held, "the LCD stands still while paused")
        self.ctl("pause")  # already paused: stays
        self.settle()
        self.assertEqual(self.ctl("status"), "Paused")

        self.ctl("play-pause")
        self.wait_playing(1, 1, past_s=held + 1)
        self.ctl("play-pause")
        self.wait_ctl("Paused", "status")

        self.ctl("stop")
        self.wait_ctl("Stopped", "status")
        self.wait_status(lambda s: s.valid and (s.track, s.seconds) == (1, 0), "the start of the disc")
        self.close_player()

    def test_next_and_previous_move_through_the_list_as_track_up_and_down(self):
        self.start_on_bus()
        self.ctl("next")  # while stopped the next entry is only selected
        self.wait_status(lambda s: s.valid and s.track == 2, "track 2 selected")
        self.assertEqual(self.ctl("status"), "Stopped")
        self.ctl("previous")
        self.wait_status(lambda s: s.valid and s.track == 1, "track 1 selected")
        self.ctl("play")
        self.wait_playing(1, 1)
        self.ctl("next")
        self.wait_playing(1, 2)
        self.wait_until_metadata("xesam:trackNumber", "2")
        self.assertEqual(self.ctl("status"), "Playing")
        self.close_player()

    def wait_until_metadata(self, key, value):
        wait_until(lambda: self.metadata(key) == value, f"{key} to read {value}")

    def watch_seeked(self):
        """A dbus-monitor that records the Seeked signals the player sends from now on."""
        monitor = subprocess.Popen(
            ["dbus-monitor", "--session", f"type='signal',interface='{PLAYER_INTERFACE}',member='Seeked'"],
            env=self.bus.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(monitor.wait)
        self.addCleanup(monitor.terminate)
        return monitor

    @staticmethod
    def seeked_positions(monitor):
        """Ends the monitor and gives the lines of the positions the Seeked signals carried."""
        monitor.terminate()
        return [line for line in monitor.communicate()[0].splitlines() if "int64" in line]

    def test_position_set_and_seek_move_in_the_track_and_are_announced(self):
        self.start_on_bus()
        monitor = self.watch_seeked()
        self.ctl("play")
        self.wait_playing(1, 1)

        self.ctl("position", "12")
        self.wait_status(lambda s: s.valid and s.track == 1 and 12 <= s.seconds < 16, "the LCD at 0:12")
        self.assertGreaterEqual(float(self.ctl("position")), 12)
        self.ctl("position", "5-")
        self.wait_status(lambda s: s.valid and s.track == 1 and 7 <= s.seconds < 12, "the LCD 5 s back")
        self.ctl("position", f"{TRACK_S}+")  # past the end: on to the next track
        self.wait_playing(1, 2)
        self.assertEqual(self.ctl("status"), "Playing")

        self.press("FF")  # a search held on the panel is announced as well
        self.settle(ticks=2)
        self.release()
        seeked = self.seeked_positions(monitor)
        self.assertGreaterEqual(len(seeked), 3, seeked)
        self.assertEqual(seeked[0].split()[-1], str(12 * MICROSECONDS))
        self.close_player()

    def test_the_disc_playing_on_into_the_next_track_is_a_new_track_at_its_start_not_a_seek(self):
        self.start_on_bus(tracks=(3, TRACK_S))
        monitor = self.watch_seeked()
        self.ctl("play")
        self.wait_until_metadata("xesam:trackNumber", "2")
        self.assertLess(float(self.ctl("position")), 1.0, "the new track is told as it starts")
        self.assertEqual(self.ctl("status"), "Playing")
        seeked = self.seeked_positions(monitor)
        self.assertEqual(seeked, [], "a track that follows the one before is no seek")
        self.close_player()

    def test_volume_reads_and_sets_the_cd_volume(self):
        self.start_on_bus()
        self.assertAlmostEqual(float(self.ctl("volume")), 1.0, places=2)  # full when never set
        before = self.picture().rgb
        self.ctl("volume", "0.5")
        wait_until(lambda: abs(float(self.ctl("volume")) - 0.5) <= 1 / 255, "the volume at a half")
        self.wait_picture(lambda p: p.rgb != before, "the volume meter to fall")
        self.close_player()
        # Level 128 of 255 on both channels, as the CD volume keeps it between runs.
        self.assertEqual(self.home.value("SYSTEM.INI", "Audio", "CdVolume"), "0x80FF80FF")

    def test_a_muted_player_refuses_a_new_volume_with_a_message(self):
        self.start_on_bus()
        self.click("MUTE")
        wait_until(lambda: float(self.ctl("volume")) == 0.0, "the volume to read 0 while muted")
        result = self.bus.playerctl("volume", "0.7", check=False)
        self.assertIn("muted", result.stderr)
        self.assertEqual(float(self.ctl("volume")), 0.0)
        self.close_player()

    def test_loop_and_shuffle_light_the_repeat_and_shuffle_lamps(self):
        self.start_on_bus()
        self.assertEqual((self.ctl("loop"), self.ctl("shuffle")), ("None", "Off"))
        unlit_repeat, unlit_shuffle = self.lit("REPEAT"), self.lit("SHUFFLE")
        self.ctl("loop", "Playlist")
        self.wait_ctl("Playlist", "loop")
        self.wait_picture(lambda p: self.lit("REPEAT") != unlit_repeat, "the REPEAT DISC label")
        self.ctl("shuffle", "On")
        self.wait_ctl("On", "shuffle")
        self.assertNotEqual(self.lit("SHUFFLE"), unlit_shuffle)
        refused = self.bus.playerctl("loop", "Track", check=False)
        self.assertNotEqual(refused.returncode, 0)
        self.assertEqual(self.ctl("loop"), "Playlist")
        self.ctl("loop", "None")
        self.wait_ctl("None", "loop")
        self.ctl("shuffle", "Off")
        self.wait_ctl("Off", "shuffle")
        self.assertEqual((self.lit("REPEAT"), self.lit("SHUFFLE")), (unlit_repeat, unlit_shuffle))
        self.close_player()

    def test_metadata_of_a_disc_with_titles_names_tracks_disc_and_performers(self):
        self.use_images([TRACK_S, TRACK_S])
        add_titles(self.drives["D"])
        self.start_player()
        self.bus.wait_for_player()
        self.assertEqual(self.metadata("xesam:title"), TRACK_TEXTS[0][0])
        self.assertEqual(self.metadata("xesam:album"), DISC_TITLE)
        self.assertEqual(self.metadata("xesam:artist"), DISC_PERFORMER)
        self.assertEqual(self.metadata("xesam:trackNumber"), "1")
        self.assertEqual(self.metadata("mpris:length"), str(TRACK_S * MICROSECONDS))
        first_id = self.metadata("mpris:trackid")
        self.ctl("next")
        self.wait_until_metadata("xesam:title", TRACK_TEXTS[1][0])
        self.assertEqual(self.metadata("xesam:artist"), TRACK_TEXTS[1][1])
        self.assertNotEqual(self.metadata("mpris:trackid"), first_id)
        self.close_player()

    def test_a_title_typed_in_the_windows_code_page_keeps_the_controls_answering(self):
        self.use_images([TRACK_S, TRACK_S])
        with open(self.home.path("TARVIK.INI"), "ab") as f:  # two tracks of 20 s: key 02:00:40
            f.write("[02:00:40]\ntitle=Café – Señor €uro\n".encode("cp1252"))
        self.start_player()
        self.bus.wait_for_player()
        self.assertEqual(self.metadata("xesam:album"), "Café – Señor €uro")
        self.ctl("play")
        self.wait_ctl("Playing", "status")
        self.ctl("next")
        self.wait_until_metadata("xesam:trackNumber", "2")
        self.assertEqual(self.metadata("xesam:album"), "Café – Señor €uro")
        self.close_player()

    def test_the_titles_are_read_afresh_with_a_disc_put_in_again(self):
        toc, _ = make_toc_image(self.home.windows_dir, "disc1", 1, [TRACK_S, TRACK_S], titles=["One", "Two"])
        self.drives = {"D": toc}
        self.write_system_ini()
        self.start_player()
        self.bus.wait_for_player()
        self.wait_until_metadata("xesam:title", "One")
        make_toc_image(self.home.windows_dir, "disc1", 1, [TRACK_S, TRACK_S], titles=["Uno", "Dos"])
        self.click("EJECT")
        self.wait_status(lambda s: not s.valid, "the door to open")
        self.click("EJECT")
        self.wait_until_metadata("xesam:title", "Uno")
        self.close_player()

    def test_metadata_of_a_disc_without_titles_numbers_its_tracks(self):
        self.start_on_bus(tracks=(TRACK_S, 7))
        self.assertEqual(self.metadata("xesam:title"), "Track 1")
        self.assertIsNone(self.metadata("xesam:album"))
        self.assertIsNone(self.metadata("xesam:artist"))
        self.ctl("next")
        self.wait_until_metadata("xesam:title", "Track 2")
        self.assertEqual(self.metadata("mpris:length"), str(7 * MICROSECONDS))
        self.close_player()

    def test_a_watching_client_sees_the_changes_and_the_player_ending(self):
        self.start_on_bus()
        watcher = self.bus.follow("status")
        self.addCleanup(watcher.close)
        watcher.wait_for_line("Stopped", "the watcher to see Stopped")
        self.click("PLAY")  # a click on the panel reaches the client as well
        watcher.wait_for_line("Playing", "the watcher to see Playing")
        self.click("PLAY")
        watcher.wait_for_line("Paused", "the watcher to see Paused")
        self.close_player()
        # The player went away: playerctl prints an empty status and keeps watching.
        watcher.wait_for_line("", "the watcher to see the player go")
        self.assertTrue(watcher.running())
        self.assertNotIn("tarvik", self.bus.players())

    def test_identity_and_quit_as_power(self):
        self.start_on_bus()
        self.assertIn('"TARVIK"', self.bus.get(ROOT_INTERFACE, "Identity"))
        self.assertIn('"tarvik"', self.bus.get(ROOT_INTERFACE, "DesktopEntry"))
        self.assertIn("true", self.bus.get(ROOT_INTERFACE, "CanQuit"))
        self.assertIn("false", self.bus.get(ROOT_INTERFACE, "HasTrackList"))
        with self.assertRaises(AssertionError):
            self.bus.call(PLAYER_INTERFACE, "OpenUri", "string:file:///tmp/x.wav")
        self.bus.call(ROOT_INTERFACE, "Quit")
        self.assertEqual(wait_for_exit(self.process, DEFAULT_TIMEOUT_S), 0)
        self.assertEqual(self.home.value("SYSTEM.INI", "mci", "cdaudio"), "mcicda.drv")


class WithoutBusTest(PanelTest):
    def test_a_session_bus_that_is_gone_leaves_the_player_as_before(self):
        self.home.bus_address = "unix:path=" + os.path.join(self.home.runtime_dir, "no-such-bus")
        self.use_images([4, 4])
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        self.close_player()

    def silent_bus(self):
        """A socket that takes every connection and never says a word, as a hung bus does."""
        path = os.path.join(self.home.runtime_dir, "silent-bus")
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(path)
        server.listen(8)
        taken = []

        def accept():
            while True:
                try:
                    taken.append(server.accept()[0])
                except OSError:
                    return
        threading.Thread(target=accept, daemon=True).start()

        def close():
            server.shutdown(socket.SHUT_RDWR)
            server.close()
            for connection in taken:
                connection.close()
        self.addCleanup(close)
        return "unix:path=" + path

    def test_a_session_bus_that_never_answers_holds_up_neither_the_player_nor_a_second_start(self):
        self.home.bus_address = self.silent_bus()
        self.use_images([20])
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 1)
        second = self.home.start(self.session)
        self.addCleanup(second.stdout.close)
        self.assertEqual(wait_for_exit(second, DEFAULT_TIMEOUT_S), 0)
        self.close_player()


if __name__ == "__main__":
    unittest.main()
