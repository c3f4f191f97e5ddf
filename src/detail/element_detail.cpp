// Element detail screen.
//
// Shows: one element's identity, physical data with units, electron
// configuration, isotopes, oxidation states and 13-line description on one
// page. Keys: h j k l (either case), 9 and the arrows move the table's cursor
// and the page follows it at once; "/" asks for an element on the bottom row
// and shows it; any other key (and ESC [ 2 8 ~, ESC [ 2 9 ~) leaves. Reads
// the element's record and description. Leaves the screen cleared with the
// table drawn, CursorCell on the last element shown.
#include "detail/element_detail.h"

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "detail/sound.h"
#include "table/element_prompt.h"
#include "table/table_view.h"
#include "ui/keys.h"

namespace {

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// Counts come from the record; never read past its slots.
int groupCount(int32_t count) { return std::clamp(static_cast<int>(count), 0, GroupSlots); }

// Adds texts to a page. A text placed where another already starts takes
// its place, as on a grid of cells.
class Placer {
 public:
  explicit Placer(DetailPage& page) : page_(page) { page_.count = 0; }

  void text(int row, int column, const char* text) {
    if (PlacedText* t = at(row, column)) std::snprintf(t->text, sizeof t->text, "%s", text);
  }
  void integer(int row, int column, int value) {
    if (PlacedText* t = at(row, column)) std::snprintf(t->text, sizeof t->text, "%d", value);
  }
  void real(int row, int column, double value) {
    if (PlacedText* t = at(row, column)) std::snprintf(t->text, sizeof t->text, "%f", value);
  }

