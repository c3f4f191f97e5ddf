/*
 * Answers which elements were known by a given year: knownBy checks one element against
 * DiscoveryYears, countKnownBy tallies the elements on the table shown, and readYear turns typed
 * text into the year they take.
 */
#include "trends/discovery.h"

#include <cstddef>
#include <cstdlib>

#include "elements/element_record.h"
#include "text/characters.h"
#include "trends/discovery_years.h"

bool knownBy(int z, int year) {
  if (z < 1 || z > ModernElementCount) return false;
  const int discovered = DiscoveryYears[static_cast<std::size_t>(z)];
  return discovered == Antiquity || discovered <= year;
}

int countKnownBy(int year) {
  int count = 0;
  for (int z = 1; z <= elementsOnTable(); ++z)
    if (knownBy(z, year)) ++count;
  return count;
}

bool readYear(const char* typed, int& year) {
  const char* p = skipBlanks(typed);
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  if (!isDigit(*p)) return false;
  long value = 0;
  for (; isDigit(*p); ++p) {
    value = value * 10 + digitValue(*p);
    // Refuses anything past 100000, so the value stays small enough for the cast to int below.
    if (value > 100000) return false;
  }
  if (*skipBlanks(p) != '\0') return false;
  year = static_cast<int>(negative ? -value : value);
  return true;
}
