// The element panel and the electron configuration of the selected element.
#include "table/selection_panel.h"

#include <curses.h>

#include <cstdio>

#include "elements/element_categories.h"
#include "elements/element_record.h"
#include "table/category_colours.h"
#include "table/cursor.h"
#include "table/display_toggles.h"
#include "table/table_view.h"
#include "ui/terminal.h"

namespace {

void drawPanel(const ElementRecord& e) {
  drawBlanks(4, 25, 3);
  wmove(stdscr, 4, 25);
  wprintw(stdscr, "%d", e.atomicNumber);
  drawBlanks(5, 30, 15);
  drawText(5, 30, e.name);
  drawBlanks(6, 30, 13);
  char weight[16];
  const bool massNumber = shownWeightIsMassNumber(e);
  std::snprintf(weight, sizeof weight, massNumber ? "[%s]" : "%s", shownWeightText(e));
  drawText(6, 30, weight);
}

// The legend: the selected element's category, in its colour where there
// is colour, on the panel's first row above the name, a place nothing else
// takes whatever the switches; read with the panel, not as a heading of the
// columns beside it.
constexpr int LegendRow = 4, LegendColumn = 30;

// Without colour the key's row names the selected element's category in
// words instead: what the colours would have told.
constexpr const char* CategoryWords = "Category: ";
constexpr int CategoryWordsWidth = 10 + CategoryNameWidth;

void drawLegend(int atomicNumber) {
  const ElementCategory category = elementCategory(atomicNumber);
  drawBlanks(LegendRow, LegendColumn, CategoryNameWidth);
  setColour(categoryColour(category));
  drawText(LegendRow, LegendColumn, elementCategoryName(category));
  setColour(0);
  if (coloursOn()) return;
  drawBlanks(ColourKeyRow, ColourKeyColumn, CategoryWordsWidth);
  drawText(ColourKeyRow, ColourKeyColumn, CategoryWords);
  waddstr(stdscr, elementCategoryName(category));
}

void drawConfiguration(const ElementRecord& e) {
  drawText(17, 5, "electron configuration:");
  drawBlanks(18, 2, 78);
  drawText(18, 2, shownConfiguration(e));
}

}  // namespace

void clearPanel() {
  drawBlanks(LegendRow, LegendColumn, CategoryNameWidth);
  if (!coloursOn()) drawBlanks(ColourKeyRow, ColourKeyColumn, CategoryWordsWidth);
  drawBlanks(4, 25, 3);
  drawBlanks(5, 30, 15);
  drawBlanks(6, 30, 13);
}

void clearConfiguration() {
  drawBlanks(17, 1, 39);
  drawBlanks(18, 2, 78);
}

void showSelection() {
  const ElementRecord& e = ElementTable[selectedElement()];
  if (displayToggles.showExpandedView) drawPanel(e);
  if (displayToggles.showConfiguration) drawConfiguration(e);
  drawLegend(selectedElement());
  drawTableCell(selectedElement(), CellLook::Selected);
  parkCursor();
  wrefresh(stdscr);
}
