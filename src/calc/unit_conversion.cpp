// Reading quantities, converting and formatting for the unit converter.
#include "calc/unit_conversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int MenuRows = DomainMenuCapacity / 2;
constexpr double ZeroCelsius = 273.15;

// Past this an exponent decides only between infinity and zero, whatever
// the digits; capping it keeps the sum with the fraction length in range.
constexpr long long ExponentCap = 100000000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }

const char* skipBlanks(const char* p) {
  while (isBlank(*p)) ++p;
  return p;
}

// The digits and the power of ten go to strtod as one number, "<digits>e<n>",
// so that the value is rounded once, with no integer that can wrap, and
// without the decimal point that a locale could change.
double decimalValue(const std::string& digits, long long exponent) {
  if (digits.empty()) return 0;
  char power[32];
  std::snprintf(power, sizeof power, "e%lld", exponent);
  const std::string number = digits + power;
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace

Quantity parseQuantity(const char* text) {
  std::string digits;
  int precision = 0;
  const char* p = skipBlanks(text);

  bool negative = false;
  if (isSign(*p)) {
    negative = *p == '-';
    p = skipBlanks(p + 1);
  }
  for (; isDigit(*p) || isBlank(*p); ++p)
    if (isDigit(*p)) digits += *p;
  if (*p == '.') {
    for (++p; isDigit(*p); ++p) {
      digits += *p;
      ++precision;
    }
  }

  p = skipBlanks(p);
  bool exponentNegative = false;
  if (*p == 'E' || *p == 'e') {
    // Only a letter lets signs in: one straight after the number's digits
    // ("5-3", "2.5 -3") ends the quantity instead.
    for (p = skipBlanks(p + 1); isSign(*p); ++p)
      if (*p == '-') exponentNegative = true;
  }
  long long magnitude = 0;
  for (; isDigit(*p); ++p) magnitude = std::min(magnitude * 10 + (*p - '0'), ExponentCap);

  const double value = decimalValue(digits, (exponentNegative ? -magnitude : magnitude) - precision);
  // A typed "-0" is shown as 0, not as -0.
  return {value == 0 ? 0.0 : negative ? -value : value, precision};
}

double unitFactor(std::span<const UnitRecord> units, const char* name) {
  for (const UnitRecord& unit : units)
    if (std::strcmp(unit.name, name) == 0) return unit.factor;
  return 0;
}

double convertByFactors(std::span<const UnitRecord> units, const char* source, const char* target, double quantity) {
  return quantity / unitFactor(units, source) * unitFactor(units, target);
}

double convertTemperature(const char* source, const char* target, double quantity) {
  double kelvin = quantity;
  if (std::strcmp(source, "celcius") == 0) kelvin = quantity + ZeroCelsius;
  if (std::strcmp(source, "fahrenheit") == 0) kelvin = (quantity - 32) * 5 / 9 + ZeroCelsius;

  if (std::strcmp(target, "celcius") == 0) return kelvin - ZeroCelsius;
  if (std::strcmp(target, "fahrenheit") == 0) return (kelvin - ZeroCelsius) * 9 / 5 + 32;
  return kelvin;
}

double convertQuantity(const ConversionDomain& domain, const char* source, const char* target, double quantity) {
  if (std::strcmp(domain.name, "Temperature") == 0) return convertTemperature(source, target, quantity);
  return convertByFactors(domain.units, source, target, quantity);
}

bool formatResult(char* out, std::size_t size, int precision, const char* quantityText, const char* source,
                  double value, const char* target) {
  if (size > 0) out[0] = '\0';
  if (precision < 0 || precision > MaxResultPrecision) return false;
  // One blank less after "=" from two decimals on.
  if (precision <= 1)
    std::snprintf(out, size, "%s %s      =      %.*e %s", quantityText, source, precision, value, target);
  else
    std::snprintf(out, size, "%s %s      =     %.*e %s", quantityText, source, precision, value, target);
  return true;
}

MenuPlace placeMenuEntry(int index, int count) {
  const int line = index % MenuRows;
  const bool firstColumn = index < MenuRows;
  MenuPlace place{};
  place.column = firstColumn ? 2 : 42;
  place.row = 3 + 2 * line;
  place.up = line == 0 ? -1 : index - 1;
  place.down = line == MenuRows - 1 || index == count - 1 ? -1 : index + 1;
  place.right = firstColumn && index + MenuRows < count ? index + MenuRows : -1;
  place.left = firstColumn ? -1 : index - MenuRows;
  return place;
}
