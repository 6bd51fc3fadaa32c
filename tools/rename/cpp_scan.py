"""Splits C++ text into pieces: identifiers, string and character literals, comments, the
path of an #include, and everything else. Joining the pieces gives the text back unchanged, so a
rename can replace identifier pieces and leave every literal as it was."""

import re

IDENT, STRING, CHAR, COMMENT, INCLUDE, OTHER = "ident", "string", "char", "comment", "include", "other"

_RAW = re.compile(r'(?:u8|u|U|L)?R"([^ ()\\\t\v\f\n]{0,16})\(')
_IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|)*")
_INCLUDE = re.compile(r'#[ \t]*include[ \t]*"([^"\n]*)"')
_PREFIX = ("u8", "u", "U", "L")


def _quoted(text, i, quote):
    """End (exclusive) of the literal opening at text[i] == quote."""
    j = i + 1
    n = len(text)
    while j < n:
        c = text[j]
        if c == "\\":
            j += 2
            continue
        if c == quote or c == "\n":
            return j + 1
        j += 1
    return n


def pieces(text):
    """Yields (kind, text) pieces covering `text` exactly."""
    i = 0
    n = len(text)
    line_start = True  # only blanks since the last newline: a '#' here opens a directive
    while i < n:
        c = text[i]
        if c == "#" and line_start:
            m = _INCLUDE.match(text, i)
            if m:
                yield OTHER, text[i : m.start(1)]
                yield INCLUDE, m.group(1)
                yield OTHER, text[m.end(1) : m.end()]
                i = m.end()
                line_start = False
                continue
        if c == "/" and text.startswith("//", i):
            j = i
            while True:  # a line comment ending in a backslash goes on
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            yield COMMENT, text[i:k]
            i = k
            continue
        if c == "/" and text.startswith("/*", i):
            k = text.find("*/", i + 2)
            k = n if k < 0 else k + 2
            yield COMMENT, text[i:k]
            i = k
            continue
        if c == "R" or c in "uUL":
            m = _RAW.match(text, i)
            if m:
                end = text.find(")" + m.group(1) + '"', m.end())
                end = n if end < 0 else end + len(m.group(1)) + 2
                yield STRING, text[i:end]
                i = end
                line_start = False
                continue
        if c.isalpha() or c == "_":
            m = _IDENT.match(text, i)
            word = m.group(0)
            end = m.end()
            if word in _PREFIX and end < n and text[end] in "\"'":
                q = text[end]
                k = _quoted(text, end, q)
                yield (STRING if q == '"' else CHAR), text[i:k]
                i = k
            else:
                yield IDENT, word
                i = end
            line_start = False
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = _NUMBER.match(text, i)
            yield OTHER, m.group(0)  # 1'000 and 0x1Fu are numbers, not a char and an identifier
            i = m.end()
            line_start = False
            continue
        if c == '"' or c == "'":
            k = _quoted(text, i, c)
            yield (STRING if c == '"' else CHAR), text[i:k]
            i = k
            line_start = False
            continue
        if c == "\n":
            line_start = True
        elif c not in " \t\r\f\v":
            line_start = False
        yield OTHER, c
        i += 1


# Inside a comment, words in double quotes or backticks are quoted texts (a stored key, a path,
# what the player reads) and keep their spelling; the other words are names of the code.
_COMMENT_PART = re.compile(r'"[^"\n]*"|`[^`\n]*`|[A-Za-z_][A-Za-z0-9_]*|.', re.S)


def comment_words(comment):
    """Yields (is_name, text) parts of a comment's text."""
    for m in _COMMENT_PART.finditer(comment):
        s = m.group(0)
        yield (bool(_IDENT.fullmatch(s)), s)
