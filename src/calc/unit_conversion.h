// The unit converter's computing, apart from its screens: reading a typed
// quantity, looking up factors, converting, formatting the result line and
// the places of the domain menu and the unit lists. Nothing here draws.
#pragma once

#include <cstddef>

#include "calc/unit_tables.h"
#include "ui/menu.h"

// A typed quantity: its value and `precision`, the number of digits typed
// after the decimal point, which is also the number of decimals shown.
// `nonZero` says a digit other than 0 was typed, so a value of 0 is one that
// was too small for a double.
struct Quantity {
  double value;
  int precision;
  bool nonZero;
};

// Reads a quantity: blanks, an optional sign, the integer part (blanks
// between its digits are skipped), "." and the fraction digits, blanks, an
// optional E or e, blanks, then the exponent: its signs and digits (a "-"
// makes it negative; the letter may be left out, "2.5 3" is 2.5E3). A sign
// is read only in front of the number and in front of the exponent digits;
// anywhere after a digit it ends the quantity ("5-3" is 5). Whatever fits
// nowhere ends the quantity; no digits at all read as 0. The value is the
// typed number rounded once to the nearest double, at any length; one beyond
// the range of a double is an infinity.
Quantity parseQuantity(const char* text);

// The same reading, with how far it went (`length` bytes of the text) and
// whether what it read is a number as a person writes one: a digit before
// the exponent, a digit after an E or e, at most one sign in the exponent.
// The screen takes what parseQuantity takes; a quantity given whole, as on
// the command line, is read by readWholeQuantity.
struct QuantityReading {
  Quantity quantity;
  std::size_t length;
  bool wellFormed;
};
QuantityReading readQuantity(const char* text);

// A well-formed quantity and nothing after it but blanks: "5-3", "1.2.3",
// "1e5e5", "--5", "-", "." and "+" are refused (false), not read as far as
// they go. `quantity` is set only when true.
bool readWholeQuantity(const char* text, Quantity& quantity);

// quantity / factor(source) * factor(target), taken as quantity times the
// ratio of the two factors: that ratio is always in range, so the result
// passes the range of a double only when the true result does.
double convertByFactors(const UnitRecord& source, const UnitRecord& target, double quantity);

// A temperature of `scale` in kelvin.
double kelvinOf(TemperatureScale scale, double quantity);

// Between the temperature scales, each pair by its own formula: a quantity
// kept in its scale is returned unchanged, and celsius and fahrenheit do not
// pass through kelvin, so no digits are lost on the way.
double convertTemperature(TemperatureScale source, TemperatureScale target, double quantity);

// Temperature by formula, every other domain by its factors.
double convertQuantity(const ConversionDomain& domain, const UnitRecord& source, const UnitRecord& target,
                       double quantity);

// What a conversion gives: a value to show, or why there is none. A
// temperature below absolute zero has no value in any scale. A value beyond
// the range of a double, or a typed quantity that was, is too large. In the
// factor domains a non-zero quantity whose result (or whose own value) is 0
// or below the smallest normal double has lost digits: too small.
enum class ConversionOutcome { Value, BelowAbsoluteZero, TooLarge, TooSmall };
struct ConversionResult {
  ConversionOutcome outcome;
  double value;  // meaningful for ConversionOutcome::Value
};
ConversionResult convertTyped(const ConversionDomain& domain, const UnitRecord& source, const UnitRecord& target,
                              const Quantity& quantity);

// The result line for `precision` decimals: the quantity as typed, the source
// unit, "=", the value in exponent notation, the target unit. Up to twelve
// decimals a tie in the last printed digit rounds away from zero, even when
// the double stands a few units in its last place short of the tie (980665
// dynes show as 9.8067e+05 with four decimals). Returns false, leaving `out`
// empty, for a precision above MaxResultPrecision: no line is shown then. The
// text is cut to fit `size`.
inline constexpr int MaxResultPrecision = 17;
bool formatResult(char* out, std::size_t size, int precision, const char* quantityText, const char* source,
                  double value, const char* target);

// A value with `digits` significant digits (1 to 17) in the shortest of
// fixed and exponent notation, trailing zeros dropped ("%.*g"): 3.1069,
// 5000, 1e+24. A tie in the last digit rounds away from zero, as in
// formatResult.
void formatSignificant(char* out, std::size_t size, double value, int digits);

// The significant digits typed in a quantity's number, from its first
// non-zero digit to its last digit ("5" 1, "5.000" 4, "0.0250" 3, "1 000"
// 4); 0 when it has none.
int typedSignificantDigits(const char* text);

// The line shown for a conversion: the result line for a value (none above
// MaxResultPrecision, as formatResult), else a one-line message, whatever
// the precision: "-300 celcius is below absolute zero (-273.15 celcius)",
// "1E300 meters in picometers is too large to show", "... too small to
// show". Returns false, leaving `out` empty, when no line is shown.
bool formatConversion(char* out, std::size_t size, const ConversionResult& result, int precision,
                      const char* quantityText, const UnitRecord& source, const UnitRecord& target);

// The domain menu: two columns of ten, every other row from row 3, at
// columns 2 and 42.
inline constexpr MenuShape DomainMenuShape = {.itemCount = 0,
                                              .rowsPerColumn = DomainMenuCapacity / 2,
                                              .columnsPerPage = 2,
                                              .firstRow = 3,
                                              .rowStep = 2,
                                              .firstColumn = 2,
                                              .columnStep = 40};
MenuShape domainMenuShape(int domainCount);

// Every key that is no move leaves the domain menu, but Return, space and
// Do, which choose.
inline constexpr MenuRules DomainMenuRules = {.sideways = true,
                                              .bellAtEdge = true,
                                              .enter = MenuVerdict::Choose,
                                              .space = MenuVerdict::Choose,
                                              .doKey = MenuVerdict::Choose,
                                              .help = MenuVerdict::Leave,
                                              .other = MenuVerdict::Leave};

// A unit list: one column of `unitCount` names downwards from (firstRow,
// column).
MenuShape unitListShape(int unitCount, int firstRow, int column);

// A unit list moves up and down only; Return and Do pick, space leaves,
// anything else beeps.
inline constexpr MenuRules UnitListRules = {.sideways = false,
                                            .bellAtEdge = true,
                                            .enter = MenuVerdict::Choose,
                                            .space = MenuVerdict::Leave,
                                            .doKey = MenuVerdict::Choose,
                                            .help = MenuVerdict::Bell,
                                            .other = MenuVerdict::Bell};
