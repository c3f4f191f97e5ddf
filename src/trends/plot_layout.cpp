#include "trends/plot_layout.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int NobleGases[] = {2, 10, 18, 36, 54, 86, 118};

// Dots a cell holds across and down.
int dotsAcross(PlotGlyphs glyphs) { return glyphs == PlotGlyphs::Braille ? 2 : 1; }
int dotsDown(PlotGlyphs glyphs) { return glyphs == PlotGlyphs::Braille ? 4 : 1; }

// The bit of a braille character for the dot `across` (0, 1) and `down`
// (0 to 3) in its cell: dots 1 to 3 and 7 down the left, 4 to 6 and 8 down
// the right.
unsigned brailleBit(int across, int down) {
  if (down == 3) return across == 0 ? 0x40u : 0x80u;
  return 1u << (down + 3 * across);
}

bool plotted(const PlotSeries& series, int z) {
  if (!series.has[z] || !std::isfinite(series.value[z])) return false;
  return !series.logScale || series.value[z] > 0;
}

// Where a value stands on the axis: its logarithm on a log scale.
double axisPosition(const PlotSeries& series, double value) { return series.logScale ? std::log10(value) : value; }
double valueAt(const PlotSeries& series, double position) {
  return series.logScale ? std::pow(10.0, position) : position;
}

// The screen's characters before they are written as bytes: an ASCII
// character, or the bits of a braille cell above 0xFF.
using Cells = unsigned[PlotLines][PlotScreenColumns];

void putDot(Cells& cells, int x, int y) {
  unsigned& cell = cells[PlotTopRow + y / 4][PlotLeftColumn + x / 2];
  const unsigned bits = cell >= 0x100 ? cell & 0xFFu : 0;
  cell = 0x100u | bits | brailleBit(x % 2, y % 4);
}

// The braille dots of a straight line from (x1, y1) to (x2, y2), x1 <= x2:
// each column of dots takes the heights the line passes over in it, so
// neighbouring columns meet.
void joinDots(Cells& cells, int x1, int y1, int x2, int y2) {
  if (x2 <= x1) {
    for (int y = y1 < y2 ? y1 : y2; y <= (y1 < y2 ? y2 : y1); ++y) putDot(cells, x1, y);
    return;
  }
  const auto heightAt = [&](double x) { return y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
  for (int x = x1; x <= x2; ++x) {
    const double from = heightAt(x - 0.5 < x1 ? x1 : x - 0.5);
    const double to = heightAt(x + 0.5 > x2 ? x2 : x + 0.5);
    const int low = static_cast<int>(std::lround(from < to ? from : to));
    const int high = static_cast<int>(std::lround(from < to ? to : from));
    for (int y = low; y <= high; ++y) putDot(cells, x, y);
  }
}

void put(Cells& cells, int row, int column, const char* text) {
  for (; *text != '\0' && column < PlotScreenColumns; ++text, ++column)
    if (column >= 0) cells[row][column] = static_cast<unsigned char>(*text);
}

// A row as bytes: braille cells as their three UTF-8 bytes (E2, A0 to A3,
// 80 to BF), blanks at its end cut off.
void writeRow(const unsigned (&cells)[PlotScreenColumns], char* out) {
  int end = PlotScreenColumns;
  while (end > 0 && cells[end - 1] == ' ') --end;
  char* at = out;
  for (int c = 0; c < end; ++c) {
    const unsigned cell = cells[c];
    if (cell < 0x100) {
      *at++ = static_cast<char>(cell);
      continue;
    }
    const unsigned bits = cell & 0xFFu;
    *at++ = static_cast<char>(0xE2);
    *at++ = static_cast<char>(0xA0 | (bits >> 6));
    *at++ = static_cast<char>(0x80 | (bits & 0x3F));
  }
  *at = '\0';
}

void layOutTitle(const PlotSeries& series, Cells& cells) {
  char title[PlotScreenColumns + 1];
  std::snprintf(title, sizeof title, "%s%s%s%s against atomic number%s", series.label, series.unit[0] ? " (" : "",
                series.unit, series.unit[0] ? ")" : "", series.logScale ? ", log scale" : "");
  put(cells, PlotTitleRow, 0, title);
}

// The value axis: a "+" and the value at its top, middle and bottom rows.
void layOutValueAxis(const PlotSeries& series, const PlotLayout& layout, Cells& cells) {
  for (int r = PlotTopRow; r < PlotAxisRow; ++r) cells[r][PlotValueAxisColumn] = '|';
  if (!layout.hasRange) return;
  const int down = PlotHeight * dotsDown(layout.glyphs);
  const double top = axisPosition(series, layout.greatest);
  const double bottom = axisPosition(series, layout.least);
  constexpr int Labelled[] = {0, PlotHeight / 2, PlotHeight - 1};
  for (const int r : Labelled) {
    if (r > 0 && top == bottom) break;
    // The value at the middle of the row's dots.
    const double dot = (r + 0.5) * dotsDown(layout.glyphs) - 0.5;
    const double share = down > 1 ? dot / (down - 1) : 0;
    const double value = r == 0                ? layout.greatest
                         : r == PlotHeight - 1 ? layout.least
                                               : valueAt(series, top - share * (top - bottom));
    char text[16];
    formatPlotValue(value, text, sizeof text);
    const int width = static_cast<int>(std::strlen(text));
    put(cells, PlotTopRow + r, PlotValueAxisColumn - 1 - width, text);
    cells[PlotTopRow + r][PlotValueAxisColumn] = '+';
  }
}

// The atomic number axis: a "+" under each noble gas on the table, its
// symbol below it (moved right past the one before, and left to end on the
// screen), and the range of atomic numbers left of it.
void layOutNumberAxis(const PlotSeries& series, const PlotLayout& layout, Cells& cells) {
  // The value axis's unit at its foot, as the title gives it.
  const int unitWidth = static_cast<int>(std::strlen(series.unit));
  if (unitWidth < PlotValueAxisColumn) put(cells, PlotAxisRow, PlotValueAxisColumn - 1 - unitWidth, series.unit);
  cells[PlotAxisRow][PlotValueAxisColumn] = '+';
  for (int c = PlotLeftColumn; c < PlotScreenColumns; ++c) cells[PlotAxisRow][c] = '-';
  char range[16];
  std::snprintf(range, sizeof range, "Z 1-%d", series.count);
  put(cells, PlotNobleRow, 0, range);
  int free = PlotLeftColumn;
  for (const int z : NobleGases) {
    if (z > series.count) break;
    const int column = layout.column[z];
    cells[PlotAxisRow][column] = '+';
    const char* symbol = ElementTable[z].symbol;
    const int width = static_cast<int>(std::strlen(symbol));
    int start = column < free ? free : column;
    if (start + width > PlotScreenColumns) start = PlotScreenColumns - width;
    put(cells, PlotNobleRow, start, symbol);
    free = start + width + 1;
  }
}

}  // namespace

