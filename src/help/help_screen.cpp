// Help screen, which is also the welcome screen at start-up.
//
// Shows: a page of rows composed from the registry of screens, the welcome
// line on row 22 in reverse video. Keys: J and K turn the pages, C (upper
// case only) opens the licence viewer; any other key leaves, C after the
// licence. The wheel turns the pages, stopping at the last; a click is a key
// like any other and leaves. Leaves the screen to its caller, which draws the table again.
#include "help/help_screen.h"

#include <curses.h>

#include "help/licence_viewer.h"
#include "ui/keys.h"
#include "ui/terminal.h"

namespace {

void drawHelpPage(const HelpPage& page) {
  wclear(stdscr);
  for (int row = 0; row < HelpPageRows; ++row) {
    if (row == WelcomeRow) continue;
    if (page.rows[row][0] != '\0') drawText(row, 0, page.rows[row]);
  }
  setReverse(1);
  drawText(WelcomeRow, 0, WelcomeLine);
  setReverse(0);
  wrefresh(stdscr);
}

}  // namespace

void showHelpPages(std::span<const HelpPage> pages) {
  std::size_t shown = 0;
  for (;;) {
    drawHelpPage(pages[shown]);
    const KeyEvent key = readKey();
    if (key.kind == KeyKind::WheelDown) {
      if (shown + 1 < pages.size()) ++shown;  // the wheel stops at the last page; only a key leaves
    } else if (key.isLetter('j')) {
      if (++shown == pages.size()) return;
    } else if (key.isLetter('k') || key.kind == KeyKind::WheelUp) {
      if (shown > 0) --shown;
    } else {
      if (key.is('C')) showLicence();
      return;
    }
  }
}
