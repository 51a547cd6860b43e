#!/usr/bin/python3
"""Cuts the CJK font collection down to the characters the game's texts use.

The browser build downloads every resource before the game starts, and the full collection is
19 MB. This keeps the two faces the game draws with (Korean as the default, Japanese for
Japanese texts), under their own family names, with only the glyphs of the built texts plus
printable ASCII and common punctuation, so the game finds them exactly as it finds the full
collection.

    subset_font.py FULL.ttc RESOURCE_DIR OUT.ttc [SOURCE_DIR ...]

Characters written into the game's code (a heart for the lives, say) are taken from the C++
files below each SOURCE_DIR.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FACES = ("Noto Sans CJK KR", "Noto Sans CJK JP")
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u00b7\u2026\u2013\u2014\u2018\u2019\u201c\u201d\u00d7\ufffd\u25a1"


def used_characters(resources: pathlib.Path, sources: list) -> str:
    chars = set(ALWAYS)
    for path in sorted(resources.joinpath("JsonFiles").rglob("*.json")):
        chars |= set(path.read_text(encoding="utf-8"))
    for folder in sources:
        for path in sorted(p for p in folder.rglob("*") if p.suffix in (".cpp", ".h")):
            chars |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F}
    return "".join(sorted(c for c in chars if c.isprintable()))


def face_numbers(collection_path: pathlib.Path) -> list:
    collection = TTCollection(str(collection_path), lazy=True)
    names = [font["name"].getDebugName(1) for font in collection.fonts]
    missing = [face for face in FACES if face not in names]
    if missing:
        sys.exit(f"{collection_path}: no face named {', '.join(missing)}")
    return [names.index(face) for face in FACES]


def main() -> None:
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    full, resources, out, *sources = (pathlib.Path(a) for a in sys.argv[1:])
    text = used_characters(resources, sources)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    result = TTCollection()
    for number in face_numbers(full):
        font = TTFont(str(full), fontNumber=number)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        result.fonts.append(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    result.save(str(out))
    print(f"{out}: {len(text)} characters, {out.stat().st_size // 1024} KiB")


if __name__ == "__main__":
    main()
