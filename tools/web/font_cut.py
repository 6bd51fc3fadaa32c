#!/usr/bin/python3
"""Cuts the fonts packed with the browser's page down to what the game draws with them.

    font_cut.py emoji FONT OUT SOURCE_DIR...   the colour emoji font, with exactly the pictures
        the game draws: every emoji string of our sources (a string literal made of nothing but
        emoji), each as the one glyph the game's own shaping gives it (render/emoji_font.cpp:
        the font's ligatures, a variation selector forgiven, else the first picture), and only
        the ligatures that make those glyphs.
    font_cut.py text FONT OUT SOURCE_DIR...    a text font, with the characters of the language
        files and of our sources (the game's own drawn signs), and the ranges its atlas holds
        for what a player types (Latin, Latin-1, Cyrillic: render/window.cpp).

Needs Debian's python3-fonttools (run with /usr/bin/python3)."""
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# A C++ string literal on one line (raw strings and prefixes play no part in our emoji).
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ZWJ, VS16, KEYCAP = 0x200D, 0xFE0F, 0x20E3
# What the text atlas asks for besides the characters found: what a name can be typed in.
TYPED_RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x400, 0x52F), (0x2DE0, 0x2DFF), (0xA640, 0xA69F)]


def sources(dirs, suffixes):
    for d in dirs:
        for path in sorted(pathlib.Path(d).rglob("*")):
            if path.suffix in suffixes and path.is_file():
                yield path


def is_emoji_char(cp):
    # Pictographs, dingbats and signs from U+2190 on, and the parts of sequences.
    return cp >= 0x2190 or cp in (ZWJ, VS16, KEYCAP)


def emoji_strings(dirs):
    found = set()
    for path in sources(dirs, {".cpp", ".h"}):
        for m in LITERAL.finditer(path.read_text(encoding="utf-8", errors="ignore")):
            s = m.group(1)
            # Keycaps start with a digit, "#" or "*"; every other character is an emoji's.
            if not s or len(s) > 16 or "\\" in s:
                continue
            keycap = s[0] in "0123456789#*" and chr(KEYCAP) in s
            body = s[1:] if keycap else s
            if body and all(is_emoji_char(ord(c)) for c in body) and (keycap or any(
                    ord(c) >= 0x2190 and ord(c) not in (ZWJ, VS16, KEYCAP) for c in body)):
                found.add(s)
    return sorted(found)


class Shaper:
    """The game's shaping (render/emoji_font.cpp) over the font's ligature lookups in order."""

    def __init__(self, font):
        self.cmap = font.getBestCmap()
        self.lookups = []  # [[(subtable, {first: [(rest, out)]})]]
        for lookup in font["GSUB"].table.LookupList.Lookup:
            tables = []
            for sub in lookup.SubTable:
                if lookup.LookupType == 7:
                    sub = sub.ExtSubTable
                if sub.LookupType != 4:
                    continue
                tables.append((sub, {first: [(tuple(l.Component), l.LigGlyph) for l in ligs]
                                     for first, ligs in sub.ligatures.items()}))
            if tables:
                self.lookups.append(tables)

    def shape(self, seq, drop_selectors, used):
        g = [self.cmap.get(ord(c), ".notdef") for c in seq
             if not (drop_selectors and ord(c) == VS16)]
        for tables in self.lookups:
            i = 0
            while i < len(g):
                for sub, table in tables:
                    hit = next(((rest, out) for rest, out in table.get(g[i], [])
                                if tuple(g[i + 1:i + 1 + len(rest)]) == rest), None)
                    if hit:
                        used.add((id(sub), g[i], hit[0], hit[1]))
                        g[i:i + 1 + len(hit[0])] = [hit[1]]
                        break
                i += 1
        return g

    def glyph_for(self, seq, used):
        for drop in (False, True):
            applied = set()
            g = self.shape(seq, drop, applied)
            if len(g) == 1 and g[0] != ".notdef":
                used |= applied
                return g[0]
        # Not one glyph even with the selectors dropped: the first picture of that shaping.
        if g and g[0] != ".notdef":
            used |= applied
            return g[0]
        return None


def cut_emoji(font_path, out, dirs):
    font = TTFont(font_path)
    shaper = Shaper(font)
    used, drawn = set(), {}
    for s in emoji_strings(dirs):
        g = shaper.glyph_for(s, used)
        if g is not None:
            drawn[s] = g
    # Only the ligatures that make a drawn picture stay; the rest would pull in every skin tone
    # and family of the characters we keep.
    for tables in shaper.lookups:
        for sub, _ in tables:
            for first in list(sub.ligatures):
                sub.ligatures[first] = [l for l in sub.ligatures[first]
                                        if (id(sub), first, tuple(l.Component), l.LigGlyph) in used]
                if not sub.ligatures[first]:
                    del sub.ligatures[first]
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.drop_tables = []
    subsetter = subset.Subsetter(options)
    unicodes = sorted({ord(c) for s in drawn for c in s})
    subsetter.populate(unicodes=unicodes, glyphs=sorted(set(drawn.values())))
    subsetter.subset(font)
    subset.save_font(font, out, options)
    # The cut font must draw every string as the whole font does.
    whole, cut = TTFont(font_path), TTFont(out)
    whole_strike, cut_strike = whole["CBDT"].strikeData[0], cut["CBDT"].strikeData[0]
    cut_shaper = Shaper(cut)
    for s, g in drawn.items():
        h = cut_shaper.glyph_for(s, set())
        if h is None or cut_strike[h].imageData != whole_strike[g].imageData:
            sys.exit(f"font_cut: the cut font draws {s!r} otherwise than the whole font")
    print(f"font_cut: {len(drawn)} emoji, {len(cut.getGlyphOrder())} glyphs, "
          f"{pathlib.Path(out).stat().st_size} bytes")


def cut_text(font_path, out, dirs):
    codepoints = set()
    for lo, hi in TYPED_RANGES:
        codepoints.update(range(lo, hi + 1))
    for path in sources(dirs, {".cpp", ".h", ".json"}):
        text = path.read_text(encoding="utf-8", errors="ignore")
        if path.suffix == ".json":
            text = json.dumps(json.loads(text), ensure_ascii=False)
        codepoints.update(ord(c) for c in text if ord(c) >= 0x20)
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.name_IDs = ["*"]
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    subset.save_font(font, out, options)
    print(f"font_cut: {pathlib.Path(out).name}: {len(font.getGlyphOrder())} glyphs, "
          f"{pathlib.Path(out).stat().st_size} bytes")


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("emoji", "text"):
        print(__doc__, file=sys.stderr)
        return 2
    kind, font, out, *dirs = sys.argv[1:]
    (cut_emoji if kind == "emoji" else cut_text)(font, out, dirs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
