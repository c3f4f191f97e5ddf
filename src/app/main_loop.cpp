// Main loop of the table screen.
//
// Shows: the highlighted cell, the element panel (rows 4-6 from column 25)
// and the electron configuration (rows 17-18). Keys: h j k l, 9 and the
// arrows move; every other key is looked up in the registry of screens (w x
// y z switch parts of the screen, q quits, ":" opens a screen by its name,
// the rest open screens); with the mouse on, a click on an element moves
// there, on the selected one opens its page. Reads the element identities
// and the grid; leaves CursorCell and displayToggles where the user put
// them.
#include "app/main_loop.h"

#include <curses.h>

#include "app/screen_registry.h"
#include "table/cursor.h"
#include "table/selection_panel.h"
#include "table/table_view.h"
#include "ui/keys.h"
#include "ui/terminal.h"

namespace {

// A click on an element moves the cursor there; on the selected one it
// opens the element's page, as Enter does.
bool handleTableClick(const KeyEvent& click) {
  const int clicked = elementAtScreenPlace(click.row, click.column);
  if (clicked == 0) return true;
  if (clicked != selectedElement()) {
    placeCursorOn(clicked);
    return true;
  }
  const ScreenEntry* entry = screenForTableKey({KeyKind::Enter, KeyEnter});
  return entry == nullptr || runTableEntry(*entry);
}

// Returns false for q (the loop ends).
bool handleTableKey(const KeyEvent& key) {
  if (key.kind == KeyKind::Click) return handleTableClick(key);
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
