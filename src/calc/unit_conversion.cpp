// Reading quantities, converting and formatting for the unit converter.
#include "calc/unit_conversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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

// The digits typed, without leading zeros, for strtod. Past KeptDigits only
// whether a non-zero digit followed still matters: no decimal needs more than
// 769 significant digits to round to the nearest double, and one final 1
// stands for the non-zero rest, so a number just past a halfway point still
// rounds up. Fixed room: any length is read without the heap.
constexpr int KeptDigits = 800;

struct TypedDigits {
  char text[KeptDigits + 1 + 32];  // the digits kept, the 1, "e<exponent>", the terminator
  int kept = 0;
  long long dropped = 0;  // digits past the kept ones: each one more power of ten
  bool nonZeroDropped = false;

  void add(char digit) {
    if (kept == 0 && digit == '0') return;
    if (kept < KeptDigits) {
      text[kept++] = digit;
    } else {
      ++dropped;
      if (digit != '0') nonZeroDropped = true;
    }
  }

  // The digits times 10^exponent, rounded once: the digits and the power of
  // ten go to strtod as one number, "<digits>e<n>", with no integer that can
  // wrap and without the decimal point that a locale could change.
  double value(long long exponent) {
    if (kept == 0) return 0;
    int length = kept;
    exponent += dropped;
    if (nonZeroDropped) {
      text[length++] = '1';
      --exponent;
    }
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "e%lld", exponent);
    return std::strtod(text, nullptr);
  }
};

}  // namespace

Quantity parseQuantity(const char* text) {
  TypedDigits digits;
  int precision = 0;
  const char* p = skipBlanks(text);

  bool negative = false;
  if (isSign(*p)) {
    negative = *p == '-';
    p = skipBlanks(p + 1);
  }
  for (; isDigit(*p) || isBlank(*p); ++p)
    if (isDigit(*p)) digits.add(*p);
  if (*p == '.') {
    for (++p; isDigit(*p); ++p) {
      digits.add(*p);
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

  const double value = digits.value((exponentNegative ? -magnitude : magnitude) - precision);
  // A typed "-0" is shown as 0, not as -0.
  return {value == 0 ? 0.0 : negative ? -value : value, precision};
}

double convertByFactors(const UnitRecord& source, const UnitRecord& target, double quantity) {
  return quantity / source.factor * target.factor;
}

double convertTemperature(TemperatureScale source, TemperatureScale target, double quantity) {
  double kelvin = quantity;
  if (source == TemperatureScale::Celsius) kelvin = quantity + ZeroCelsius;
  if (source == TemperatureScale::Fahrenheit) kelvin = (quantity - 32) * 5 / 9 + ZeroCelsius;

  if (target == TemperatureScale::Celsius) return kelvin - ZeroCelsius;
  if (target == TemperatureScale::Fahrenheit) return (kelvin - ZeroCelsius) * 9 / 5 + 32;
  return kelvin;
}

double convertQuantity(const ConversionDomain& domain, const UnitRecord& source, const UnitRecord& target,
                       double quantity) {
  if (domain.kind == DomainKind::Temperature) return convertTemperature(source.scale, target.scale, quantity);
  return convertByFactors(source, target, quantity);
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

MenuShape domainMenuShape(int domainCount) {
  MenuShape shape = DomainMenuShape;
  shape.itemCount = domainCount;
  return shape;
}

MenuShape unitListShape(int unitCount, int firstRow, int column) {
  return {.itemCount = unitCount,
          .rowsPerColumn = UnitListCapacity,
          .columnsPerPage = 1,
          .firstRow = firstRow,
          .rowStep = 1,
          .firstColumn = column,
          .columnStep = 0};
}