void formatPlotValue(double value, char* out, std::size_t size) {
  // A year or a temperature in thousands reads best whole.
  const double magnitude = std::fabs(value);
  if (magnitude >= 1000 && magnitude < 1e7)
    std::snprintf(out, size, "%.0f", value);
  else
    std::snprintf(out, size, "%.3g", value);
}

void layOutPlot(const PlotSeries& series, PlotGlyphs glyphs, PlotLayout& layout) {
  layout.glyphs = glyphs;
  const int across = PlotWidth * dotsAcross(glyphs);
  const int down = PlotHeight * dotsDown(glyphs);

  layout.hasRange = false;
  for (int z = 1; z <= series.count; ++z) {
    if (!plotted(series, z)) continue;
    const double v = series.value[z];
    if (!layout.hasRange || v < layout.least) layout.least = v;
    if (!layout.hasRange || v > layout.greatest) layout.greatest = v;
    layout.hasRange = true;
  }
  const double top = layout.hasRange ? axisPosition(series, layout.greatest) : 0;
  const double bottom = layout.hasRange ? axisPosition(series, layout.least) : 0;

  static Cells cells;
  for (auto& row : cells)
    for (unsigned& cell : row) cell = ' ';

  for (int z = 0; z <= ModernElementCount; ++z) {
    layout.column[z] = -1;
    layout.row[z] = -1;
    layout.dotAcross[z] = -1;
    layout.dotHeight[z] = -1;
  }
  int before = 0;  // the last element with a point
  for (int z = 1; z <= series.count; ++z) {
    // The elements spread evenly over the dots across, the first at the
    // left edge and the last at the right.
    const int x =
        series.count > 1 ? static_cast<int>(std::lround(double(z - 1) * (across - 1) / (series.count - 1))) : 0;
    layout.dotAcross[z] = x;
    layout.column[z] = PlotLeftColumn + x / dotsAcross(glyphs);
    if (!plotted(series, z)) continue;
    // The greatest value at the top, the least at the bottom; all in the
    // middle when they are the same.
    const double share = top > bottom ? (top - axisPosition(series, series.value[z])) / (top - bottom) : 0.5;
    const int y = static_cast<int>(std::lround(share * (down - 1)));
    layout.dotHeight[z] = y;
    layout.row[z] = PlotTopRow + y / dotsDown(glyphs);
    if (glyphs == PlotGlyphs::Asterisk) {
      cells[layout.row[z]][layout.column[z]] = '*';
      continue;
    }
    putDot(cells, x, y);
    // Braille dots are fine enough to join neighbours with a line; a gap
    // stays where an element between them has no value.
    if (before == z - 1 && before > 0) joinDots(cells, layout.dotAcross[before], layout.dotHeight[before], x, y);
    before = z;
  }

  layOutTitle(series, cells);
  layOutValueAxis(series, layout, cells);
  layOutNumberAxis(series, layout, cells);
  for (int r = 0; r < PlotLines; ++r) writeRow(cells[r], layout.rows[r]);
}
