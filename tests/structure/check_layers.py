#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the rules that keep the player testable without a display or a drive:

- nothing under src/platform includes a header of the player's own folders, so the platform
  layer can be reused and tested alone;
- no player folder (every folder of src/ but platform) includes a toolkit or media library's
  header, so the player sees its window, drives and sound only through platform interfaces;
- src/device (the changer) includes nothing of the window, the engine or the panel (app/,
  engine/, panel/): they use the changer, never the other way round;
- only src/device sends commands to the CD-audio devices: no other player folder calls the
  media control interface's entry point or includes the changer's command shapes;
- src/fetch is the fetching helper, a program of its own that does the lookup's HTTP GET: only
  it includes libcurl (the player never loads it), it includes nothing of the player and of the
  platform only the request and reply it shares with the player, and nothing else includes it.

src/main.cpp is where the two meet, and may include anything. Exits 1 and names each broken
include when a rule is broken."""

import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
# Headers of the libraries the platform layer wraps: the toolkit, the drive, image, audio
# file, sound and mixer libraries, the session bus and the X server.
LIBRARY_HEADER = re.compile(
    r"^(FL/|cdio/|pulse/|alsa/|libcue|sndfile\.h|sndfile\.hh|wavpack/|libav[a-z]*/|iconv\.h|sdbus-c\+\+/|X11/|systemd/)")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
# What the changer may not include: the folders that use it.
ABOVE_THE_CHANGER = re.compile(r"^(app|engine|panel)/")
# The one entry point of the media control interface, and the changer's shapes of its commands.
DEVICE_COMMAND = re.compile(r"\bmciSendCommand\s*\(")
DEVICE_COMMAND_HEADER = "device/DeviceCommands.h"
# The fetching helper's folder, libcurl's headers, and what the helper may see of the platform.
HELPER = "fetch"
CURL_HEADER = re.compile(r"^curl/")
HELPER_SHARED_HEADER = "platform/lookup/FetchProtocol.h"


def includes(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def broken_includes(src):
    player_folders = sorted(p.name for p in src.iterdir() if p.is_dir() and p.name not in ("platform", HELPER))
    own_header = re.compile(r"^(%s)/" % "|".join(map(re.escape, player_folders)))
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or path == src / "main.cpp":
            continue
        folder = path.relative_to(src).parts[0]
        in_platform = folder == "platform"
        in_helper = folder == HELPER
        for number, header in includes(path):
            if in_platform and own_header.match(header):
                yield f"{path}:{number}: the platform layer includes the player's {header}"
            if in_helper and (own_header.match(header) or
                              (header.startswith("platform/") and header != HELPER_SHARED_HEADER)):
                yield f"{path}:{number}: the fetching helper includes {header}"
            if not in_helper and header.startswith(HELPER + "/"):
                yield f"{path}:{number}: only the fetching helper includes its own {header}"
            if not in_helper and CURL_HEADER.match(header):
                yield f"{path}:{number}: only the fetching helper includes libcurl's {header}"
            if not in_platform and not in_helper and LIBRARY_HEADER.match(header):
                yield f"{path}:{number}: a player folder includes the library header {header}"
            if folder == "device" and ABOVE_THE_CHANGER.match(header):
                yield f"{path}:{number}: the changer includes {header}, which uses it"
            if folder not in ("device", "platform") and header == DEVICE_COMMAND_HEADER:
                yield f"{path}:{number}: only the changer sends device commands, yet {header} is included"
        if folder not in ("device", "platform"):
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if DEVICE_COMMAND.search(line):
                    yield f"{path}:{number}: only the changer sends device commands (mciSendCommand)"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = list(broken_includes(src))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"The layers of {src} keep to their rules.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
