# SPDX-License-Identifier: GPL-3.0-or-later
"""CD images as ripping tools write their CUE sheets, in the real player: a mixed-mode disc
plays its music from the first audio track, and its data track is passed over; a Russian rip
compressed to WavPack plays from its Windows-1251 sheet."""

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

    def test_a_windows_1251_sheet_of_wavpack_files_plays_them(self):
        # Exact Audio Copy on a Russian system writes its sheet in Windows-1251; the rip was
        # compressed to WavPack afterwards, and the sheet still names the WAV.
        folder = self.home.windows_dir
        made = make_image(folder, "disc", 1, [2, 2])
        name = "Сторона А"
        subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-y", "-i", os.path.join(folder, "disc.wav"),
                        "-c:a", "wavpack", os.path.join(folder, name + ".wv")], check=True)
        os.remove(os.path.join(folder, "disc.wav"))
        with open(made, encoding="utf-8") as f:
            sheet = f.read().replace('"disc.wav"', f'"{name}.wav"')
        cue = os.path.join(folder, "Трек.cue")
        with open(cue, "wb") as f:
            f.write(('TITLE "Трек"\r\n' + sheet.replace("\n", "\r\n")).encode("cp1251"))
        self.drives = {"D": cue}
        self.write_system_ini()
        self.start_player()
        self.click("PLAY")
        self.wait_playing(1, 2, past_s=1)
        self.screenshot("wavpack-1251.png")
        self.wait_heard(3.5, "both songs to be heard")
        self.assertEqual([tone for tone, _ in self.heard.tones()][:2], [tone_of(1, 1), tone_of(1, 2)])


if __name__ == "__main__":
    unittest.main()
