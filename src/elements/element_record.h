// The element record and the tables that place the elements on the screen.
//
// Every table here is constant data built by the compiler from the per-field
// source tables in this directory (element_identities.h and its siblings);
// nothing is written at run time and nothing runs at start-up to fill them.
#pragma once

#include <array>
#include <cstdint>

// The classic table holds 109 elements, the modern one (--modern) all 118.
// Every record stands in the table whichever is shown; what is on the table
// now is elementsOnTable(), and an element past it is found by no lookup,
// drawn in no cell and weighed in no formula.
inline constexpr int ElementCount = 109;
inline constexpr int ModernElementCount = 118;
inline constexpr int GroupSlots = 15;  // room in each counted group of a record

// Which table the screens and the answers show; the classic one unless the
// start options ask for the modern one. Chosen once, before anything is
// drawn or answered.
enum class TableEdition { Classic, Modern };
void chooseTableEdition(TableEdition edition);
TableEdition tableEdition();
// 109 or 118.
int elementsOnTable();

// The state of an element in nature, at room temperature; NotKnown where no
// one has had enough of it to tell.
enum class NaturalState : int32_t { Solid, Liquid, Gas, NotKnown };

// The state as the pages show it: "Solid", "Liq", "Gas" or "N.A.".
constexpr const char* naturalStateName(NaturalState state) {
  switch (state) {
    case NaturalState::Solid: return "Solid";
    case NaturalState::Liquid: return "Liq";
    case NaturalState::Gas: return "Gas";
    case NaturalState::NotKnown: return "N.A.";
  }
  return "";
}

// One element. Texts are display strings of fixed capacity (terminator
// included); only the first *count* entries of a counted group mean anything.
struct ElementRecord {
  int32_t atomicNumber;
  char name[15];
  char symbol[3];
  char weightText[10];
  double weight;  // always the value of weightText
  // The IUPAC/CIAAW 2021 weight the modern table shows and weighs with.
  char weightText2021[13];
  double weight2021;  // always the value of weightText2021
  // No standard weight: weightText2021 is the mass number of the
  // longest-lived isotope, which the modern table shows as "[252]".
  bool massNumber2021;
  NaturalState naturalState;
  int32_t isotopeCount;
  char isotopeMass[GroupSlots][23];
  char isotopeAbundance[GroupSlots][23];
  int32_t oxidationStateCount;
  int32_t oxidationStates[GroupSlots];
  char density[10];
  char specificHeat[15];
  char boilingPoint[12];  // wide enough for "2700 (est.)"
  char meltingPoint[10];
  char ionizationEnergy[10];
  char covalentRadius[8];
  int32_t ionicRadiusCount;
  // Both columns of Shannon's table: ionicRadius holds the crystal radius,
  // the figure the radii screen has always shown, and effectiveIonicRadius
  // the effective ionic radius (0.14 smaller for a cation, 0.14 larger for
  // an anion).
  char ionicRadius[GroupSlots][6];
  char effectiveIonicRadius[GroupSlots][7];  // "-0.104" for N(+5)
  int32_t ionicCharge[GroupSlots];
  int32_t coordinationNumber[GroupSlots];
  double naturalAbundance;
  char electronConfiguration[80];
  // The modern table's reading: from 103 on over the radon core, marked
  // tentative or predicted, where the classic table writes the full form.
  char electronConfiguration2021[80];
  char electronegativityLabel[10];
  char electronegativityPauling[10];
  char electronegativitySanderson[10];
  char electronegativityAllredRochow[10];
  char crystalStructure[24];
};

// The entries of a counted group that mean anything: its count, never past
// its slots.
constexpr int listedInGroup(int32_t count) { return count < 0 ? 0 : count > GroupSlots ? GroupSlots : count; }

// Indexed by atomic number; record 0 is blank.
extern const std::array<ElementRecord, ModernElementCount + 1> ElementTable;

// The weight text of the table shown: the classic one or that of 2021.
const char* shownWeightText(const ElementRecord& e);
// Whether the weight of the table shown is a mass number, not a measured
// weight (the modern table's elements without a standard atomic weight);
// it is then printed in brackets, "[252]".
bool shownWeightIsMassNumber(const ElementRecord& e);
// The electron configuration of the table shown.
const char* shownConfiguration(const ElementRecord& e);

inline constexpr int GridRows = 11;
inline constexpr int GridColumns = 19;

// The periodic table as atomic numbers, 0 for an empty cell. Row 0 and
// column 0 are the label border, row 8 separates the two detached rows.
// Period 7 is complete; the classic table shows it to 109 only (elementAt).
// clang-format off
inline constexpr int32_t TableGrid[GridRows][GridColumns] = {
  {0,  0,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
  {0,  1,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  2},
  {0,  3,  4,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  5,  6,  7,  8,  9, 10},
  {0, 11, 12,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0, 13, 14, 15, 16, 17, 18},
  {0, 19, 20, 21,  22,  23,  24,  25,  26,  27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
  {0, 37, 38, 39,  40,  41,  42,  43,  44,  45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
  {0, 55, 56, 57,  72,  73,  74,  75,  76,  77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
  {0, 87, 88, 89, 104, 105, 106, 107, 108, 109,110,111,112,113,114,115,116,117,118},
  {0,  0,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
  {0,  0,  0,  0,  58,  59,  60,  61,  62,  63, 64, 65, 66, 67, 68, 69, 70, 71,  0},
  {0,  0,  0,  0,  90,  91,  92,  93,  94,  95, 96, 97, 98, 99,100,101,102,103,  0},
};
// clang-format on

// The element in grid cell (row, column) on the table shown, 0 for a cell
// that is empty there.
inline int elementAt(int row, int column) {
  const int z = TableGrid[row][column];
  return z <= elementsOnTable() ? z : 0;
}

struct ScreenPlace {
  int32_t row;
  int32_t column;
};

struct Placement {
  ScreenPlace cell[GridRows][GridColumns];      // CellPosition
  ScreenPlace element[ModernElementCount + 1];  // ScreenPosition
};

// Symbol of grid cell (r, c) at screen row 2 + 2r, column 2 + 4c; every
// element at the place of its cell. Entry 0 of the element places is written
// by every empty cell and is never drawn.
constexpr Placement placeElements() {
  Placement p{};
  for (int r = 0; r < GridRows; ++r)
    for (int c = 0; c < GridColumns; ++c) {
      p.cell[r][c] = {2 + 2 * r, 2 + 4 * c};
      p.element[TableGrid[r][c]] = p.cell[r][c];
    }
  return p;
}

inline constexpr Placement ElementPlacement = placeElements();
inline constexpr const auto& CellPosition = ElementPlacement.cell;
inline constexpr const auto& ScreenPosition = ElementPlacement.element;

// 13 display lines per element, at most 30 characters each (31 in carbon's
// historical paragraph), so they fit from the detail page's column 50.
inline constexpr int DescriptionLines = 13;
using DescriptionParagraph = char[DescriptionLines][32];
extern const DescriptionParagraph ElementDescription[ModernElementCount + 1];

// The record whose symbol is exactly `symbol` (case-sensitive), or nullptr;
// nullptr too for an element that is not on the table shown.
const ElementRecord* findElementBySymbol(const char* symbol);
