// The maps of the table.
//
// What they show: the table with each cell in the look its figure gives
// (map_model), a head on rows 0 and 1, the selected element's figure in the
// panel's place (rows 4 to 6), and the key on row 23. Keys: those of each
// map (map_screens.h). What they read: the trends' figures and the shared
// cursor. What they leave: the cursor where the map left it, the property
// shown last, and the screen to be drawn again by the registry.
#include "maps/map_screens.h"

#include <curses.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "elements/element_categories.h"
#include "elements/element_record.h"
#include "maps/map_model.h"
#include "table/category_colours.h"
#include "table/cursor.h"
#include "table/display_toggles.h"
#include "table/table_view.h"
#include "trends/discovery.h"
#include "trends/matter_states.h"
#include "trends/trend_properties.h"
#include "ui/keys.h"
#include "ui/row_prompt.h"
#include "ui/terminal.h"

namespace {

constexpr int KeyRowNumber = 23;
constexpr int PanelColumn = 25;
constexpr int PanelTextColumn = 30;
constexpr int PanelWidth = 20;

TrendProperty shownProperty = TrendProperty::Electronegativity;

constexpr const char* NoProperty = "No such property: Tab steps through them";
constexpr const char* NoTemperature = "No temperature: give one as 25C, 298.15K or 77F";
constexpr const char* NoYear = "No year: give one as 1869";

// Whether the cells take colours of their own: colour is on and the
// terminal has 256. Otherwise the maps mark their cells with characters.
bool cellColours = false;

void startMapColours() {
  const MapColours colours = mapColours(terminalBackground());
  cellColours = startCellColours(colours.colours);
}

void drawCell(int z, const CellStyle& style, bool selected) {
  if (!style.shown) {
    const ScreenPlace& place = ScreenPosition[z];
    drawBlanks(place.row - 1, place.column - 1, 3);
    drawBlanks(place.row, place.column - 1, 3);
    return;
  }
  drawMapCell(z, {style.colour, style.mark[0] != '\0' ? style.mark : nullptr, selected});
}

void drawHead(const char* title, const char* keys) {
  const int titleLength = static_cast<int>(std::strlen(title));
  const int keysLength = static_cast<int>(std::strlen(keys));
  drawText(0, titleLength < 80 ? (80 - titleLength) / 2 : 0, title);
  drawText(1, keysLength < 80 ? (80 - keysLength) / 2 : 0, keys);
  if (displayToggles.showGroupLabels) drawGroupLabels(1);
}

void drawKeyRow(const KeyRow& row) {
  drawBlanks(KeyRowNumber, 0, 79);
  for (int i = 0; i < row.count; ++i) {
    const KeyPiece& piece = row.pieces[i];
    if (piece.colour != 0) setCellColour(piece.colour);
    drawText(KeyRowNumber, piece.column, piece.text);
    if (piece.colour != 0) setCellColour(0);
  }
}

// The panel: the number, the name and a line of the map's own.
void drawPanel(int z, const char* line) {
  drawBlanks(4, PanelColumn, 4);
  char number[8];
  std::snprintf(number, sizeof number, "%d", z);
  drawText(4, PanelColumn, number);
  drawBlanks(5, PanelTextColumn, PanelWidth);
  drawText(5, PanelTextColumn, ElementTable[static_cast<std::size_t>(z)].name);
  drawBlanks(6, PanelTextColumn, PanelWidth);
  drawText(6, PanelTextColumn, line);
}

void show() {
  parkCursor();
  wrefresh(stdscr);
}

// A property's map.

CellStyle trendStyleOf(const TrendScale& scale, int z) {
  return trendCellStyle(elementTrendStep(scale, ElementTable[static_cast<std::size_t>(z)]), cellColours);
}

void drawTrendPanel(int z) {
  char line[48];
  const std::optional<double> value = trendValue(ElementTable[static_cast<std::size_t>(z)], shownProperty);
  if (!value) {
    std::snprintf(line, sizeof line, "no figure");
  } else {
    char figure[24];
    formatTrendValue(shownProperty, *value, figure, sizeof figure);
    const char* unit = trendPropertyInfo(shownProperty).unit;
    std::snprintf(line, sizeof line, "%s%s%s", figure, unit[0] != '\0' ? " " : "", unit);
  }
  drawPanel(z, line);
}

void drawTrendMap(const TrendScale& scale) {
  wclear(stdscr);
  char title[80];
  std::snprintf(title, sizeof title, "The table by %s", trendPropertyInfo(shownProperty).label);
  drawHead(title, "Tab or ]: next property  [: previous  Enter: its page  other keys: back");
  for (int z = 1; z <= elementsOnTable(); ++z) drawCell(z, trendStyleOf(scale, z), z == selectedElement());
  drawTrendPanel(selectedElement());
  drawKeyRow(composeScaleRow(scale, cellColours));
}

// Says on the key row what an argument did not name, until the next key,
// which the map then reads.
void noticeUnread(const char* notice) {
  if (notice == nullptr) return;
  ringBell();
  noticeOnRow(KeyRowNumber, notice);
}

void runTrendMap(const char* notice) {
  startMapColours();
  TrendScale scale = trendScale(shownProperty);
  drawTrendMap(scale);
  show();
  noticeUnread(notice);
  for (;;) {
    const KeyEvent key = readKey();
    switch (mapActionFor(key)) {
      case MapAction::Move: {
        const int before = selectedElement();
        moveCursor(cursorDirection(key));
        const int after = selectedElement();
        if (after != before) {
          drawCell(before, trendStyleOf(scale, before), false);
          drawCell(after, trendStyleOf(scale, after), true);
          drawTrendPanel(after);
        }
        show();
        break;
      }
      case MapAction::NextProperty:
      case MapAction::PreviousProperty:
        shownProperty = mapActionFor(key) == MapAction::NextProperty ? nextTrendProperty(shownProperty)
                                                                     : previousTrendProperty(shownProperty);
        scale = trendScale(shownProperty);
        drawTrendMap(scale);
        show();
        break;
      case MapAction::OpenDetail:
        // The table opens the page of the selected element with it.
        unreadKey(key);
        return;
      case MapAction::Leave: return;
    }
  }
}

// The states of matter.

void drawStates(double kelvin) {
  for (int z = 1; z <= elementsOnTable(); ++z)
    drawCell(z, stateCellStyle(stateAt(ElementTable[static_cast<std::size_t>(z)], kelvin), cellColours), false);
  drawKeyRow(composeStatesRow(kelvin, cellColours));
  show();
}

// Asks on row 23 for a value; false when none was given.
bool askOnKeyRow(const char* prompt, char* typed, int length) {
  return promptOnRow(KeyRowNumber, prompt, typed, length) && typed[0] != '\0';
}

void runStates(double kelvin, const char* notice) {
  startMapColours();
  wclear(stdscr);
  drawHead("The states of the elements at one atmosphere",
           "+ -: 100 K  < >: 10 K  t: type a temperature  other keys: back");
  drawStates(kelvin);
  noticeUnread(notice);
  for (;;) {
    const StepKey step = temperatureKey(readKey());
    if (step.action == StepAction::Leave) return;
    if (step.action == StepAction::Change) {
      kelvin = changedTemperature(kelvin, step.by);
    } else {
      char typed[24];
      if (!askOnKeyRow("Temperature (25C, 298.15K, 77F): ", typed, 20)) {
        drawStates(kelvin);
        continue;
      }
      const std::optional<double> read = readTemperature(typed);
      if (read) {
        kelvin = *read;
      } else {
        drawStates(kelvin);
        noticeUnread(NoTemperature);
        continue;
      }
    }
    drawStates(kelvin);
  }
}

// The elements known by a year.

void drawKnown(int year) {
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const bool known = knownBy(z, year);
    if (known) {
      drawTableCell(z, CellLook::Plain);
      continue;
    }
    drawCell(z, knownCellStyle(false, cellColours), false);
  }
  drawKeyRow(composeKnownRow(year, countKnownBy(year)));
  show();
}

