#!/usr/bin/python3
"""Cuts the colour emoji font down to the pictures the game can draw, for the browser's packed
data: every character past the Latin and Cyrillic ranges that our sources and texts hold,
with the joiner and the emoji variation selector, and the ligatures that combine them.

    emoji_subset.py FONT OUT SOURCE_DIR...
Needs Debian's python3-fonttools (run with /usr/bin/python3)."""
import pathlib
import sys

from fontTools import subset

font, out, *dirs = sys.argv[1:]
codepoints = {0x200D, 0xFE0F, 0x20E3}
for d in dirs:
    for path in pathlib.Path(d).rglob("*"):
        if path.suffix not in (".cpp", ".h", ".json") or not path.is_file():
            continue
        for ch in path.read_text(encoding="utf-8", errors="ignore"):
            if ord(ch) >= 0x2000:
                codepoints.add(ord(ch))
options = subset.Options()
options.layout_features = ["*"]
options.notdef_outline = True
options.drop_tables = []
f = subset.load_font(font, options)
s = subset.Subsetter(options)
s.populate(unicodes=sorted(codepoints))
s.subset(f)
subset.save_font(f, out, options)
print(f"emoji_subset: {len(codepoints)} characters, {pathlib.Path(out).stat().st_size} bytes")
