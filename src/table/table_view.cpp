// The table view: draws the periodic table at the places the element
// placement gives; no keys of its own.
#include "table/table_view.h"

#include <curses.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "elements/element_categories.h"
#include "elements/element_record.h"
#include "table/category_colours.h"
#include "ui/terminal.h"

DisplayToggles displayToggles;

namespace {

struct GroupLabel {
  int gridColumn;
  const char* text;
};

// clang-format off
constexpr GroupLabel GroupLabels[] = {
  {1, "I"},   {2, "II"},  {3, "III"}, {4, "IV"},  {5, "Vn"}, {6, "VIn"}, {7, "VII"},
  {8, "|- VIII -|"},      {11, "In"}, {12, "IIn"}, {13, "III"}, {14, "IV"}, {15, "V"},
  {16, "VI"}, {17, "VII"}, {18, "VIII"},
};
// clang-format on

struct PeriodLabel {
  int row;
  const char* text;
};

constexpr PeriodLabel PeriodLabels[] = {
    {4, "1"}, {6, "2"}, {8, "3"}, {10, "4"}, {12, "5"}, {14, "6"}, {16, "7"}, {20, "6"}, {22, "7"},
};

}  // namespace

void drawGroupLabels(int on) {
  for (const GroupLabel& label : GroupLabels) {
    const ScreenPlace& place = CellPosition[0][label.gridColumn];
    if (on)
      drawText(place.row, place.column, label.text);
    else
      drawBlanks(place.row, place.column, static_cast<int>(std::strlen(label.text)));
  }
  for (const PeriodLabel& label : PeriodLabels) drawText(label.row, 2, on ? label.text : " ");
}

namespace {

// Writes in the colour of the element's category (nothing without colour).
void setElementColour(int atomicNumber) { setColour(categoryColour(elementCategory(atomicNumber))); }

}  // namespace

void drawAtomicNumbers() {
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const ScreenPlace& place = ScreenPosition[z];
    if (displayToggles.showAtomicNumbers) {
      setElementColour(z);
      if (wmove(stdscr, place.row - 1, place.column - 1) == OK) wprintw(stdscr, "%d", z);
      setColour(0);
    } else {
      drawBlanks(place.row - 1, place.column - 1, 3);
    }
  }
}

void drawPlainSymbol(int atomicNumber) {
  const ScreenPlace& place = ScreenPosition[atomicNumber];
  drawBlanks(place.row, place.column - 1, 3);
  drawText(place.row, place.column, ElementTable[atomicNumber].symbol);
}

namespace {

// The number line of a cell, three columns from one left of the symbol.
void drawNumberLine(int atomicNumber, bool selected) {
  const ScreenPlace& place = ScreenPosition[atomicNumber];
  if (!displayToggles.showAtomicNumbers) {
    drawBlanks(place.row - 1, place.column - 1, 3);
  } else if (wmove(stdscr, place.row - 1, place.column - 1) == OK) {
    // The selection is three columns wide; a plain cell's number always
    // ends in a blank, which also wipes what a wider selection left.
    const char* padding = atomicNumber < 10 ? "  " : atomicNumber < 100 || !selected ? " " : "";
    wprintw(stdscr, "%d%s", atomicNumber, padding);
  }
}

}  // namespace

void drawTableCell(int atomicNumber, CellLook look) {
  setElementColour(atomicNumber);
  if (look == CellLook::Lit) {
    setReverse(1);
    drawPlainSymbol(atomicNumber);
    setReverse(0);
    setColour(0);
    return;
  }
  const bool selected = look == CellLook::Selected;
  setReverse(selected);
  drawNumberLine(atomicNumber, selected);
  // The symbol line is the plain one, in the look's attributes.
  drawPlainSymbol(atomicNumber);
  setColour(0);
  setBold(0);
  setReverse(0);
}

void drawMapCell(int atomicNumber, const MapCellLook& look) {
  const ScreenPlace& place = ScreenPosition[atomicNumber];
  char number[8];
  if (look.mark != nullptr)
    std::snprintf(number, sizeof number, "%-3.3s", look.mark);
  else if (displayToggles.showAtomicNumbers)
    std::snprintf(number, sizeof number, "%-3d", atomicNumber);
  else
    std::snprintf(number, sizeof number, "   ");
  char symbol[8];
  std::snprintf(symbol, sizeof symbol, " %-2.2s", ElementTable[atomicNumber].symbol);
  setCellColour(look.colour);
  setReverse(look.selected);
  drawText(place.row - 1, place.column - 1, number);
  drawText(place.row, place.column - 1, symbol);
  setReverse(0);
  setCellColour(0);
}

namespace {

// The key's width: it must end before the last column, where the cursor
// rests and where writing would scroll some terminals.
constexpr int colourKeyWidth() {
  int width = -1;
  for (const ElementCategoryMembers& category : ElementCategories)
    width += static_cast<int>(std::string_view(category.keyName).size()) + 1;
  return width;
}
static_assert(ColourKeyColumn + colourKeyWidth() <= 79);

}  // namespace

void drawColourKey() {
  if (!coloursOn()) return;
  int column = ColourKeyColumn;
  for (const ElementCategoryMembers& category : ElementCategories) {
    setColour(categoryColour(category.category));
    drawText(ColourKeyRow, column, category.keyName);
    column += static_cast<int>(std::strlen(category.keyName)) + 1;
  }
  setColour(0);
}

void drawTableScreen() {
  drawText(0, 17, "Quillane Periodic Table of the Elements");
  drawText(1, 22, " Use ? key to obtain key bindings");
  if (displayToggles.showGroupLabels) drawGroupLabels(1);
  if (displayToggles.showAtomicNumbers) drawAtomicNumbers();
  for (int z = 1; z <= elementsOnTable(); ++z) {
    setElementColour(z);
    drawText(ScreenPosition[z].row, ScreenPosition[z].column, ElementTable[z].symbol);
  }
  setColour(0);
  drawColourKey();
}
