#!/usr/bin/env python3
"""Applies the rename table (names.tsv) to the C++ sources, and renames the files it lists.

  tools/rename/apply.py            rename in place, then say what the table no longer finds
  tools/rename/apply.py --check    only report: what would change, what collides, what is gone

Only whole identifiers change, in code and in comments. What a text of the program spells stays:
string and character literals, words in double quotes or backticks inside comments, and the
names a macro turns into text (a field's stored key in PF_FIELD, the checked value's name in
save_repair's clampTo). A PF_FIELD whose member is renamed becomes PF_FIELD_AS, which keeps the
stored key; a clampTo whose value is renamed becomes the clampNamed it stands for, with the old
text as its name. A renamed file takes its includes and its CMake entries along.

A row whose new name is already used in a file where its old name is found is left out (a local
could come to hide a member), unless its note starts with `merge` after a look at those files.
Running it again on a changed tree is safe: rows already applied are reported as such.
"""

import argparse
import collections
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cpp_scan  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDERS = ("src", "app", "tools", "tests", "bench", "fuzz", "server")
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp")
# Include roots besides the including file's own folder (target_include_directories).
INCLUDE_ROOTS = ("src", "app", "tests", "tools", ".")

# Macros that turn an argument into text: name -> (argument turned into text, the call that
# takes that text as its last argument instead). PF_FIELD has its own rule.
STRINGIZING = {"clampTo": (0, "clampNamed"), "clampChoice": (0, "clampChoiceNamed")}
FIELD_MACROS = ("PF_FIELD", "PF_FIELD_AS")


class Row:
    def __init__(self, line_no, kind, old, new, note):
        self.line_no, self.kind, self.old, self.new, self.note = line_no, kind, old, new, note

    @property
    def is_file(self):
        return self.kind == "file"


def load_table(path):
    rows = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < 3:
                sys.exit(f"{path}:{n}: want kind<TAB>old<TAB>new[<TAB>note]")
            kind, old, new = cols[0].strip(), cols[1].strip(), cols[2].strip()
            note = cols[3].strip() if len(cols) > 3 else ""
            if kind != "file" and not (
                re.fullmatch(r"[A-Za-z_]\w*", old) and re.fullmatch(r"[A-Za-z_]\w*", new)
            ):
                sys.exit(f"{path}:{n}: not an identifier: {old!r} -> {new!r}")
            if old in seen:
                sys.exit(f"{path}:{n}: {old} is already in the table (line {seen[old]})")
            seen[old] = n
            rows.append(Row(n, kind, old, new, note))
    olds = {r.old for r in rows if not r.is_file}
    for r in rows:
        if not r.is_file and r.new in olds:
            sys.exit(f"{path}:{r.line_no}: {r.new} is itself renamed in the table: a chain")
    return rows


def source_files():
    out = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", *FOLDERS],
        cwd=ROOT, capture_output=True, text=True, check=True,
    ).stdout.split()
    return sorted(p for p in out if p.endswith(EXTENSIONS) and os.path.exists(os.path.join(ROOT, p)))


def key_positions(toks):
    """Indexes of the identifiers that are a stored key: the last argument of PF_FIELD_AS (and of
    a plain PF_FIELD, whose member is its key)."""
    keys = set()
    for i, (kind, t) in enumerate(toks):
        if kind == cpp_scan.IDENT and t in FIELD_MACROS and not is_define_line(toks, i):
            call = split_call(toks, i)
            if call:
                for k in range(call[2] - 1, call[0], -1):
                    if toks[k][0] == cpp_scan.IDENT:
                        keys.add(k)
                        break
    return keys


