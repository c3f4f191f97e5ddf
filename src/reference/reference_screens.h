// The reference screens opened from the table. Each is a constant list (a
// data file of this folder, or the element table) and a Pager that says how
// it is laid out and paged; showing it is running that pager. The pagers are
// here for the tests as well, which page them without a terminal.
#pragma once

#include <cstddef>
#include <span>

#include "ui/pager.h"

// Most members are constant lines of text paged by the reference keys:
// their pager is the lines, the header, the slots, the back count and the
// references screen.
template <std::size_t N>
Pager referenceLinesPager(const char* const (&lines)[N], std::span<const PlacedText> header, const PageSlots& slots,
                          int backCount, const ReferencesPage& references) {
  return Pager{
      .entryCount = static_cast<int>(N),
      .lines = lines,
      .drawEntry = nullptr,
      .header = header,
      .slots = slots,
      .backCount = backCount,
      .keys = PagerKeys::Reference,
      .references = &references,
  };
}

Pager metalAttributesPager();        // a
Pager physicalConstantsPager();      // p
Pager electronegativityPager();      // e
Pager ionsPager();                   // i
Pager unitsAndPrefixesPager();       // u
Pager tableFormsPager();             // v
Pager mineralsPager();               // m
Pager bondEnergiesPager();           // b
Pager electrochemicalSeriesPager();  // o
Pager nobelPrizesPager();            // n
Pager solubilityProductsPager();     // s
Pager timeLinePager();               // t

// One row of a page as the screen draws it. The electronegativity row of
// entry n is element n + 1: its label, Pauling, Sanderson and Allred-Rochow
// figures at columns 2, 22, 42 and 64.
inline constexpr int ElectronegativityRowTexts = 4;
void composeElectronegativityRow(int entry, int row, PlacedText (&texts)[ElectronegativityRowTexts]);
// The ions' row of entry n: cation n (name, formula, charge with "+") from
// column 1 and anion n (with "-") from column 41, each while its list lasts.
// Returns the number of texts.
inline constexpr int IonRowTexts = 6;
int composeIonRow(int entry, int row, PlacedText (&texts)[IonRowTexts]);
// A mineral takes a row more above its name when its formula carries an
// oxidation state, raised above the formula's row.
int mineralRowsAbove(int entry);

// The named groups lit on the table (g): the group after a key on group
// `group` (1 to ElementGroupCount): l and the right arrow the next, h and
// the left arrow the one before, k and the up arrow two on, j and the down
// arrow two back, each wrapping round the list; GroupsLeft for any other key.
inline constexpr int GroupsLeft = 0;
int groupAfterKey(int group, const KeyEvent& key);

void showElementGroups();
void showMinerals();
void showMetalAttributes();
void showPhysicalConstants();
void showElectronegativities();
void showIons();
void showUnitsAndPrefixes();
void showTableForms();
void showBondEnergies();
void showElectrochemicalSeries();
void showNobelPrizes();
void showSolubilityProducts();
void showTimeLine();
