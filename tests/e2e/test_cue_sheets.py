# SPDX-License-Identifier: GPL-3.0-or-later
"""CD images as ripping tools write their CUE sheets, in the real player: a mixed-mode disc
plays its music from the first audio track, and its data track is passed over, as are two data
tracks a rip left out; Russian and Japanese rips compressed to WavPack play from their
Windows-1251 and CP932 sheets."""

import os
import subprocess
import unittest

from disc_images import make_image, make_mixed_mode_image, tone_of
from panel import PanelTest


class CueSheetTest(PanelTest):
    def test_a_mixed_mode_disc_plays_its_music_and_never_its_data_track(self):
        self.drives = {"D": make_mixed_mode_image(self.home.windows_dir, "mixed", 1, [2, 2])}
        self.write_system_ini()
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2, past_s=0)
        self.wait_status(lambda s: s.valid and s.track == 3 and s.seconds >= 1, "D1 T03 to play")
        self.wait_heard(3.9, "both songs to be heard")
        self.settle(ticks=10)
        heard = self.heard.tones()
        self.assertEqual([tone for tone, _ in heard], [tone_of(1, 2), tone_of(1, 3)])
        # Nothing but the two songs: no six seconds of the data track before them.
        self.assertLess(self.heard.seconds(), 4.5)

    def play_legacy_code_page_sheet_of_wavpack_files(self, code_page, name, title):
        # Exact Audio Copy writes its sheet in the system's code page; the rip was compressed
        # to WavPack afterwards, and the sheet still names the WAV.
        folder = self.home.windows_dir
        made = make_image(folder, "disc", 1, [2, 2])
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", os.path.join(folder, "disc.wav"),
                        "-c:a", "wavpack", os.path.join(folder, name + ".wv")], check=True)
        os.remove(os.path.join(folder, "disc.wav"))
        with open(made, encoding="utf-8") as f:
            sheet = f.read().replace('"disc.wav"', f'"{name}.wav"')
        cue = os.path.join(folder, title + ".cue")
        with open(cue, "wb") as f:
            f.write((f'TITLE "{title}"\r\n' + sheet.replace("\n", "\r\n")).encode(code_page))
        self.drives = {"D": cue}
        self.write_system_ini()
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2, past_s=1)
        self.screenshot(f"wavpack-{code_page}.png")
        self.wait_heard(3.5, "both songs to be heard")
        self.assertEqual([tone for tone, _ in self.heard.tones()][:2], [tone_of(1, 1), tone_of(1, 2)])

    def test_a_windows_1251_sheet_of_wavpack_files_plays_them(self):
        self.play_legacy_code_page_sheet_of_wavpack_files("cp1251", "Сторона А", "Трек")

    def test_a_cp932_sheet_of_wavpack_files_plays_them(self):
        # The second byte of 表 in CP932 is a backslash, which must not split the name.
        self.play_legacy_code_page_sheet_of_wavpack_files("cp932", "表の曲", "曲表")

    def test_two_data_tracks_left_out_before_the_music_are_passed_over(self):
        # Exact Audio Copy's sheet of a disc whose two data tracks it did not rip: their file
        # is not there, the second has only an INDEX 00, and a WAV per song follows.
        folder = self.home.windows_dir
        made = make_mixed_mode_image(folder, "mixed", 1, [2, 2])
        os.remove(os.path.join(folder, "mixed.bin"))
        with open(made, encoding="utf-8-sig", newline="") as f:
            mixed = f.read()
        songs = mixed[mixed.index('FILE "Audio') :].replace("TRACK 03", "TRACK 04").replace("TRACK 02", "TRACK 03")
        with open(made, "w", encoding="utf-8", newline="") as f:
            f.write('FILE "<Filename>.iso" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n'
                    "  TRACK 02 MODE2/2352\r\n    INDEX 00 07:04:02\r\n" + songs)
        self.drives = {"D": made}
        self.write_system_ini()
        self.start_player()
        self.click("PLAY")
        self.wait_status(lambda s: s.valid and s.track == 3 and s.seconds >= 1, "D1 T03 to play")
        self.wait_heard(3.9, "both songs to be heard")
        self.settle(ticks=10)
        self.assertEqual([tone for tone, _ in self.heard.tones()], [tone_of(1, 2), tone_of(1, 3)])

if __name__ == "__main__":
    unittest.main()
