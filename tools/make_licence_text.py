#!/usr/bin/env python3
"""Writes src/help/licence_text.cpp, the licence as the viewer pages it.

Reads the GNU General Public License, version 2, as Debian ships it
(/usr/share/common-licenses/GPL-2), keeps its words exactly and lays them
out for the viewer: at most 72 characters a line, blank lines stored as " ",
paragraphs separated by blank lines, the title and a line of asterisks, our
notice, the permission to copy, the preamble (its first paragraph cut after
the first sentence) and sections 0 to 12, ending with the last sentence of
section 12. A numbered section starts at column 0 and its continuation
lines are indented by three blanks; the lettered items keep their indent of
four blanks; "NO WARRANTY" is indented by 24 blanks. The version line, the
FSF's address, the repeated title, the closing line and the appendix on
applying the terms are left out.

Usage: tools/make_licence_text.py [GPL-2 file] > src/help/licence_text.cpp
       tools/make_licence_text.py --check [GPL-2 file]
(--check writes nothing: it compares its output with the committed file
and exits 1 when they differ)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_source  # noqa: E402

WIDTH = 72
BLANK = " "
SENTINEL = "EndOfList"
NOTICE = [
    "Copyright (C) 2026 The Quillane developers",
    "Report problems to the Quillane developers.",
]
OUTPUT_NAME = "src/help/licence_text.cpp"
NUMBERED = re.compile(r"^(\d+)\. ")
LETTERED = re.compile(r"^[a-z]\) ")
SENTENCE_END = re.compile(r"[.?!]\)?$")


def paragraphs(lines):
    """Blocks of non-empty lines, as the licence separates its paragraphs."""
    block = []
    for line in lines + [""]:
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []


def join(block):
    """One paragraph as one text: the licence sets two blanks after a
    sentence, so a sentence that ends a line is followed by two as well."""
    text = ""
    for line in block:
        line = line.strip()
        if text:
            text += "  " if SENTENCE_END.search(text) else " "
        text += line
    return text


def wrap(text, first_indent, rest_indent):
    """Greedy breaking at blanks; the blanks inside a line stay as written
    and the blanks at a break go."""
    lines = []
    line = ""
    blanks = ""
    for piece in re.findall(r"\S+|\s+", text):
        if piece.isspace():
            blanks = piece
        elif not line:
            line = first_indent + piece
        elif len(line) + len(blanks) + len(piece) > WIDTH:
            lines.append(line)
            line = rest_indent + piece
        else:
            line += blanks + piece
    lines.append(line)
    for out in lines:
        if len(out) > WIDTH:
            sys.exit(f"a word does not fit in {WIDTH} columns: {out!r}")
    return lines


def arrange(source):
    start = next(i for i, l in enumerate(source) if l.strip().startswith("Everyone is permitted"))
    end = next(i for i, l in enumerate(source) if l.strip().startswith("END OF TERMS AND CONDITIONS"))
    out = ["GNU GENERAL PUBLIC LICENSE", "*" * 26, BLANK, BLANK, *NOTICE]
    first_preamble = True
    for block in paragraphs(source[start:end]):
        head = block[0].strip()
        out.append(BLANK)
        if head == "Preamble":
            out += ["Preamble", "=" * 8]
        elif head == "GNU GENERAL PUBLIC LICENSE":
            # The repeated title: only the heading of the terms is kept.
            out.append(block[1].strip())
        elif head == "NO WARRANTY":
            out.append(" " * 24 + "NO WARRANTY")
        elif NUMBERED.match(head):
            out += wrap(join(block), "", "   ")
        elif LETTERED.match(head):
            out += wrap(join(block), "    ", "    ")
        else:
            text = join(block)
            if first_preamble and head.startswith("The licenses for most software"):
                text = text[: text.index(".") + 1]
                first_preamble = False
            out += wrap(text, "", "")
    if not (NUMBERED.match(head) and head.startswith("12.") and join(block).endswith("SUCH DAMAGES.")):
        sys.exit("the text does not end with section 12")
    return out


def cxx_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# What follows the list: the compiler counts the lines and checks each one.
CHECKS = r"""namespace {

constexpr int countLines() {
  int count = 0;
  while (std::string_view(LicenceText[count]) != LicenceEnd) ++count;
  return count;
}

constexpr bool everyLineFits() {
  // Counted once: a count on every pass runs past clang's constexpr step limit.
  const int count = countLines();
  for (int i = 0; i < count; ++i) {
    const std::string_view line(LicenceText[i]);
    if (line.empty() || line.size() > LicenceWidth) return false;
  }
  return true;
}

}  // namespace

constexpr int LicenceLineCount = countLines();

static_assert(LicenceLineCount + 1 == sizeof LicenceText / sizeof LicenceText[0],
              "the sentinel ends the list");
static_assert(everyLineFits(), "every line fits 72 columns; blank lines are \" \", never empty");
"""


def render(lines):
    """The whole source file."""
    out = [
        "// The licence as the viewer pages it: the GNU General Public License,",
        "// version 2, its words as published, broken into lines of at most 72",
        "// characters. Written by tools/make_licence_text.py from the text that",
        "// Debian ships; run it again rather than editing the lines by hand.",
        '#include "help/licence_text.h"',
        "",
        "#include <string_view>",
        "",
        "// clang-format off",
        "// One line of the licence a row; a blank line is \" \"; the sentinel ends the list.",
        "constexpr const char* LicenceText[] = {",
    ]
    out += [f"  {cxx_string(line)}," for line in lines]
    out += [f"  {cxx_string(SENTINEL)},", "};", "// clang-format on", ""]
    return "\n".join(out) + "\n" + CHECKS


def main():
    args = sys.argv[1:]
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    path = args[0] if args else "/usr/share/common-licenses/GPL-2"
    with open(path, encoding="utf-8") as f:
        source = f.read().split("\n")
    text = render(arrange(source))
    if checking:
        return 1 if generated_source.differs(OUTPUT_NAME, text, "tools/make_licence_text.py") else 0
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