def code_words(text):
    """Identifiers of the code (not of comments, not the stored keys of the field tables); a
    name reached only through an object (`x.name`, `p->name`) is also counted under "." + name.
    A plain PF_FIELD's member counts as a name of the code: it is renamed with its key kept."""
    words = collections.Counter()
    toks = list(cpp_scan.pieces(text))
    keys = key_positions(toks)
    prev, last = "", ""  # the last two pieces that are not blank
    for i, (k, t) in enumerate(toks):
        if k == cpp_scan.COMMENT or (k == cpp_scan.OTHER and t.isspace()):
            continue
        if k == cpp_scan.IDENT and (i not in keys or toks_is_plain_field(toks, i)):
            words[t] += 1
            if last == "." or (prev, last) == ("-", ">"):
                words["." + t] += 1
        prev, last = last, t
    return words


def toks_is_plain_field(toks, i):
    """toks[i], a stored key, is the member of a plain PF_FIELD (its key and its member at once)."""
    depth = 0
    for k in range(i - 1, -1, -1):
        kind, t = toks[k]
        if kind == cpp_scan.OTHER and t == ")":
            depth += 1
        elif kind == cpp_scan.OTHER and t == "(":
            if depth == 0:
                j = k - 1
                while j >= 0 and toks[j][1].isspace():
                    j -= 1
                return toks[j] == (cpp_scan.IDENT, "PF_FIELD")
            depth -= 1
    return False


def only_through_objects(counts, name):
    """Every use of `name` in a file is a member reached through an object: a local or a
    member of the new name cannot come to stand for it there."""
    return counts[name] == counts["." + name]


# ---- the rewrite of one file -------------------------------------------------------------------


def split_call(toks, i):
    """toks[i] is an identifier followed (after blanks) by '('. Returns (open index, [argument
    token lists], close index) or None."""
    j = i + 1
    while j < len(toks) and toks[j][0] == cpp_scan.OTHER and toks[j][1].isspace():
        j += 1
    if j >= len(toks) or toks[j] != (cpp_scan.OTHER, "("):
        return None
    depth = 0
    args, cur = [], []
    for k in range(j, len(toks)):
        kind, t = toks[k]
        if kind == cpp_scan.OTHER and t in "([{":
            depth += 1
            if depth == 1:
                continue
        elif kind == cpp_scan.OTHER and t in ")]}":
            depth -= 1
            if depth == 0:
                args.append(cur)
                return j, args, k
        elif kind == cpp_scan.OTHER and t == "," and depth == 1:
            args.append(cur)
            cur = []
            continue
        cur.append(toks[k])
    return None


def spelled(arg):
    """An argument as the preprocessor turns it into text."""
    text = "".join(t for k, t in arg if k != cpp_scan.COMMENT)
    return re.sub(r"\s+", " ", text).strip()


def is_define_line(toks, i):
    """True when toks[i] sits on a #define line (a macro's own definition is left alone)."""
    k = i - 1
    while k >= 0 and "\n" not in toks[k][1]:
        if toks[k] == (cpp_scan.IDENT, "define"):
            return True
        k -= 1
    return False


