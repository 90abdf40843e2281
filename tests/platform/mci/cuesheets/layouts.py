#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes layouts.txt: for each sheet of this folder, the files the test makes (and their
# lengths in frames of 1/75 s) and the disc the sheet then describes, worked out from the
# sheet by the rules of a pressed disc, not by the player:
#   - the first track's INDEX 01 lies at 00:02:00 after the lead-in, plus any PREGAP;
#   - a track starts at its INDEX 01; the files lie one after the other in sheet order; a
#     PREGAP is silence before its track, a POSTGAP silence after it;
#   - a track ends where the next starts (an INDEX 00 gap belongs to the track before);
#   - a data track whose data the rip left out is as long as its file still shows (up to the
#     next track's INDEX 00 in it), else one frame.
# The breakpoints of single-file sheets come from cuebreakpoints (cuetools), which must agree.
import os, re, subprocess, sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEAD_IN = 150

def frames(msf):
    m, s, f = (int(x) for x in re.split('[:.]', msf))
    return (m * 60 + s) * 75 + f

def msf(n):
    return '%02d:%02d:%02d' % (n // 4500, n // 75 % 60, n % 75)

# Per sheet: the length of each file it names (frames), the title the disc shows, the data
# tracks, and the track whose first second the test plays (all of it when shorter).
# Sheets played a second time with their sound files compressed after the rip, each file
# beside the WAV it names with the codec's extension (FFmpeg's name for the codec).
ENCODED = {'whipper-kings-separate.cue': 'wavpack', 'cyanrip-derived-wavpack.cue': 'wavpack'}

SIZES = {
    'single': lambda last: last + 20 * 75,  # the last track of a one-file rip: 20 s
}

# Sheets a ripping tool wrote in the Windows code page of its system, read here with Python's
# own codecs (not the iconv the player uses).
CODE_PAGES = {'whipper-kings-separate.cp1251.cue': 'cp1251', 'whipper-kings-separate.cp932.cue': 'cp932'}

def parse(path):
    text = open(path, 'rb').read().decode(CODE_PAGES.get(os.path.basename(path), 'utf-8')).replace('\r\n', '\n')
    tracks, files, disc = [], [], {}
    for line in text.split('\n'):
        words = line.split()
        if not words: continue
        key = words[0].upper()
        if key == 'FILE':
            name = line[line.index('"') + 1:line.rindex('"')] if '"' in line else words[1]
            files.append(name)
        elif key == 'TRACK':
            # cyanrip repeats the TRACK line of a track whose INDEX 01 lies in the next file.
            if tracks and tracks[-1]['number'] == int(words[1]) and 1 not in tracks[-1]['index']:
                continue
            tracks.append({'number': int(words[1]), 'mode': words[2].upper(), 'file': len(files) - 1,
                           'index': {}, 'pregap': 0, 'postgap': 0})
        elif key == 'INDEX':
            tracks[-1]['index'][int(words[1])] = (len(files) - 1, frames(words[2]))
            if int(words[1]) == 1: tracks[-1]['file'] = len(files) - 1
        elif key in ('PREGAP', 'POSTGAP'):
            tracks[-1][key.lower()] = frames(words[1])
        elif key in ('TITLE', 'PERFORMER') and not tracks:
            disc[key] = line[line.index('"') + 1:line.rindex('"')]
    return tracks, files, disc

def layout(name, lengths):
    tracks, files, disc = parse(os.path.join(HERE, name))
    cursor, starts, data = LEAD_IN, [], []
    file_base = {}  # disc frame where each present file begins
    for i, t in enumerate(tracks):
        audio = t['mode'] in ('AUDIO', 'CDG')
        if not audio: data.append(t['number'])
        cursor += t['pregap']
        present = t['file'] >= 0 and files[t['file']] in lengths and 1 in t['index']
        if not present:
            start = t['index'].get(1, (t['file'], 0))[1]
            nxt = tracks[i + 1] if i + 1 < len(tracks) else None
            gap = nxt['index'].get(0) if nxt else None
            length = gap[1] - start if gap and gap[0] == t['file'] else 1
            starts.append(cursor)
            cursor += length
        else:
            f = t['file']
            if f not in file_base:
                file_base[f] = cursor
                cursor += lengths[files[f]]
            starts.append(file_base[f] + t['index'][1][1])
        cursor += t['postgap']
        # the next track may lie in the same file: then the cursor already holds its end
    lead_out = cursor
    title = disc.get('TITLE', '')
    if title and disc.get('PERFORMER'): title = disc['PERFORMER'] + ' - ' + title
    return tracks, starts, lead_out, data, title

def breakpoints(name):
    out = subprocess.run(['cuebreakpoints', os.path.join(HERE, name)], capture_output=True, text=True)
    return [frames(x) for x in out.stdout.split()] if out.returncode == 0 else None

def main():
    sheets = sorted(f for f in os.listdir(HERE) if f.endswith('.cue'))
    with open(os.path.join(HERE, 'layouts.txt'), 'w') as out:
        out.write('# Written by layouts.py; see README.md.\n')
        for name in sheets:
            tracks, files, _ = parse(os.path.join(HERE, name))
            lengths = {}
            # A file is as long as the furthest INDEX the sheet puts in it and then some: a
            # one-file rip's last track 20 s, a file per track a minute and more.
            for k, f in enumerate(files):
                if f.startswith('<') or f in lengths: continue  # a data file the rip left out
                furthest = max([p for t in tracks for (ff, p) in t['index'].values() if ff == k] + [0])
                lengths[f] = furthest + 20 * 75 if len(files) == 1 else max(furthest + 75, (60 + 3 * k) * 75 + k)
            trs, starts, lead_out, data, title = layout(name, lengths)
            bps = breakpoints(name)
            if len(files) == 1 and bps is not None:
                first = starts[0]
                assert [s - first + trs[0]['index'][1][1] for s in starts[1:]] == bps, name
            audio = [t for t in trs if t['mode'] == 'AUDIO']
            played = trs[len(trs) // 2] if trs[len(trs) // 2]['mode'] == 'AUDIO' else audio[0] if audio else None
            # A track shorter than a second is the one at risk of going unheard: it is played.
            ends = starts[1:] + [lead_out]
            short = [t for k, t in enumerate(trs) if t['mode'] == 'AUDIO' and ends[k] - starts[k] < 75]
            if short: played = short[0]
            for encoding in [None] + ([ENCODED[name]] if name in ENCODED else []):
                out.write('sheet %s\n' % name)
                if encoding: out.write('encode %s\n' % encoding)
                for f, n in lengths.items(): out.write('file %d %s\n' % (n, f))
                out.write('first %d\n' % trs[0]['number'])
                out.write('starts %s\n' % ' '.join(msf(s) for s in starts))
                out.write('leadout %s\n' % msf(lead_out))
                if data: out.write('data %s\n' % ' '.join(str(d) for d in data))
                if title: out.write('title %s\n' % title)
                if played:  # a disc of data tracks only has nothing to hear
                    idx = played['index'][1]
                    out.write('play %d %d %s\n' % (played['number'], idx[1], files[idx[0]]))
                out.write('end\n')

main()
