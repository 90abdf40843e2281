#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the manual against what the build makes of it: every picture the manual names is made
beside it, and lies beside it in doc/ too, so that the manual as the repository holds it shows
it; the numbered picture there is the one the build draws; and the numbered badges of its
tables are those of the numbered picture of the panel, each number once.

Usage: check_manual.py MANUAL.html ARTGEN
Exits 1 and says what is wrong when the two have drifted apart."""

import html.parser
import pathlib
import re
import subprocess
import sys
import tempfile

# The pictures the build puts beside the manual: the numbered panel it draws from the artwork,
# and the screenshot of the running player it copies there.
BUILT_PICTURES = {"panel-legend.png", "screenshot.png"}
# The one the build draws; the repository keeps a copy beside the manual.
DRAWN_PICTURE = "panel-legend.png"


class ManualReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.pictures = []
        self.badges = []
        self._in_badge = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "img":
            self.pictures.append(attrs.get("src", ""))
        self._in_badge = tag == "span" and attrs.get("class") == "n"

    def handle_data(self, data):
        if self._in_badge:
            self.badges.append(data.strip())
            self._in_badge = False


def main(manual_path, artgen):
    reader = ManualReader()
    reader.feed(pathlib.Path(manual_path).read_text(encoding="utf-8"))
    problems = []
    folder = pathlib.Path(manual_path).parent
    for picture in reader.pictures:
        if picture not in BUILT_PICTURES:
            problems.append(f"the manual shows {picture!r}, which the build does not put beside it")
        if not (folder / picture).is_file():
            problems.append(f"the manual shows {picture!r}, which is not in {folder}")
    with tempfile.TemporaryDirectory() as scratch:
        drawn = pathlib.Path(scratch) / DRAWN_PICTURE
        subprocess.run([artgen, "legend", str(drawn)], check=True)
        kept = folder / DRAWN_PICTURE
        if kept.is_file() and kept.read_bytes() != drawn.read_bytes():
            problems.append(f"{kept} is not the picture the build draws: copy the build's {DRAWN_PICTURE} there")
    names = subprocess.run([artgen, "legend-names"], check=True, capture_output=True, text=True).stdout
    legend = [line.split(" ", 1)[0] for line in names.splitlines() if re.match(r"\d+ ", line)]
    if sorted(reader.badges, key=int) != legend:
        problems.append(f"the manual's numbers {sorted(reader.badges, key=int)} are not the picture's {legend}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
