// The unit converter's computing, apart from its screens: reading a typed
// quantity, looking up factors, converting, formatting the result line and
// laying out the domain menu. Nothing here draws.
#pragma once

#include <cstddef>
#include <span>

#include "calc/unit_tables.h"

// A typed quantity: its value and `precision`, the number of digits typed
// after the decimal point, which is also the number of decimals shown.
struct Quantity {
  double value;
  int precision;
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

// The factor of the first unit of `units` named `name`, or 0 when none is.
double unitFactor(std::span<const UnitRecord> units, const char* name);

// quantity / factor(source) * factor(target).
double convertByFactors(std::span<const UnitRecord> units, const char* source, const char* target, double quantity);

// "celcius", "kelvin" and "fahrenheit", through kelvin.
double convertTemperature(const char* source, const char* target, double quantity);

// Temperature by formula, every other domain by its factors.
double convertQuantity(const ConversionDomain& domain, const char* source, const char* target, double quantity);

// The result line for `precision` decimals: the quantity as typed, the source
// unit, "=", the value in exponent notation, the target unit. Returns false,
// leaving `out` empty, for a precision above MaxResultPrecision: no line is
// shown then. The text is cut to fit `size`.
inline constexpr int MaxResultPrecision = 17;
bool formatResult(char* out, std::size_t size, int precision, const char* quantityText, const char* source,
                  double value, const char* target);

// Where a menu entry stands and which entries are its neighbours (-1: none).
struct MenuPlace {
  int column;
  int row;
  int left;
  int right;
  int up;
  int down;
};

// Entry i of `count` (at most DomainMenuCapacity): the first ten in column 2,
// the rest in column 42, on rows 3, 5, ... 21; up and down within a column,
// left and right between entries on the same row.
MenuPlace placeMenuEntry(int index, int count);
