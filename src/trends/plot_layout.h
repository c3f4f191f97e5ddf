// A property plotted against atomic number, computed before it is drawn:
// each element's point, the grid of dots (braille cells, or "*" where the
// terminal shows no UTF-8), the axes with their range and unit, the noble
// gases marked on the axis, and the line that names a chosen element. Nothing
// here draws, so the plot screen and the --plot answer share it.
#pragma once

#include <cstddef>

#include "elements/element_record.h"

// The series to plot: element z's value, where it has one, for the elements
// on the table. On a log scale a value that is not above zero has no point.
struct PlotSeries {
  int count;  // the last atomic number plotted: 109 or 118
  bool has[ModernElementCount + 1];
  double value[ModernElementCount + 1];
  bool logScale;
  const char* label;  // "first ionization energy"
  const char* unit;   // "eV", or "" for none
};

// How a dot is written: a braille character (U+2800 to U+28FF, 2 dots
// across and 4 down a cell) or a "*" a cell.
enum class PlotGlyphs { Braille, Asterisk };

// The plot on an 80x24 screen: the title on row 0, the dots in rows 1 to 18
// right of the value axis (column 9) with its values left of it, the atomic
// number axis on row 19 with the unit left of it and a "+" under each noble
// gas, their symbols on row 20.
inline constexpr int PlotScreenColumns = 80;
inline constexpr int PlotTitleRow = 0;
inline constexpr int PlotTopRow = 1;
inline constexpr int PlotHeight = 18;  // rows of dots
inline constexpr int PlotValueAxisColumn = 9;
inline constexpr int PlotLeftColumn = 10;
inline constexpr int PlotWidth = PlotScreenColumns - PlotLeftColumn;  // columns of dots
inline constexpr int PlotAxisRow = PlotTopRow + PlotHeight;
inline constexpr int PlotNobleRow = PlotAxisRow + 1;
inline constexpr int PlotMarkerRow = PlotNobleRow + 1;  // the "^" under the chosen element
inline constexpr int PlotNameRow = PlotMarkerRow + 1;   // the chosen element and its value
inline constexpr int PlotLines = PlotNobleRow + 1;      // the rows the plot itself fills
// A row of braille cells takes 3 bytes a cell.
inline constexpr int PlotRowBytes = 3 * PlotScreenColumns + 1;

struct PlotLayout {
  PlotGlyphs glyphs;
  // Rows 0 to PlotLines - 1 as written, blanks at their ends cut off.
  char rows[PlotLines][PlotRowBytes];
  // Each element's screen column (for every element on the table, with a
  // value or not) and the row of its point (-1 for none).
  int column[ModernElementCount + 1];
  int row[ModernElementCount + 1];
  // Its place in dots from the left and its height from the top of the
  // plot (0 the highest, -1 none): finer than the column and row, a braille
  // cell holding 2 dots across and 4 down. Braille joins the points of
  // neighbours with a line of dots; "*" marks the points alone.
  int dotAcross[ModernElementCount + 1];
  int dotHeight[ModernElementCount + 1];
  // The range of the value axis (the least and greatest value plotted);
  // none when no element has a point.
  bool hasRange;
  double least;
  double greatest;
};

void layOutPlot(const PlotSeries& series, PlotGlyphs glyphs, PlotLayout& layout);

// A value as the value axis prints it, in no more than 8 characters: whole
// from 1000 to below ten million ("1669", "-3422"), else three
// significant figures ("24.6", "0.0899", "1e-06").
void formatPlotValue(double value, char* out, std::size_t size);
