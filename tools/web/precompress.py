#!/usr/bin/python3
"""Writes NAME.gz and NAME.br beside every file of the page's folder that a browser downloads
and that compresses (the page, its script, the module, the packed data, icons drawn as text),
for tools/web/serve.py to send as they are. A compressed copy newer than its file is kept.

    precompress.py DIR
Needs Debian's python3-brotli (run with /usr/bin/python3)."""
import gzip
import pathlib
import sys

import brotli

# What is worth compressing; pictures in PNG are compressed already.
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".svg", ".json", ".webmanifest", ".css", ".txt"}


def fresh(copy: pathlib.Path, source: pathlib.Path) -> bool:
    return copy.exists() and copy.stat().st_mtime_ns >= source.stat().st_mtime_ns


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    for path in sorted(folder.iterdir()):
        if not path.is_file() or path.suffix not in COMPRESSIBLE:
            continue
        raw = None
        for suffix, pack in ((".gz", lambda b: gzip.compress(b, 9, mtime=0)),
                             (".br", lambda b: brotli.compress(b, quality=11))):
            copy = path.with_name(path.name + suffix)
            if fresh(copy, path):
                continue
            raw = path.read_bytes() if raw is None else raw
            packed = pack(raw)
            # Written aside and renamed: a server never sends half a file.
            part = copy.with_name(copy.name + ".part")
            part.write_bytes(packed)
            part.replace(copy)
    return 0


if __name__ == "__main__":
    sys.exit(main())
