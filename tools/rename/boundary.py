#!/usr/bin/env python3
"""Lists every text the C++ sources spell, one `count<TAB>text` a line: each string literal, and
each name a macro turns into text (a field's stored key, the value save_repair names). A rename
of identifiers must leave this list as it was: operation names, inspection names, stored keys,
language keys and the runner's words are all in it.

  tools/rename/boundary.py > before.txt
  tools/rename/apply.py
  tools/rename/boundary.py | diff before.txt -     # nothing
"""

import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import apply  # noqa: E402
import cpp_scan  # noqa: E402


def texts_of(text, out):
    toks = list(cpp_scan.pieces(text))
    for i, (kind, t) in enumerate(toks):
        if kind == cpp_scan.STRING:
            out[t] += 1
        elif kind == cpp_scan.IDENT and (t in apply.FIELD_MACROS or t in apply.STRINGIZING):
            if apply.is_define_line(toks, i):
                continue
            call = apply.split_call(toks, i)
            if not call:
                continue
            args = call[1]
            if t in apply.FIELD_MACROS:
                key = args[-1] if len(args) in (2, 3) else None
            else:
                key = args[apply.STRINGIZING[t][0]] if args else None
            if key is not None:
                s = apply.spelled(key).replace("\\", "\\\\").replace('"', '\\"')
                out['"' + s + '"'] += 1


def main():
    out = collections.Counter()
    for p in apply.source_files():
        with open(os.path.join(apply.ROOT, p), encoding="utf-8") as f:
            texts_of(f.read(), out)
    for t in sorted(out):
        print(f"{out[t]}\t{t}")


if __name__ == "__main__":
    main()
