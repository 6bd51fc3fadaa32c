#!/usr/bin/env python3
"""Counts the spellings of a word in the code's identifiers, in the working tree or at a commit:

  tools/rename/count.py [--rev REV] Shanr Zhanar Zhanr shanr

An occurrence is a spelling found inside an identifier of the code (case as given). The ones that
are a stored key (PF_FIELD_AS's key, the member of a plain PF_FIELD) are counted apart: they stay.
"""

import argparse
import collections
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import apply  # noqa: E402
import cpp_scan  # noqa: E402


def files_at(rev):
    if rev is None:
        for p in apply.source_files():
            with open(os.path.join(apply.ROOT, p), encoding="utf-8") as f:
                yield p, f.read()
        return
    names = subprocess.run(["git", "ls-tree", "-r", "--name-only", rev, "--", *apply.FOLDERS],
                           cwd=apply.ROOT, capture_output=True, text=True, check=True).stdout.split()
    for p in names:
        if p.endswith(apply.EXTENSIONS):
            yield p, subprocess.run(["git", "show", f"{rev}:{p}"], cwd=apply.ROOT,
                                    capture_output=True, text=True, check=True).stdout


def count(text, spellings, code, keys):
    toks = list(cpp_scan.pieces(text))
    key_at = apply.key_positions(toks)
    for i, (kind, t) in enumerate(toks):
        if kind != cpp_scan.IDENT:
            continue
        for s in spellings:
            n = t.count(s)
            if n:
                (keys if i in key_at else code)[s] += n


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rev")
    ap.add_argument("spellings", nargs="+")
    opts = ap.parse_args()
    code, keys = collections.Counter(), collections.Counter()
    for _, text in files_at(opts.rev):
        count(text, opts.spellings, code, keys)
    for s in opts.spellings:
        print(f"{s}\t{code[s]} in names of the code\t{keys[s]} as stored keys")


if __name__ == "__main__":
    main()
