// Finding the converter's units from what is typed on the command line, and
// reading "5 km" as a quantity and a unit. Nothing here draws; the unit
// converter's screen picks its units from lists instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/unit_tables.h"

// How well a typed unit names a unit of a domain: by its whole name (any
// case) or an abbreviation (case as written), or by the start of a name
// (any case) that no other unit of the domain shares.
enum class UnitMatch { None, Start, Whole };
struct UnitFound {
  const UnitRecord* unit;  // nullptr for UnitMatch::None
  UnitMatch match;
};
// `domain` is one of ConversionDomains; another has no units to find.
UnitFound findUnitIn(const ConversionDomain& domain, std::string_view typed);

// The domains in which both typed units name a unit, with the best matches
// (whole names and abbreviations before starts), in the menu's order: one
// candidate is the conversion meant; several (a start such as "c" that names
// centimeters and celcius, with "f" for feet and fahrenheit) leave the
// choice to the user. A text that is a unit's symbol in some domain is never
// the start of a name in another: "s" to "m" (seconds, meters) has none.
struct ConversionUnits {
  const ConversionDomain* domain;
  const UnitRecord* source;
  const UnitRecord* target;
};
struct ConversionCandidates {
  ConversionUnits found[DomainMenuCapacity];
  int count;
};
ConversionCandidates findConversionCandidates(std::string_view source, std::string_view target);

// The one candidate; `domain` is nullptr when no domain has both units, or
// when several have them equally well.
ConversionUnits findConversionUnits(std::string_view source, std::string_view target);

// The domains in which `typed` names a unit best: by a whole name or an
// abbreviation where any domain has one ("C": Temperature and Quantity of
// Electricity, not Distance, where it starts centimeters), else by a start;
// in the menu's order.
struct UnitDomains {
  const ConversionDomain* found[DomainMenuCapacity];
  int count;
};
UnitDomains domainsOfUnit(std::string_view typed);

// The first of them, or nullptr.
const ConversionDomain* domainOfUnit(std::string_view typed);

// The domain of the unit, or the abbreviation, that is spelt most like
// `typed` (fewest letters to change, any case): where to look for the unit
// meant. Of several equally near, the first in the menu's order.
const ConversionDomain& nearestDomain(std::string_view typed);

// The spellings (names and abbreviations) nearest to `typed`, all those at
// the least distance, in the order nearestDomain weighs them: for a text
// that names no unit, the units it may have meant, whose domains may be
// several ("kilograme": kilograms, but "metre": meters and liters).
struct NearSpelling {
  const ConversionDomain* domain;
  std::string_view text;
};
inline constexpr int NearSpellingCapacity = 16;
struct NearSpellings {
  NearSpelling found[NearSpellingCapacity];
  int count;  // those kept, up to the capacity
  int distance;
};
NearSpellings nearestSpellings(std::string_view typed);

// Letters to change, add or take away to turn one text into another, letters
// compared in any case; the texts are cut at SpellingCompared bytes, enough
// to tell unit names apart. A pattern is one text made ready to be compared
// with many: a word of bits per byte value, so a comparison costs a few word
// operations per byte of the other text.
inline constexpr std::size_t SpellingCompared = 48;
struct SpellingPattern {
  explicit SpellingPattern(std::string_view typed);
  int distanceTo(std::string_view text) const;

  std::uint64_t positions[256] = {};  // bit i: the pattern's byte i is this one, in either case
  std::size_t length = 0;
};
int spellingDistance(std::string_view a, std::string_view b);

// "5 km" as the number "5" and the unit "km". The number is what a quantity
// may hold (digits, blanks, a sign, a point, an exponent); an "e" starts
// the unit unless a digit, after blanks or a sign, follows it ("5 ergs",
// "1e3 ergs"). Both without blanks around them.
struct QuantityText {
  std::string_view number;
  std::string_view unit;
};
QuantityText splitQuantity(std::string_view text);
