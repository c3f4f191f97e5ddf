// Main loop of the table screen.
//
// Shows: the highlighted cell, the element panel (rows 4-6 from column 25)
// and the electron configuration (rows 17-18). Keys: h j k l, 9 and the
// arrows move; w x y z switch parts of the screen; q quits; the letters of
// ScreenKeys open the other screens. Reads the element identities and the
// grid; leaves CursorCell and displayToggles where the user put them.
#include "shell/main_loop.h"

#include <curses.h>

#include <cstring>

#include "calc/formula_screen.h"
#include "calc/unit_converter.h"
#include "detail/element_detail.h"
#include "detail/ionic_radii.h"
#include "elements/element_record.h"
#include "shell/cursor.h"
#include "shell/help_screen.h"
#include "shell/table_screen.h"
#include "shell/terminal.h"

namespace {

enum class Before {
  Nothing,
  ClearScreen,     // the screen expects a cleared terminal
  ClearSelection,  // the screen draws on the table: take the selection off it first
};

enum class After {
  RedrawTable,  // clear, draw the table, refresh
  DrawTable,    // clear and draw the table; the closing step refreshes
  Nothing,      // the screen has redrawn the table itself
};

// A key of the table screen that opens another screen. Each screen adds its
// own line here.
struct ScreenBinding {
  int key;                               // lower case; Enter and space as themselves
  void (*screen)() = nullptr;            // screens of their own
  void (*elementScreen)(int) = nullptr;  // screens of the selected element
  Before before = Before::Nothing;
  After after = After::RedrawTable;
};

// clang-format off
constexpr ScreenBinding ScreenKeys[] = {
  {.key = KeyEnter, .elementScreen = showElementDetail, .after = After::Nothing},
  {.key = ' ',      .elementScreen = showElementDetail, .after = After::Nothing},
  {.key = 'r',      .elementScreen = showIonicRadii,    .after = After::DrawTable},
  {.key = '?',      .screen = showHelp},
  {.key = 'f',      .screen = showFormulaWeight},
  {.key = 'c',      .screen = showUnitConverter},
};
// clang-format on

const ScreenBinding* findScreen(int key) {
  for (const ScreenBinding& binding : ScreenKeys)
    if (binding.key == key) return &binding;
  return nullptr;
}

int lowerCase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

void drawNumberLine(int atomicNumber, const ScreenPlace& place, bool highlighted) {
  if (!displayToggles.showAtomicNumbers) {
    drawBlanks(place.row - 1, place.column - 1, 3);
    return;
  }
  // The highlight is three columns wide; the plain cell always ends in a blank.
  const char* padding = atomicNumber < 10 ? "  " : atomicNumber < 100 || !highlighted ? " " : "";
  if (wmove(stdscr, place.row - 1, place.column - 1) == OK) wprintw(stdscr, "%d%s", atomicNumber, padding);
}

void drawSymbolLine(int atomicNumber, const ScreenPlace& place) {
  const char* symbol = ElementTable[atomicNumber].symbol;
  if (wmove(stdscr, place.row, place.column - 1) == OK) wprintw(stdscr, " %s%s", symbol, symbol[1] ? "" : " ");
}

void drawCell(GridCell cell, bool highlighted) {
  const int z = TableGrid[cell.row][cell.column];
  drawNumberLine(z, ScreenPosition[z], highlighted);
  drawSymbolLine(z, ScreenPosition[z]);
}

void clearPanel() {
  drawBlanks(4, 25, 3);
  drawBlanks(5, 30, 15);
  drawBlanks(6, 30, 13);
}

void clearConfiguration() {
  drawBlanks(17, 1, 39);
  drawBlanks(18, 2, 78);
}

void drawPanel(const ElementRecord& e) {
  drawBlanks(4, 25, 3);
  wmove(stdscr, 4, 25);
  wprintw(stdscr, "%d", e.atomicNumber);
  drawBlanks(5, 30, 15);
  drawText(5, 30, e.name);
  drawBlanks(6, 30, 13);
  drawText(6, 30, e.weightText);
}

void drawConfiguration(const ElementRecord& e) {
  drawText(17, 5, "electron configuration:");
  drawBlanks(18, 2, 78);
  drawText(18, 2, e.electronConfiguration);
}

void showSelection() {
  const ElementRecord& e = ElementTable[selectedElement()];
  if (displayToggles.showExpandedView) drawPanel(e);
  if (displayToggles.showConfiguration) drawConfiguration(e);
  setReverse(1);
  drawCell(CursorCell, true);
  setBold(0);
  setReverse(0);
  wmove(stdscr, 23, 79);
  wrefresh(stdscr);
}

void runScreen(const ScreenBinding& binding) {
  switch (binding.before) {
    case Before::Nothing: break;
    case Before::ClearScreen: wclear(stdscr); break;
    case Before::ClearSelection:
      clearPanel();
      clearConfiguration();
      setBold(0);
      setReverse(0);
      drawCell(CursorCell, false);
      break;
  }
  if (binding.screen) binding.screen();
  if (binding.elementScreen) binding.elementScreen(selectedElement());
  // A screen left with an arrow or function key leaves no bytes of it behind.
  discardPendingInput();
  if (binding.after == After::Nothing) return;
  wclear(stdscr);
  drawTableScreen();
  if (binding.after == After::RedrawTable) wrefresh(stdscr);
}

void openScreen(int key) {
  if (const ScreenBinding* binding = findScreen(key)) runScreen(*binding);
}

void switchConfiguration() {
  displayToggles.showConfiguration = !displayToggles.showConfiguration;
  if (!displayToggles.showConfiguration) clearConfiguration();
}

void switchAtomicNumbers() {
  displayToggles.showAtomicNumbers = !displayToggles.showAtomicNumbers;
  drawAtomicNumbers();
  wrefresh(stdscr);
}

void switchExpandedView() {
  displayToggles.showExpandedView = !displayToggles.showExpandedView;
  if (!displayToggles.showExpandedView) clearPanel();
}

void switchGroupLabels() {
  displayToggles.showGroupLabels = !displayToggles.showGroupLabels;
  drawGroupLabels(displayToggles.showGroupLabels);
  wrefresh(stdscr);
}

bool handleEscape() {
  const EscapeKey sequence = readEscapeSequence();
  switch (sequence.kind) {
    case EscapeKind::Up: moveUp(); break;
    case EscapeKind::Down: moveDown(); break;
    case EscapeKind::Right: moveRight(); break;
    case EscapeKind::Left: moveLeft(); break;
    case EscapeKind::Help: openScreen('?'); break;
    case EscapeKind::Do: openScreen('i'); break;
    case EscapeKind::Replay: return handleTableKey(sequence.key);
    case EscapeKind::Unknown: break;
  }
  return true;
}

}  // namespace

bool handleTableKey(int key) {
  switch (lowerCase(key)) {
    case 'h': moveLeft(); break;
    case 'j': moveDown(); break;
    case 'k': moveUp(); break;
    case 'l':
    case '9': moveRight(); break;
    case 'w': switchConfiguration(); break;
    case 'x': switchAtomicNumbers(); break;
    case 'y': switchExpandedView(); break;
    case 'z': switchGroupLabels(); break;
    case 'q': return false;
    case KeyEscape: return handleEscape();
    default: openScreen(lowerCase(key)); break;
  }
  return true;
}

void mainLoop() {
  for (;;) {
    showSelection();
    const int key = readKey();
    const GridCell before = CursorCell;
    const bool goOn = handleTableKey(key);
    setBold(0);
    setReverse(0);
    drawCell(before, false);
    wrefresh(stdscr);
    if (!goOn) return;
  }
}
