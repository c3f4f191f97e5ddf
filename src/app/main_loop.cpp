// Main loop of the table screen.
//
// Shows: the highlighted cell, the element panel (rows 4-6 from column 25)
// and the electron configuration (rows 17-18). Keys: h j k l, 9 and the
// arrows move; w x y z switch parts of the screen; q quits; the keys of
// ScreenKeys open the other screens, and "/" asks for an element to move to.
// Reads the element identities and the grid; leaves CursorCell and
// displayToggles where the user put them.
#include "app/main_loop.h"

#include <curses.h>

#include "calc/formula_screen.h"
#include "calc/unit_converter.h"
#include "detail/element_detail.h"
#include "detail/ionic_radii.h"
#include "elements/element_record.h"
#include "glossary/definitions_screen.h"
#include "reference/reference_screens.h"
#include "help/help_screen.h"
#include "table/cursor.h"
#include "table/element_prompt.h"
#include "table/table_view.h"
#include "ui/keys.h"
#include "ui/terminal.h"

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
  {.key = '/',      .screen = findElementOnTable,       .after = After::Nothing},
  {.key = '?',      .screen = showHelp},
  {.key = 'f',      .screen = showFormulaWeight},
  {.key = 'c',      .screen = showUnitConverter},
  {.key = 'd',      .screen = showDefinitions,   .before = Before::ClearScreen},
  {.key = 'a',      .screen = showMetalAttributes},
  {.key = 'g',      .screen = showElementGroups, .before = Before::ClearSelection},
  {.key = 'e',      .screen = showElectronegativities},
  {.key = 'i',      .screen = showIons},
  {.key = 'm',      .screen = showMinerals},
  {.key = 'p',      .screen = showPhysicalConstants},
  {.key = 'u',      .screen = showUnitsAndPrefixes},
  {.key = 'v',      .screen = showTableForms},
  {.key = 'b',      .screen = showBondEnergies},
  {.key = 'o',      .screen = showElectrochemicalSeries},
  {.key = 'n',      .screen = showNobelPrizes},
  {.key = 's',      .screen = showSolubilityProducts},
  {.key = 't',      .screen = showTimeLine},
};
// clang-format on

const ScreenBinding* findScreen(int key) {
  for (const ScreenBinding& binding : ScreenKeys)
    if (binding.key == key) return &binding;
  return nullptr;
}

int lowerCase(int key) { return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key; }

// The key as the key table names it: a letter in lower case, Enter and space
// as themselves; the Help key is ?, and the Do key opens what i opens.
int tableKey(const KeyEvent& key) {
  switch (key.kind) {
    case KeyKind::Enter:
    case KeyKind::Space:
    case KeyKind::Char: return lowerCase(key.code);
    case KeyKind::Help: return '?';
    case KeyKind::Do: return 'i';
    default: return 0;
  }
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
  drawTableCell(selectedElement(), CellLook::Selected);
  parkCursor();
  wrefresh(stdscr);
}

void runScreen(const ScreenBinding& binding) {
  switch (binding.before) {
    case Before::Nothing: break;
    case Before::ClearScreen: wclear(stdscr); break;
    case Before::ClearSelection:
      clearPanel();
      clearConfiguration();
      drawTableCell(selectedElement(), CellLook::Plain);
      break;
  }
  if (binding.screen) binding.screen();
  if (binding.elementScreen) binding.elementScreen(selectedElement());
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

}  // namespace

bool handleTableKey(const KeyEvent& key) {
  const Direction direction = cursorDirection(key);
  if (direction != Direction::None) {
    moveCursor(direction);
    return true;
  }
  switch (tableKey(key)) {
    case 'w': switchConfiguration(); break;
    case 'x': switchAtomicNumbers(); break;
    case 'y': switchExpandedView(); break;
    case 'z': switchGroupLabels(); break;
    case 'q': return false;
    case 0: break;
    default: openScreen(tableKey(key)); break;
  }
  return true;
}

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
