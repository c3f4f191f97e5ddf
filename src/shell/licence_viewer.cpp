// Licence viewer.
//
// Shows: LicenceText, 21 lines a page on rows 2 to 22 from column 0, no
// prompt. Keys: space the next page (and out after the last), Enter 20 lines
// back from the end of the page shown, any other key out. Reads LicenceText;
// leaves the screen to its caller, which redraws what it needs.
#include "shell/licence_viewer.h"

#include <curses.h>

#include <algorithm>
#include <string_view>

#include "shell/licence_text.h"
#include "shell/terminal.h"

namespace {

bool atEnd(int line) { return std::string_view(LicenceText[line]) == LicenceEnd; }

// Draws the page from `first`; returns the line after the last one drawn.
// A row the cursor cannot reach is skipped without using up a line.
int drawLicencePage(int first) {
  int line = first;
  for (int row = LicenceFirstRow; row <= LicenceLastRow && !atEnd(line); ++row) {
    if (wmove(stdscr, row, 0) != OK) continue;
    waddstr(stdscr, LicenceText[line]);
    ++line;
  }
  return line;
}

}  // namespace

int licencePageEnd(int first, int lineCount) { return std::min(first + LicencePageLines, lineCount); }

int nextLicencePage(int key, int end, int lineCount) {
  if (key == ' ') return end < lineCount ? end : LicenceLeave;
  if (key == KeyEnter) return std::max(end - LicenceStepBack, 0);
  return LicenceLeave;
}

void showLicence() {
  int first = 0;
  for (;;) {
    wclear(stdscr);
    const int end = drawLicencePage(first);
    wrefresh(stdscr);
    const int key = readKey();
    first = nextLicencePage(key, end, LicenceLineCount);
    if (first == LicenceLeave) return;
  }
}
