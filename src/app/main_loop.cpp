// Main loop of the table screen.
//
// Shows: the highlighted cell, the element panel (rows 4-6 from column 25)
// and the electron configuration (rows 17-18). Keys: h j k l, 9 and the
// arrows move; every other key is looked up in the registry of screens (w x
// y z switch parts of the screen, q quits, the rest open screens). Reads the
// element identities and the grid; leaves CursorCell and displayToggles
// where the user put them.
#include "app/main_loop.h"

#include <curses.h>

#include "app/screen_registry.h"
#include "table/cursor.h"
#include "table/selection_panel.h"
#include "table/table_view.h"
#include "ui/keys.h"

namespace {

// Returns false for q (the loop ends).
bool handleTableKey(const KeyEvent& key) {
  const Direction direction = cursorDirection(key);
  if (direction != Direction::None) {
    moveCursor(direction);
    return true;
  }
  const ScreenEntry* entry = screenForTableKey(key);
  return entry == nullptr || runTableEntry(*entry);
}

}  // namespace

void mainLoop() {
  for (;;) {
    showSelection();
    const KeyEvent key = readKey();
    const int before = selectedElement();
    const bool goOn = handleTableKey(key);
    drawTableCell(before, CellLook::Plain);
    wrefresh(stdscr);
    if (!goOn) return;
  }
}
