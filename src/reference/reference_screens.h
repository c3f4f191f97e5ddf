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

// The other members' screens draw each entry themselves, from a table of
// records or from a model of this folder: their pager is the entry count
// and that drawing instead of the lines.
inline Pager referenceEntriesPager(int entryCount, void (*drawEntry)(int entry, int row, int column),
                                   std::span<const PlacedText> header, const PageSlots& slots, int backCount,
                                   const ReferencesPage& references) {
  return Pager{
      .entryCount = entryCount,
      .lines = nullptr,
      .drawEntry = drawEntry,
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
