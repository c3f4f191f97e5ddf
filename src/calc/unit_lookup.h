// Finding the converter's units from what is typed on the command line, and
// reading "5 km" as a quantity and a unit. Nothing here draws; the unit
// converter's screen picks its units from lists instead.
#pragma once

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
UnitFound findUnitIn(const ConversionDomain& domain, std::string_view typed);

// The domain in which both typed units name a unit; the best matches win
// (whole names before starts), then the first domain in the menu's order.
// `domain` is nullptr when no domain has both.
struct ConversionUnits {
  const ConversionDomain* domain;
  const UnitRecord* source;
  const UnitRecord* target;
};
ConversionUnits findConversionUnits(std::string_view source, std::string_view target);

// The first domain in which `typed` names a unit, or nullptr.
const ConversionDomain* domainOfUnit(std::string_view typed);

// The domain of the unit, or the abbreviation, that is spelt most like
// `typed` (fewest letters to change, any case): where to look for the unit
// meant.
const ConversionDomain& nearestDomain(std::string_view typed);

// "5 km" as the number "5" and the unit "km". The number is what a quantity
// may hold (digits, blanks, a sign, a point, an exponent); an "e" starts
// the unit unless a digit, after blanks or a sign, follows it ("5 ergs",
// "1e3 ergs"). Both without blanks around them.
struct QuantityText {
  std::string_view number;
  std::string_view unit;
};
QuantityText splitQuantity(std::string_view text);
