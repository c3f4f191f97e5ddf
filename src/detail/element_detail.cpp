// Element detail screen.
//
// Shows: one element's identity, physical data with units, electron
// configuration, isotopes, oxidation states and 13-line description on one
// page, and speaks the element's name where there is a sound output. Keys:
// h j k l (either case), 9 and the arrows move the table's cursor and the
// page follows it at once; "/" asks for an element on the bottom row and
// shows it; with a sound output r and R record a new name clip; any other
// key (and ESC [ 2 8 ~, ESC [ 2 9 ~) leaves. Reads the element's record and
// description and its name clip. Leaves the screen cleared with the table
// drawn, CursorCell on the last element shown.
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

// Where the page puts each property of listDetailProperties, in its order:
// the label, then the value, then the unit one blank after the value or at a
// column of its own.
struct PropertyPlace {
  int labelRow;
  int labelColumn;
  const char* label;  // nullptr: none
  int valueRow;
  int valueColumn;
  int unitColumn;  // 0: one blank after the value
};

// clang-format off
constexpr PropertyPlace PropertyPlaces[DetailPropertyCount] = {
  // label row, column, text                  value row, column  unit column
  {1, 0,  nullptr,                                 1, 32, 0},   // name, as the title
  {2, 0,  "Atomic Symbol :",                       2, 17, 0},
  {3, 0,  "Atomic Number :",                       3, 17, 0},
  {2, 40, "Atomic Weight    :",                    2, 60, 0},
  {3, 40, "Natural State    :",                    3, 60, 0},
  {4, 0,  "Melting Point :",                       4, 17, 0},
  {5, 0,  "Boiling Point :",                       5, 17, 0},
  {4, 40, "Density          :",                    4, 60, 0},
  {5, 40, "Ionization Energy:",                    5, 60, 0},
  {6, 0,  "Covalent Rad. :",                       6, 17, 0},
  {6, 40, "Specific Heat    :",                    6, 60, 0},
  {7, 0,  "Cryst. Struct.:",                       7, 17, 0},
  {7, 40, "Nat. Rel. Abund. :",                    7, 60, 68},  // "%" at 68 whatever the figure's width
  {8, 0,  "Electron Configuration:",               9, 0,  0},
};
// clang-format on

void placeProperties(Placer& put, const ElementRecord& e) {
  DetailProperties properties;
  listDetailProperties(e, properties);
  for (int i = 0; i < DetailPropertyCount; ++i) {
    const PropertyPlace& place = PropertyPlaces[i];
    const DetailProperty& property = properties[i];
    if (place.label) put.text(place.labelRow, place.labelColumn, place.label);
    put.text(place.valueRow, place.valueColumn, property.value);
    if (property.unit[0] == '\0') continue;
    const int unitColumn =
        place.unitColumn != 0 ? place.unitColumn : place.valueColumn + textLength(property.value) + 1;
    put.text(place.valueRow, unitColumn, property.unit);
  }
}

// Returns the number of isotope lines placed below the heading.
int placeIsotopes(Placer& put, const ElementRecord& e) {
  const int n = listedIsotopes(e);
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
  const int k = listedOxidationStates(e);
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

void listDetailProperties(const ElementRecord& e, DetailProperties& properties) {
  const auto set = [&properties](int i, const char* name, const char* value, const char* unit) {
    properties[i].name = name;
    std::snprintf(properties[i].value, sizeof properties[i].value, "%s", value);
    properties[i].unit = unit;
  };
  char number[16];
  std::snprintf(number, sizeof number, "%d", static_cast<int>(e.atomicNumber));
  char abundance[32];
  std::snprintf(abundance, sizeof abundance, "%f", e.naturalAbundance);
  // In the order of PropertyPlaces.
  set(0, "name", e.name, "");
  set(1, "symbol", e.symbol, "");
  set(2, "atomic number", number, "");
  set(3, "atomic weight", e.weightText, "a.m.u.");
  set(4, "natural state", naturalStateName(e.naturalState), "");
  set(5, "melting point", e.meltingPoint, TemperatureUnit);
  set(6, "boiling point", e.boilingPoint, TemperatureUnit);
  set(7, "density", e.density, densityUnit(e));
  set(8, "ionization energy", e.ionizationEnergy, "volts");
  set(9, "covalent radius", e.covalentRadius, "");
  set(10, "specific heat", e.specificHeat, "cal/gm K");
  set(11, "crystal structure", e.crystalStructure, "");
  set(12, "natural abundance", abundance, "%");
  set(13, "electron configuration", e.electronConfiguration, "");
}

int listedIsotopes(const ElementRecord& e) { return groupCount(e.isotopeCount); }

int listedOxidationStates(const ElementRecord& e) { return groupCount(e.oxidationStateCount); }

void joinDescription(const DescriptionParagraph& description, char* out, int size) {
  int used = 0;
  out[0] = '\0';
  for (const char* line : description) {
    int length = textLength(line);
    while (length > 0 && line[length - 1] == ' ') --length;
    if (length == 0) continue;
    const bool joined = used == 0 || out[used - 1] == '-';
    const int wanted = used + (joined ? 0 : 1) + length;
    if (wanted >= size) break;
    if (!joined) out[used++] = ' ';
    std::memcpy(out + used, line, static_cast<std::size_t>(length));
    used += length;
    out[used] = '\0';
  }
}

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
    // Heard each time the page is shown; a missing clip is reported here only.
    if (soundOn()) playNameClip(shown, true);
    int next = StayOnElement;
    while (next == StayOnElement) {
      const KeyEvent key = readKey();
      // r and R record a new name clip while there is a sound output; without
      // one they leave like any other key. The page is shown again and the
      // new clip heard at once.
      if (key.isLetter('r') && soundOn()) {
        recordNameClip(shown);
        next = shown;
      } else {
        next = followCursor(key);
      }
    }
    if (next == 0) break;
    shown = next;
  }
  wclear(stdscr);
  drawTableScreen();
}
