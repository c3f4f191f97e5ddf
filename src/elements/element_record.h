// The element record and the tables that place the elements on the screen.
//
// Every table here is constant data built by the compiler from the per-field
// source tables in this directory (element_identities.h and its siblings);
// nothing is written at run time and nothing runs at start-up to fill them.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int ElementCount = 109;
inline constexpr int GroupSlots = 15;  // room in each counted group of a record

// The state of an element in nature, at room temperature.
enum class NaturalState : int32_t { Solid, Liquid, Gas };

// The state as the pages show it: "Solid", "Liq" or "Gas".
constexpr const char* naturalStateName(NaturalState state) {
  switch (state) {
    case NaturalState::Solid: return "Solid";
    case NaturalState::Liquid: return "Liq";
    case NaturalState::Gas: return "Gas";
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
  char ionicRadius[GroupSlots][6];
  int32_t ionicCharge[GroupSlots];
  int32_t coordinationNumber[GroupSlots];
  double naturalAbundance;
  char electronConfiguration[80];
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
extern const std::array<ElementRecord, ElementCount + 1> ElementTable;

inline constexpr int GridRows = 11;
inline constexpr int GridColumns = 19;

// The periodic table as atomic numbers, 0 for an empty cell. Row 0 and
// column 0 are the label border, row 8 separates the two detached rows.
// clang-format off
inline constexpr int32_t TableGrid[GridRows][GridColumns] = {
  {0,  0,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
  {0,  1,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  2},
  {0,  3,  4,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  5,  6,  7,  8,  9, 10},
  {0, 11, 12,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0, 13, 14, 15, 16, 17, 18},
  {0, 19, 20, 21,  22,  23,  24,  25,  26,  27, 28, 29, 30, 31, 32, 33, 34, 35, 36},
  {0, 37, 38, 39,  40,  41,  42,  43,  44,  45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
  {0, 55, 56, 57,  72,  73,  74,  75,  76,  77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
  {0, 87, 88, 89, 104, 105, 106, 107, 108, 109,  0,  0,  0,  0,  0,  0,  0,  0,  0},
  {0,  0,  0,  0,   0,   0,   0,   0,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0},
  {0,  0,  0,  0,  58,  59,  60,  61,  62,  63, 64, 65, 66, 67, 68, 69, 70, 71,  0},
  {0,  0,  0,  0,  90,  91,  92,  93,  94,  95, 96, 97, 98, 99,100,101,102,103,  0},
};
// clang-format on

struct ScreenPlace {
  int32_t row;
  int32_t column;
};

struct Placement {
  ScreenPlace cell[GridRows][GridColumns];  // CellPosition
  ScreenPlace element[ElementCount + 1];    // ScreenPosition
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
extern const DescriptionParagraph ElementDescription[ElementCount + 1];

// The record whose symbol is exactly `symbol` (case-sensitive), or nullptr.
const ElementRecord* findElementBySymbol(const char* symbol);
