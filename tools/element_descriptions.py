#!/usr/bin/env python3
"""Writes src/elements/element_descriptions.cpp from the paragraphs in
element_description_texts.py.

Each paragraph is broken into exactly the number of lines asked for, at most
30 characters each, with two blanks after a full stop inside a line. Among the
breakings into that many lines the most even one is taken, so a paragraph
that would fit in fewer lines is spread out rather than left with a stub.
Paragraphs given as ready-made lines are copied as they stand; they keep to
the same width, except the historical carbon and iron paragraphs, which stay
word for word (carbon's has a line of 31).

Usage: tools/element_descriptions.py [--check | --report]
--check writes nothing: it compares the output with the committed file and
exits 1 when they differ. --report writes nothing either: it shows, for each
paragraph, how many lines it needs at least and how many it is given.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from element_description_texts import NAMES, PARAGRAPHS  # noqa: E402
import generated_source  # noqa: E402

# The detail page starts the description at column 50 of an 80-column
# screen: a 31st character would wrap onto the next row.
Width = 30
# Carbon's and iron's historical paragraphs, kept as they were written.
Quoted = {6, 26}
QuotedWidth = 31
Lines = 13
OutputName = "src/elements/element_descriptions.cpp"


def tokens(text):
    """Words, each with the gap (1 or 2 blanks) that precedes it."""
    text = " ".join(text.split())
    # Two blanks after the end of a sentence.
    text = re.sub(r"([.!?]\)?) (?=[A-Z(])", r"\1  ", text)
    parts = re.split(r"( +)", text)
    words = parts[0::2]
    gaps = [0] + [len(g) for g in parts[1::2]]
    return list(zip(words, gaps))


def greedyCount(toks):
    count, length = 1, 0
    for i, (w, g) in enumerate(toks):
        if i and length + g + len(w) <= Width:
            length += g + len(w)
        else:
            if i:
                count += 1
            length = len(w)
    return count


def lineText(toks, a, b):
    out = toks[a][0]
    for w, g in toks[a + 1:b]:
        out += " " * g + w
    return out


def wrap(text, lines):
    toks = tokens(text)
    n = len(toks)
    for w, _ in toks:
        if len(w) > Width:
            raise SystemExit("word too long: " + w)
    inf = float("inf")
    # best[k][i]: cost of the first i words in k lines; last line cost light.
    best = [[inf] * (n + 1) for _ in range(lines + 1)]
    back = [[0] * (n + 1) for _ in range(lines + 1)]
    best[0][0] = 0
    for k in range(1, lines + 1):
        for i in range(1, n + 1):
            for j in range(i - 1, -1, -1):
                length = len(lineText(toks, j, i))
                if length > Width:
                    break
                if best[k - 1][j] == inf:
                    continue
                slack = Width - length
                cost = slack * slack if (k < lines) else max(0, 14 - length) ** 2
                if best[k - 1][j] + cost < best[k][i]:
                    best[k][i] = best[k - 1][j] + cost
                    back[k][i] = j
    if best[lines][n] == inf:
        return None
    out, i = [], n
    for k in range(lines, 0, -1):
        j = back[k][i]
        out.append(lineText(toks, j, i))
        i = j
    return out[::-1]


def cString(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(report):
    """The source file's text and the number of paragraphs that do not fit."""
    body = []
    problems = 0
    for z in range(1, len(NAMES)):
        entry = PARAGRAPHS.get(z)
        if entry is None:
            print(f"{z} {NAMES[z]}: missing")
            problems += 1
            continue
        if isinstance(entry, list):
            lines = entry
            width = QuotedWidth if z in Quoted else Width
            long = [s for s in lines if len(s) > width]
            if long:
                print(f"{z} {NAMES[z]}: lines over {width} characters: {long}")
                problems += 1
                continue
        else:
            want, text = entry
            g = greedyCount(tokens(text))
            lines = wrap(text, want) if g <= want else None
            if lines is None:
                print(f"{z} {NAMES[z]}: needs {g} lines, want {want}: shorten")
                problems += 1
                continue
            if report:
                print(f"{z} {NAMES[z]}: greedy {g}, set {want}")
        body.append(f"  // {z} {NAMES[z]}")
        body.append("  {" + ",\n   ".join(cString(s) for s in lines) + "},")
    return HEADER + "\n".join(body) + "\n};\n// clang-format on\n", problems


def main():
    report = "--report" in sys.argv
    text, problems = render(report)
    if problems:
        print(f"{OutputName}: cannot be generated, {problems} paragraph(s) to mend")
        return 1
    if "--check" in sys.argv:
        return 1 if generated_source.differs(OutputName, text, "tools/element_descriptions.py") else 0
    if report:
        return 0
    generated_source.write(OutputName, text)
    return 0


HEADER = """\
// Element descriptions: a paragraph of up to 13 lines of at most 30
// characters per element (carbon's historical one has a line of 31), by
// atomic number, on its discovery, occurrence and uses. A word split between
// two lines ends its first line with a hyphen. Lines past the end of a
// paragraph are empty. Written by
// tools/element_descriptions.py from tools/element_description_texts.py;
// edit the texts there and run the script.
#include "elements/element_record.h"

// clang-format off
constinit const DescriptionParagraph ElementDescription[ModernElementCount + 1] = {
  {},  // 0: blank
"""

if __name__ == "__main__":
    sys.exit(main())
