// Plot screen.
//
// Shows: one property against atomic number, in braille dots where the
// locale writes UTF-8 and "*" elsewhere, the value axis with its range and
// the unit in the title, the noble gases marked on the atomic number axis, a
// "^" under the chosen element and its name and value on the row below.
// Keys: Left and Right (and h, l) walk the elements, and with --mouse a
// click chooses the element under it; Tab or "]" steps to the next property,
// "[" to the one before; any other key leaves (the wheel does nothing). Reads the
// property's values and the element records. Starts on the table's
// selected element and leaves the table's cursor where it was; the main
// loop redraws the table.
#include "plot/plot_screen.h"

#include <curses.h>

#include <cstdio>
#include <cstdlib>

#include "platform/character_set.h"
#include "table/cursor.h"
#include "trends/plot_series.h"
#include "ui/keys.h"
#include "ui/row_prompt.h"
#include "ui/terminal.h"

namespace {

constexpr int KeysRow = 23;
constexpr const char* KeysLine = "<- -> an element   Tab ] [ another property   any other key: back";

constexpr int Tab = 9;

// The layout is large: it stays in static storage, as the screen's own.
PlotSeries shownSeries;
PlotLayout shownLayout;

void drawPlotScreen(TrendProperty property, int chosen) {
  werase(stdscr);
  for (int r = 0; r < PlotLines; ++r) drawText(r, 0, shownLayout.rows[r]);
  const int column = shownLayout.column[chosen];
  drawText(PlotMarkerRow, column, "^");
  char name[PlotScreenColumns + 1];
  composePlotName(property, chosen, name, sizeof name);
  drawText(PlotNameRow, 0, name);
  drawText(KeysRow, 0, KeysLine);
  // The chosen element's point in reverse video, where it has one.
  if (shownLayout.row[chosen] >= 0) mvwchgat(stdscr, shownLayout.row[chosen], column, 1, A_REVERSE, 0, nullptr);
  wrefresh(stdscr);
}

// The element whose column is nearest to a clicked one; the first of them
// where several share it.
int elementAtColumn(int column) {
  int nearest = 1;
  for (int z = 2; z <= shownSeries.count; ++z)
    if (std::abs(shownLayout.column[z] - column) < std::abs(shownLayout.column[nearest] - column)) nearest = z;
  return nearest;
}

void runPlot(TrendProperty property) {
  const PlotGlyphs glyphs = localeInForceIsUtf8() ? PlotGlyphs::Braille : PlotGlyphs::Asterisk;
  int chosen = selectedElement();
  for (;;) {
    fillPlotSeries(property, shownSeries);
    layOutPlot(shownSeries, glyphs, shownLayout);
    bool sameProperty = true;
    while (sameProperty) {
      drawPlotScreen(property, chosen);
      const KeyEvent key = readKey();
      const Direction d = directionOf(key);
      if (d == Direction::Left || d == Direction::Right) {
        const int next = chosen + (d == Direction::Left ? -1 : 1);
        if (next < 1 || next > shownSeries.count)
          ringBell();
        else
          chosen = next;
      } else if (key.kind == KeyKind::Click) {
        chosen = elementAtColumn(key.column);
      } else if (isMouseReport(key)) {
        // The wheel, a release or a move: nothing to do here.
      } else if (key.is(Tab) || key.is(']')) {
        property = nextTrendProperty(property);
        sameProperty = false;
      } else if (key.is('[')) {
        property = previousTrendProperty(property);
        sameProperty = false;
      } else {
        return;
      }
    }
  }
}

}  // namespace

void showPlot() { runPlot(TrendProperty::IonizationEnergy); }

void showPlotOf(std::string_view typed) {
  if (const std::optional<TrendProperty> property = findTrendProperty(typed)) {
    runPlot(*property);
    return;
  }
  ringBell();
  char notice[PlotScreenColumns + 1];
  const int shown = typed.size() < 40 ? static_cast<int>(typed.size()) : 40;
  std::snprintf(notice, sizeof notice, "No property to plot is named \"%.*s\"", shown, typed.data());
  noticeOnRow(KeysRow, notice);
}
