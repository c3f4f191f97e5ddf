// Element detail screen.
//
// Shows: one element's identity, physical data with units, electron
// configuration, isotopes, oxidation states and 13-line description on one
// page, and speaks the element's name where there is a sound output. Keys:
// h j k l (either case), 9 and the arrows move the table's cursor and the
// page follows it at once; "/" asks for an element on the bottom row and
// shows it; with a sound output r and R record a new name clip; any other
// key (and ESC [ 2 8 ~, ESC [ 2 9 ~) leaves. Reads the element's record and
// description and its name clip. Leaves the screen cleared with the table
// drawn, CursorCell on the last element shown. The page itself is composed
// by element_page, which the command-line answers read too.
#include "detail/element_detail.h"

#include <curses.h>

#include "detail/sound.h"
#include "table/element_prompt.h"
#include "table/table_view.h"
#include "ui/keys.h"

void drawDetailPage(const DetailPage& page) {
  drawPlacedTexts(std::span(page.texts, static_cast<std::size_t>(page.count)));
}

void showElementDetail(int atomicNumber) {
  static DetailPage page;  // 14 KB: kept off the stack
  int shown = atomicNumber;
  for (;;) {
    composeDetailPage(page, ElementTable[shown], ElementDescription[shown]);
    wclear(stdscr);
    drawDetailPage(page);
    wrefresh(stdscr);
    // Heard each time the page is shown; a missing clip is reported here only.
    if (soundOn()) playNameClip(shown, true);
    int next = StayOnElement;
    while (next == StayOnElement) {
      const KeyEvent key = readKey();
      // r and R record a new name clip while there is a sound output; without
      // one they leave like any other key. The page is shown again and the
      // new clip heard at once.
      if (key.isLetter('r') && soundOn()) {
        recordNameClip(shown);
        next = shown;
      } else {
        next = followCursor(key);
      }
    }
    if (next == 0) break;
    shown = next;
  }
  wclear(stdscr);
  drawTableScreen();
}