void runDiscovery(int year, const char* notice) {
  startMapColours();
  wclear(stdscr);
  drawHead("The elements known by a year", "+ -: 10 years  < >: 1 year  t: type a year  other keys: back");
  drawKnown(year);
  noticeUnread(notice);
  for (;;) {
    const StepKey step = yearKey(readKey());
    if (step.action == StepAction::Leave) return;
    if (step.action == StepAction::Change) {
      year += step.by;
    } else {
      char typed[12];
      int read = 0;
      if (askOnKeyRow("Year: ", typed, 8) && readYear(typed, read)) {
        year = read;
      } else if (typed[0] != '\0') {
        drawKnown(year);
        noticeUnread(NoYear);
        continue;
      }
    }
    drawKnown(year);
  }
}

}  // namespace

void showTrendMap() { runTrendMap(nullptr); }

void showTrendMapOf(std::string_view name) {
  const std::optional<TrendProperty> property = findTrendProperty(name);
  if (property) shownProperty = *property;
  runTrendMap(property ? nullptr : NoProperty);
}

void showStates() { runStates(RoomTemperature, nullptr); }

void showStatesAt(std::string_view temperature) {
  const std::optional<double> kelvin = readTemperature(temperature);
  runStates(kelvin ? *kelvin : RoomTemperature, kelvin ? nullptr : NoTemperature);
}

void showDiscovery() { runDiscovery(PeriodicSystemYear, nullptr); }

void showDiscoveryIn(std::string_view year) {
  char typed[16];
  std::snprintf(typed, sizeof typed, "%.*s", static_cast<int>(year.size() < 15 ? year.size() : 15), year.data());
  int read = PeriodicSystemYear;
  const bool given = year.size() < 15 && readYear(typed, read);
  runDiscovery(given ? read : PeriodicSystemYear, given ? nullptr : NoYear);
}
