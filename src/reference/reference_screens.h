// The reference screens opened from the table. Each is a constant list (a
// data file of this folder, or the element table) and a Pager that says how
// it is laid out and paged; showing it is running that pager.
#pragma once

#include <cstddef>
#include <span>

#include "ui/pager.h"

// The members drawn entry by entry, from a table of records or from a
// model of this folder: their pager is the entry count and that drawing,
// the header, the slots, the back count and the references screen.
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

// Most members are constant lines of text: the same, with the lines as
// the entries.
template <std::size_t N>
Pager referenceLinesPager(const char* const (&lines)[N], std::span<const PlacedText> header, const PageSlots& slots,
                          int backCount, const ReferencesPage& references) {
  Pager pager = referenceEntriesPager(static_cast<int>(N), nullptr, header, slots, backCount, references);
  pager.lines = lines;
  return pager;
}

// The members' pagers, each defined in its screen file and opened through
// the registry of screens, which runs it; the tests page them without a
// terminal.
Pager metalAttributesPager();
Pager physicalConstantsPager();
Pager electronegativityPager();
Pager ionsPager();
Pager unitsAndPrefixesPager();
Pager tableFormsPager();
Pager mineralsPager();
Pager bondEnergiesPager();
Pager electrochemicalSeriesPager();
Pager nobelPrizesPager();
Pager solubilityProductsPager();
Pager timeLinePager();

// The named groups lit on the table: not a pager, it walks a list of groups.
void showElementGroups();