class Renamer:
    def __init__(self, mapping):
        self.mapping = mapping  # old -> new
        self.used = collections.Counter()  # old -> occurrences replaced

    def word(self, w):
        new = self.mapping.get(w)
        if new is None:
            return w
        self.used[w] += 1
        return new

    def comment(self, text):
        return "".join(self.word(s) if is_name else s for is_name, s in cpp_scan.comment_words(text))

    def tokens(self, toks):
        out = []
        i = 0
        while i < len(toks):
            kind, t = toks[i]
            if kind == cpp_scan.IDENT and (t in FIELD_MACROS or t in STRINGIZING):
                call = None if is_define_line(toks, i) else split_call(toks, i)
                if call:
                    out.append(self.macro(t, toks, i, call))
                    i = call[2] + 1
                    continue
            if kind == cpp_scan.IDENT:
                out.append(self.word(t))
            elif kind == cpp_scan.COMMENT:
                out.append(self.comment(t))
            else:
                out.append(t)
            i += 1
        return "".join(out)

    def arg(self, arg):
        return self.tokens(arg)

    def macro(self, name, toks, i, call):
        open_at, args, close_at = call
        between = "".join(t for _, t in toks[i + 1 : open_at])
        if name in FIELD_MACROS:
            if name == "PF_FIELD" and len(args) == 2:
                member = spelled(args[1])
                if member in self.mapping:
                    # the stored key is the old member's name: it stays, the member moves
                    lead = re.match(r"\s*", "".join(t for _, t in args[1])).group(0)
                    return (f"PF_FIELD_AS{between}({self.arg(args[0])},{lead}{self.word(member)}, "
                            f"{member})")
            if name == "PF_FIELD_AS" and len(args) == 3:
                key = "".join(t for _, t in args[2])
                return f"{name}{between}({self.arg(args[0])},{self.arg(args[1])},{key})"
            return name + between + "(" + ",".join(self.arg(a) for a in args) + ")"
        at, named = STRINGIZING[name]
        before = spelled(args[at]) if at < len(args) else ""
        renamed = [self.arg(a) for a in args]
        if at < len(args) and spelled(list(cpp_scan.pieces(renamed[at]))) != before:
            text = before.replace("\\", "\\\\").replace('"', '\\"')
            return f'{named}{between}({",".join(renamed)}, "{text}")'
        return name + between + "(" + ",".join(renamed) + ")"


# ---- files --------------------------------------------------------------------------------------


def include_target(including, inc, known):
    """The repository path an include names, when it is one of `known`."""
    for base in (os.path.dirname(including),) + INCLUDE_ROOTS:
        p = os.path.normpath(os.path.join(base, inc))
        if p in known:
            return p, base
    return None, None


def rewrite_includes(path, text, file_moves):
    out = []
    changed = 0
    for kind, t in cpp_scan.pieces(text):
        if kind == cpp_scan.INCLUDE:
            target, base = include_target(path, t, file_moves)
            if target:
                t = os.path.relpath(file_moves[target], base if base != "." else ".")
                changed += 1
        out.append(t)
    return "".join(out), changed


def cmake_files():
    out = subprocess.run(["git", "ls-files", "--", "CMakeLists.txt", "*.cmake", "*/CMakeLists.txt"],
                         cwd=ROOT, capture_output=True, text=True, check=True).stdout.split()
    return sorted(set(out))


def rewrite_cmake(path, text, file_moves):
    base = os.path.dirname(path)
    changed = 0
    for old, new in file_moves.items():
        for b in {base, ""}:
            o = os.path.relpath(old, b or ".")
            if o.startswith(".."):
                continue
            n = os.path.relpath(new, b or ".")
            pat = re.compile(r"(?<![\w/.-])" + re.escape(o) + r"(?![\w/.-])")
            text, k = pat.subn(n, text)
            changed += k
    return text, changed


