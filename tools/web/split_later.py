#!/usr/bin/python3
"""Moves what the opening pages do not show out of the browser build's resources into packs
that the page downloads when the game first asks for them: each later chapter's pictures
(its cover, collage and full-size picture in one pack), each music track, and the long sound
effects (a stage solved or failed), which are fetched ahead once the first page has settled.

    split_later.py RESOURCES OUT_DIR [--first-chapters N]

Writes OUT_DIR/later-*.data and RESOURCES/Later.json, the list the game reads:
    {"packs": {"later-pictures-3.data": [["SmallBGImages/3.png", 0, 35518], ...], ...},
     "ahead": ["later-sound-3puzzle_success.data", ...]}
Prints the names of the packs written, one a line. Packs from an earlier run that are no
longer listed are removed.
"""
import argparse
import json
import pathlib
import re
import sys

PICTURE_FOLDERS = ["SmallBGImages", "ClearedBGImages", "DownloadBGImages"]
MUSIC_FOLDER = "Sounds/Bgm"
EFFECTS_FOLDER = "Sounds/Efx"
# Effects this long are not played on the opening pages; the short ones (a button's click) are.
LONG_EFFECT_BYTES = 64 * 1024
LIST_FILE = "Later.json"
PACK_NAME = re.compile(r"^later-[A-Za-z0-9_.-]+\.data$")


def later_groups(resources, first_chapters):
    """{pack name: [resource paths]} for the files that can come later, and the packs to
    fetch ahead."""
    groups, ahead = {}, []
    for folder in PICTURE_FOLDERS:
        for picture in sorted((resources / folder).glob("*.png")):
            if not picture.stem.isdigit() or int(picture.stem) < first_chapters:
                continue
            groups.setdefault(f"later-pictures-{int(picture.stem)}.data", []).append(f"{folder}/{picture.name}")
    for track in sorted((resources / MUSIC_FOLDER).glob("*.ogg")):
        name = f"later-music-{track.stem}.data"
        if PACK_NAME.match(name):
            groups[name] = [f"{MUSIC_FOLDER}/{track.name}"]
    for effect in sorted((resources / EFFECTS_FOLDER).glob("*.wav")):
        name = f"later-sound-{effect.stem}.data"
        if effect.stat().st_size >= LONG_EFFECT_BYTES and PACK_NAME.match(name):
            groups[name] = [f"{EFFECTS_FOLDER}/{effect.name}"]
            ahead.append(name)
    return groups, ahead


def write_packs(resources, out_dir, groups, ahead):
    listing = {}
    for pack, paths in sorted(groups.items()):
        entries, data = [], bytearray()
        for path in paths:
            content = (resources / path).read_bytes()
            entries.append([path, len(data), len(content)])
            data += content
        target = out_dir / pack
        if not target.is_file() or target.read_bytes() != data:
            part = target.with_name(target.name + ".part")
            part.write_bytes(data)
            part.replace(target)
        listing[pack] = entries
        for path in paths:
            (resources / path).unlink()
    for folder in [MUSIC_FOLDER, EFFECTS_FOLDER] + PICTURE_FOLDERS:
        if (resources / folder).is_dir() and not any((resources / folder).iterdir()):
            (resources / folder).rmdir()
    for stale in out_dir.glob("later-*.data"):
        if stale.name not in listing:
            stale.unlink()
    (resources / LIST_FILE).write_text(json.dumps({"packs": listing, "ahead": ahead}, indent=1) + "\n", encoding="utf-8")
    return sorted(listing)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("resources", type=pathlib.Path)
    parser.add_argument("out_dir", type=pathlib.Path)
    parser.add_argument("--first-chapters", type=int, default=1,
                        help="how many chapters' pictures stay in the first download")
    args = parser.parse_args()
    if not args.resources.is_dir():
        print(f"no resource folder at {args.resources}", file=sys.stderr)
        return 1
    groups, ahead = later_groups(args.resources, args.first_chapters)
    for pack in write_packs(args.resources, args.out_dir, groups, ahead):
        print(pack)
    return 0


if __name__ == "__main__":
    sys.exit(main())
