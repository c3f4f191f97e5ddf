"""What every generator does with the source it writes: write it, or with
--check compare it with the committed file, so that the generated tables
cannot drift from their generators."""
import difflib
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(path, text):
    """Writes `text` to `path`, relative to the top of the tree."""
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write(text)


def differs(path, text, generator):
    """Whether the committed `path` differs from `text`; says which, with the
    start of a diff, on standard output."""
    try:
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            committed = f.read()
    except FileNotFoundError:
        committed = ""
    if committed == text:
        print(f"{path}: up to date")
        return False
    print(f"{path}: differs from what {generator} writes")
    diff = difflib.unified_diff(committed.splitlines(), text.splitlines(),
                                "committed", "generated", lineterm="")
    for line in list(diff)[:40]:
        print("  " + line)
    return True