# ---- the run ------------------------------------------------------------------------------------


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--table", default=os.path.join(ROOT, "tools", "rename", "names.tsv"))
    ap.add_argument("--check", action="store_true", help="change nothing, only report")
    ap.add_argument("--no-format", action="store_true", help="leave clang-format out")
    opts = ap.parse_args()

    rows = load_table(opts.table)
    files = source_files()
    texts = {}
    for p in files:
        with open(os.path.join(ROOT, p), encoding="utf-8") as f:
            texts[p] = f.read()
    words = {p: code_words(t) for p, t in texts.items()}
    everywhere = collections.Counter()
    for c in words.values():
        everywhere.update(c)

    # Stringizing macros this tool does not know would turn a renamed name into other text.
    for p, t in texts.items():
        for m in re.finditer(r"#\s*define\s+(\w+)\(([^)]*)\)(.*)", t):
            params = [a.strip() for a in m.group(2).split(",")]
            if any(re.search(r"(?<!#)#\s*" + re.escape(a) + r"\b", m.group(3)) for a in params if a):
                if m.group(1) not in STRINGIZING and m.group(1) not in FIELD_MACROS:
                    print(f"WARNING {p}: macro {m.group(1)} turns an argument into text; "
                          "teach STRINGIZING how to keep it", file=sys.stderr)

    mapping, skipped, gone, done = {}, [], [], []
    for r in rows:
        if r.is_file:
            continue
        if everywhere[r.old] == 0:
            (done if everywhere[r.new] else gone).append(r)
            continue
        clash = [p for p in files if words[p][r.old] and words[p][r.new]
                 and not only_through_objects(words[p], r.old)]
        if clash and not r.note.startswith("merge"):
            skipped.append((r, clash))
            continue
        mapping[r.old] = r.new

    # Two old names becoming one: where both are used bare in one file, they would meet.
    by_new = collections.defaultdict(list)
    for r in rows:
        if r.old in mapping:
            by_new[r.new].append(r)
    for new_name, group in by_new.items():
        if len(group) < 2:
            continue
        for p in files:
            bare = [r for r in group if words[p][r.old] and not only_through_objects(words[p], r.old)]
            if len(bare) > 1:
                for r in bare:
                    if not r.note.startswith("merge") and r.old in mapping:
                        del mapping[r.old]
                        skipped.append((r, [p + " (with " + ", ".join(b.old for b in bare if b is not r) + ")"]))

    file_moves, files_gone = {}, []
    for r in rows:
        if not r.is_file:
            continue
        if os.path.exists(os.path.join(ROOT, r.old)):
            if os.path.exists(os.path.join(ROOT, r.new)):
                skipped.append((r, [r.new + " exists"]))
            else:
                file_moves[r.old] = r.new
        elif not os.path.exists(os.path.join(ROOT, r.new)):
            files_gone.append(r)

    renamer = Renamer(mapping)
    changed_files = {}
    include_edits = 0
    for p, t in texts.items():
        new = renamer.tokens(list(cpp_scan.pieces(t)))
        new, k = rewrite_includes(p, new, file_moves)
        include_edits += k
        if new != t:
            changed_files[p] = new
    cmake_edits = {}
    for p in cmake_files():
        with open(os.path.join(ROOT, p), encoding="utf-8") as f:
            t = f.read()
        new, k = rewrite_cmake(p, t, file_moves)
        if k:
            cmake_edits[p] = new

    if not opts.check:
        for p, t in {**changed_files, **cmake_edits}.items():
            with open(os.path.join(ROOT, p), "w", encoding="utf-8") as f:
                f.write(t)
        for old, new in file_moves.items():
            os.makedirs(os.path.dirname(os.path.join(ROOT, new)), exist_ok=True)
            subprocess.run(["git", "mv", old, new], cwd=ROOT, check=True)
        touched = [file_moves.get(p, p) for p in changed_files] + [
            n for o, n in file_moves.items() if o not in changed_files]
        if touched and not opts.no_format:
            subprocess.run(["clang-format", "-i", *touched], cwd=ROOT, check=True)

    verb = "would change" if opts.check else "changed"
    print(f"{verb}: {len(changed_files)} source files, {sum(renamer.used.values())} names "
          f"({len(renamer.used)} of {len(mapping)} rows), {len(file_moves)} files moved, "
          f"{include_edits} includes, {len(cmake_edits)} CMake files")
    for r in done:
        print(f"already applied: {r.old} -> {r.new}")
    for r, where in skipped:
        print(f"LEFT OUT (new name already there, start the row's note with `merge` once checked): "
              f"{r.old} -> {r.new} in {', '.join(where[:4])}{' ...' if len(where) > 4 else ''}")
    for r in gone:
        print(f"NOT FOUND: {r.old} (line {r.line_no}) is no longer in the code")
    for r in files_gone:
        print(f"NOT FOUND: file {r.old} (line {r.line_no})")
    return 1 if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
