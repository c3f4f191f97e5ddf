// Element detail screen.
//
// Shows: one element's identity, physical data with units, electron
// configuration, isotopes, oxidation states and 13-line description on one
// page. Keys: h j k l (either case), 9 and the arrows move the table's cursor
// and the page follows it at once; any other key (and ESC [ 2 8 ~, ESC [ 2 9 ~)
// leaves. Reads the element's record and description. Leaves the screen
// cleared with the table drawn, CursorCell on the last element shown.
#include "detail/element_detail.h"

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "detail/sound.h"
#include "shell/table_screen.h"

DetailLayout detailLayout;

namespace {

int textLength(const char* text) { return static_cast<int>(std::strlen(text)); }

// Counts come from the record; never read past its slots.
int groupCount(int32_t count) { return std::clamp(static_cast<int>(count), 0, GroupSlots); }

class Placer {
 public:
  explicit Placer(DetailLayout& layout) : layout_(layout) {}

  void text(int row, int column, const char* text) {
    if (LayoutCell* c = at(row, column)) {
      std::snprintf(c->text, sizeof c->text, "%s", text);
      c->kind = CellKind::Text;
    }
  }
  void reference(int row, int column, const char* text) {
    if (LayoutCell* c = at(row, column)) {
      c->reference = text;
      c->kind = CellKind::Reference;
    }
  }
  void integer(int row, int column, int value) {
    if (LayoutCell* c = at(row, column)) {
      c->integer = value;
      c->kind = CellKind::Integer;
    }
  }
  void real(int row, int column, double value) {
    if (LayoutCell* c = at(row, column)) {
      c->real = value;
      c->kind = CellKind::Real;
    }
  }

 private:
  LayoutCell* at(int row, int column) {
    if (row < 0 || row >= LayoutRows || column < 0 || column >= LayoutColumns) return nullptr;
    return &layout_.cell[row][column];
  }
  DetailLayout& layout_;
};

// The melting and boiling points are degrees Celsius.
constexpr const char* TemperatureUnit = "C";

// Gases' densities are grams per litre; the others' kilograms per litre,
// which is grams per cubic centimetre.
const char* densityUnit(const ElementRecord& e) { return std::strcmp(e.naturalState, "Gas") == 0 ? "g/l" : "kg/l"; }

// A value at `column` followed, one blank after it, by its unit.
void placeWithUnit(Placer& put, int row, int column, const char* value, const char* unit) {
  put.reference(row, column, value);
  put.text(row, column + textLength(value) + 1, unit);
}

void placeProperties(Placer& put, const ElementRecord& e) {
  put.reference(1, 32, e.name);
  put.text(2, 0, "Atomic Symbol :");
  put.reference(2, 17, e.symbol);
  put.text(2, 40, "Atomic Weight    :");
  placeWithUnit(put, 2, 60, e.weightText, "a.m.u.");
  put.text(3, 0, "Atomic Number :");
  put.integer(3, 17, e.atomicNumber);
  put.text(3, 40, "Natural State    :");
  put.reference(3, 60, e.naturalState);
  put.text(4, 0, "Melting Point :");
  placeWithUnit(put, 4, 17, e.meltingPoint, TemperatureUnit);
  put.text(4, 40, "Density          :");
  placeWithUnit(put, 4, 60, e.density, densityUnit(e));
  put.text(5, 0, "Boiling Point :");
  placeWithUnit(put, 5, 17, e.boilingPoint, TemperatureUnit);
  put.text(5, 40, "Ionization Energy:");
  placeWithUnit(put, 5, 60, e.ionizationEnergy, "volts");
  put.text(6, 0, "Covalent Rad. :");
  put.reference(6, 17, e.covalentRadius);
  put.text(6, 40, "Specific Heat    :");
  placeWithUnit(put, 6, 60, e.specificHeat, "cal/gm K");
  put.text(7, 0, "Cryst. Struct.:");
  put.reference(7, 17, e.crystalStructure);
  put.text(7, 40, "Nat. Rel. Abund. :");
  put.real(7, 60, e.naturalAbundance);
  put.text(7, 68, "%");
  put.text(8, 0, "Electron Configuration:");
  put.reference(9, 0, e.electronConfiguration);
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
    put.reference(row, 0, e.isotopeAbundance[i]);
    put.text(row, a + 1, "percent of isotope mass:");
    put.reference(row, a + 26, e.isotopeMass[i]);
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
  for (int line = 0; line < DescriptionLines; ++line) put.reference(11 + line, 50, description[line]);
}

void drawCell(int row, int column, const LayoutCell& c) {
  if (c.kind == CellKind::Empty || wmove(stdscr, row, column) != OK) return;
  switch (c.kind) {
    case CellKind::Empty: break;
    case CellKind::Reference: wprintw(stdscr, "%s", c.reference); break;
    case CellKind::Integer: wprintw(stdscr, "%d", c.integer); break;
    case CellKind::Real: wprintw(stdscr, "%f", c.real); break;
    case CellKind::Text: wprintw(stdscr, "%s", c.text); break;
  }
}

}  // namespace