 private:
  PlacedText* at(int row, int column) {
    if (row < 0 || row >= DetailPageRows || column < 0 || column >= DetailPageColumns) return nullptr;
    for (int i = 0; i < page_.count; ++i)
      if (page_.texts[i].row == row && page_.texts[i].column == column) return &page_.texts[i];
    if (page_.count >= DetailPageCapacity) std::abort();  // the capacity counts every text a page can have
    PlacedText& t = page_.texts[page_.count++];
    t.row = row;
    t.column = column;
    return &t;
  }
  DetailPage& page_;
};

// The melting and boiling points are degrees Celsius.
constexpr const char* TemperatureUnit = "C";

// Gases' densities are grams per litre; the others' kilograms per litre,
// which is grams per cubic centimetre.
const char* densityUnit(const ElementRecord& e) { return e.naturalState == NaturalState::Gas ? "g/l" : "kg/l"; }

// A value at `column` followed, one blank after it, by its unit.
void placeWithUnit(Placer& put, int row, int column, const char* value, const char* unit) {
  put.text(row, column, value);
  put.text(row, column + textLength(value) + 1, unit);
}

void placeProperties(Placer& put, const ElementRecord& e) {
  put.text(1, 32, e.name);
  put.text(2, 0, "Atomic Symbol :");
  put.text(2, 17, e.symbol);
  put.text(2, 40, "Atomic Weight    :");
  placeWithUnit(put, 2, 60, e.weightText, "a.m.u.");
  put.text(3, 0, "Atomic Number :");
  put.integer(3, 17, e.atomicNumber);
  put.text(3, 40, "Natural State    :");
  put.text(3, 60, naturalStateName(e.naturalState));
  put.text(4, 0, "Melting Point :");
  placeWithUnit(put, 4, 17, e.meltingPoint, TemperatureUnit);
  put.text(4, 40, "Density          :");
  placeWithUnit(put, 4, 60, e.density, densityUnit(e));
  put.text(5, 0, "Boiling Point :");
  placeWithUnit(put, 5, 17, e.boilingPoint, TemperatureUnit);
  put.text(5, 40, "Ionization Energy:");
  placeWithUnit(put, 5, 60, e.ionizationEnergy, "volts");
  put.text(6, 0, "Covalent Rad. :");
  put.text(6, 17, e.covalentRadius);
  put.text(6, 40, "Specific Heat    :");
  placeWithUnit(put, 6, 60, e.specificHeat, "cal/gm K");
  put.text(7, 0, "Cryst. Struct.:");
  put.text(7, 17, e.crystalStructure);
  put.text(7, 40, "Nat. Rel. Abund. :");
  put.real(7, 60, e.naturalAbundance);
  put.text(7, 68, "%");
  put.text(8, 0, "Electron Configuration:");
  put.text(9, 0, e.electronConfiguration);
}

// Returns the number of isotope lines placed below the heading.
int placeIsotopes(Placer& put, const ElementRecord& e) {
  const int n = groupCount(e.isotopeCount);
  if (n == 0) {
    put.text(11, 1, "There are no naturally occuring isotopes.");
  } else if (n == 1) {
    put.text(11, 1, "There is 1 naturally occuring isotope:");
  } else {
    put.text(11, 1, "There are ");
    put.integer(11, 11, n);
    put.text(11, 14, "naturally occuring isotopes:");
  }
  for (int i = 0; i < n; ++i) {
    const int row = 12 + i;
    const int a = textLength(e.isotopeAbundance[i]);
    put.text(row, 0, e.isotopeAbundance[i]);
    put.text(row, a + 1, "percent of isotope mass:");
    put.text(row, a + 26, e.isotopeMass[i]);
    put.text(row, a + 27 + textLength(e.isotopeMass[i]), "(a.m.u.)");
  }
  return n;
}

void placeOxidationStates(Placer& put, const ElementRecord& e, int row) {
  const int k = groupCount(e.oxidationStateCount);
  if (k == 0) return;
  const int l = textLength(e.name);
  put.text(row, 0, e.name);
  put.text(row, l + 1, "has");
  if (k == 1) {
    put.integer(row, l + 5, 1);
    put.text(row, l + 7, "common oxidation state:");
  } else {
    put.integer(row, l + 6, k);
    // A two-digit count needs the blank after it too.
    put.text(row, k >= 10 ? l + 9 : l + 8, "common oxidation states:");
  }
  for (int i = 0; i < k; ++i) {
    put.integer(row + 1, 4 * i, e.oxidationStates[i]);
    if (i < k - 1) put.text(row + 1, 4 * i + 2, ",");
  }
}

void placeDescription(Placer& put, const DescriptionParagraph& description) {
  for (int line = 0; line < DescriptionLines; ++line) put.text(11 + line, DetailDescriptionColumn, description[line]);
}

bool drawnBefore(const PlacedText& a, const PlacedText& b) {
  return a.row != b.row ? a.row < b.row : a.column < b.column;
}

}  // namespace

void composeDetailPage(DetailPage& page, const ElementRecord& e, const DescriptionParagraph& description) {
  Placer put(page);
  placeProperties(put, e);
  const int isotopeLines = placeIsotopes(put, e);
  placeOxidationStates(put, e, 12 + isotopeLines);
  placeDescription(put, description);
  // No two texts share a place (the Placer sees to it), so the order is
  // total and a plain sort, which needs no buffer, keeps it.
  std::sort(page.texts, page.texts + page.count, drawnBefore);
}

void drawDetailPage(const DetailPage& page) {
  drawPlacedTexts(std::span(page.texts, static_cast<std::size_t>(page.count)));
}

void showElementDetail(int atomicNumber) {
  static DetailPage page;  // 14 KB: kept off the stack
  int shown = atomicNumber;
  for (;;) {
    composeDetailPage(page, ElementTable[shown], ElementDescription[shown]);
    wclear(stdscr);
    drawDetailPage(page);
    wrefresh(stdscr);
    // The name clip is played here once sound playback opens audioOut.
    int next = StayOnElement;
    while (next == StayOnElement) {
      const KeyEvent key = readKey();
      // r and R record a new name clip while the audio stream is open;
      // without it they leave like any other key.
      next = key.isLetter('r') && audioOut != nullptr ? shown : followCursor(key);
    }
    if (next == 0) break;
    shown = next;
  }
  wclear(stdscr);
  drawTableScreen();
}