void composeDetailLayout(DetailLayout& layout, const ElementRecord& e, const DescriptionParagraph& description) {
  for (auto& row : layout.cell)
    for (LayoutCell& c : row) c = LayoutCell{.text = {}, .reference = nullptr, .integer = 0, .real = 0.0, .kind = CellKind::Empty};
  Placer put(layout);
  placeProperties(put, e);
  const int isotopeLines = placeIsotopes(put, e);
  placeOxidationStates(put, e, 12 + isotopeLines);
  placeDescription(put, description);
}

void buildDetailLayout(int atomicNumber) {
  wclear(stdscr);
  composeDetailLayout(detailLayout, ElementTable[atomicNumber], ElementDescription[atomicNumber]);
}

void drawDetailLayout() {
  for (int row = 0; row < LayoutRows; ++row)
    for (int column = 0; column < LayoutColumns; ++column) drawCell(row, column, detailLayout.cell[row][column]);
}

void showElementDetail(int atomicNumber) {
  int shown = atomicNumber;
  for (;;) {
    buildDetailLayout(shown);  // clears the screen first
    drawDetailLayout();
    wrefresh(stdscr);
    // The name clip is played here once sound playback opens audioOut.
    const int key = readKey();
    // r and R record a new name clip while the audio stream is open; without
    // it they leave like any other key.
    if ((key == 'r' || key == 'R') && audioOut != nullptr) continue;
    const int next = stepCursor(key);
    if (next == 0) break;
    shown = next;
  }
  wclear(stdscr);
  drawTableScreen();
}

CursorStep stepForKey(int key) {
  switch (key) {
    case 'k':
    case 'K': return {StepKind::Move, Move::Up};
    case 'j':
    case 'J': return {StepKind::Move, Move::Down};
    case 'h':
    case 'H': return {StepKind::Move, Move::Left};
    case 'l':
    case 'L':
    case '9': return {StepKind::Move, Move::Right};
    case KeyEscape: return {StepKind::ReadSequence};
    default: return {StepKind::Leave};
  }
}

CursorStep stepForSequence(const EscapeKey& sequence) {
  switch (sequence.kind) {
    case EscapeKind::Up: return {StepKind::Move, Move::Up};
    case EscapeKind::Down: return {StepKind::Move, Move::Down};
    case EscapeKind::Right: return {StepKind::Move, Move::Right};
    case EscapeKind::Left: return {StepKind::Move, Move::Left};
    case EscapeKind::Replay: return stepForKey(sequence.key);
    case EscapeKind::Help:
    case EscapeKind::Do:
    case EscapeKind::Unknown: break;
  }
  return {StepKind::Leave};
}

int stepCursor(int key) {
  CursorStep step = stepForKey(key);
  while (step.kind == StepKind::ReadSequence) step = stepForSequence(readEscapeSequence());
  if (step.kind == StepKind::Leave) return 0;
  switch (step.move) {
    case Move::Up: moveUp(); break;
    case Move::Down: moveDown(); break;
    case Move::Left: moveLeft(); break;
    case Move::Right: moveRight(); break;
  }
  return selectedElement();
}
