// Reading quantities, converting and formatting for the unit converter.
#include "calc/unit_conversion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/characters.h"

namespace {

// Absolute zero is 0 kelvin, -273.15 celsius and -459.67 fahrenheit.
constexpr double ZeroCelsius = 273.15;
constexpr double AbsoluteZeroFahrenheit = -459.67;
constexpr double FreezingFahrenheit = 32;

// Past this an exponent decides only between infinity and zero, whatever
// the digits; capping it keeps the sum with the fraction length in range.
constexpr long long ExponentCap = 100000000;

bool isSign(char c) { return c == '+' || c == '-'; }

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

// A difference of fahrenheit degrees in celsius degrees (the kelvin's
// size), times 5/9, and back, times 9/5. Near the end of the range the
// division goes first, so that no step passes it while the result does not.
double celsiusDegrees(double degrees) { return std::abs(degrees) <= DBL_MAX / 5 ? degrees * 5 / 9 : degrees / 9 * 5; }
double fahrenheitDegrees(double degrees) {
  return std::abs(degrees) <= DBL_MAX / 9 ? degrees * 9 / 5 : degrees / 5 * 9;
}

double absoluteZeroIn(TemperatureScale scale) {
  switch (scale) {
    case TemperatureScale::Celsius: return -ZeroCelsius;
    case TemperatureScale::Fahrenheit: return AbsoluteZeroFahrenheit;
    default: return 0;
  }
}

// Up to this many decimals a tie in the last one is rounded away from zero.
constexpr int TieRoundingPrecision = 12;

// The value as printed: with up to TieRoundingPrecision decimals, moved four
// units in its last place away from zero. A result carries up to about two
// and a half of them from the typed quantity, the factors and the two steps
// of the conversion, so one that stands for a decimal tie (1 kilogram-meter
// is 9.80665 joules) lies a hair to one side of it or the other; moved, it
// rounds away from zero from either side (9.8067, as the definition rounds).
// Only a value that close to a tie prints differently, and a double that
// close cannot be told from the tie anyway.
double valueToPrint(double value, int precision) {
  if (precision > TieRoundingPrecision) return value;
  const double moved = value * (1 + 4 * DBL_EPSILON);
  return std::isfinite(moved) ? moved : value;
}

// Zero, or so small that a double holds it with fewer digits than usual.
bool underflowed(double value) { return std::abs(value) < DBL_MIN; }

}  // namespace

QuantityReading readQuantity(const char* text) {
  TypedDigits digits;
  int precision = 0;
  bool numberDigits = false;
  const char* p = skipBlanks(text);

  bool negative = false;
  if (isSign(*p)) {
    negative = *p == '-';
    p = skipBlanks(p + 1);
  }
  for (; isDigit(*p) || isBlank(*p); ++p)
    if (isDigit(*p)) {
      digits.add(*p);
      numberDigits = true;
    }
  if (*p == '.') {
    for (++p; isDigit(*p); ++p) {
      digits.add(*p);
      numberDigits = true;
      ++precision;
    }
  }

  p = skipBlanks(p);
  bool exponentNegative = false;
  bool exponentBegun = false;
  int exponentSigns = 0;
  if (*p == 'E' || *p == 'e') {
    exponentBegun = true;
    // Only a letter lets signs in: one straight after the number's digits
    // ("5-3", "2.5 -3") ends the quantity instead.
    for (p = skipBlanks(p + 1); isSign(*p); ++p) {
      ++exponentSigns;
      if (*p == '-') exponentNegative = true;
    }
  }
  long long magnitude = 0;
  bool exponentDigits = false;
  for (; isDigit(*p); ++p) {
    magnitude = std::min(magnitude * 10 + digitValue(*p), ExponentCap);
    exponentDigits = true;
  }

  const double value = digits.value((exponentNegative ? -magnitude : magnitude) - precision);
  const bool nonZero = digits.kept > 0;  // leading zeros are not kept
  // A typed "-0" is shown as 0, not as -0.
  const Quantity quantity = {value == 0 ? 0.0 : negative ? -value : value, precision, nonZero};
  const bool wellFormed = numberDigits && (!exponentBegun || exponentDigits) && exponentSigns <= 1;
  return {quantity, static_cast<std::size_t>(p - text), wellFormed};
}

Quantity parseQuantity(const char* text) { return readQuantity(text).quantity; }

bool readWholeQuantity(const char* text, Quantity& quantity) {
  const QuantityReading reading = readQuantity(text);
  if (!reading.wellFormed || *skipBlanks(text + reading.length) != '\0') return false;
  quantity = reading.quantity;
  return true;
}

double convertByFactors(const UnitRecord& source, const UnitRecord& target, double quantity) {
  return quantity * (target.factor / source.factor);
}

double kelvinOf(TemperatureScale scale, double quantity) {
  switch (scale) {
    case TemperatureScale::Celsius: return quantity + ZeroCelsius;
    case TemperatureScale::Fahrenheit: return celsiusDegrees(quantity - AbsoluteZeroFahrenheit);
    default: return quantity;
  }
}

double convertTemperature(TemperatureScale source, TemperatureScale target, double quantity) {
  using enum TemperatureScale;
  if (source == target) return quantity;
  if (source == Celsius && target == Fahrenheit) return fahrenheitDegrees(quantity) + FreezingFahrenheit;
  if (source == Fahrenheit && target == Celsius) return celsiusDegrees(quantity - FreezingFahrenheit);
  const double kelvin = kelvinOf(source, quantity);
  if (target == Celsius) return kelvin - ZeroCelsius;
  if (target == Fahrenheit) return fahrenheitDegrees(kelvin) + AbsoluteZeroFahrenheit;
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
  const double printed = valueToPrint(value, precision);
  // One blank less after "=" from two decimals on.
  if (precision <= 1)
    std::snprintf(out, size, "%s %s      =      %.*e %s", quantityText, source, precision, printed, target);
  else
    std::snprintf(out, size, "%s %s      =     %.*e %s", quantityText, source, precision, printed, target);
  return true;
}

void formatSignificant(char* out, std::size_t size, double value, int digits) {
  digits = std::clamp(digits, 1, MaxResultPrecision);
  std::snprintf(out, size, "%.*g", digits, valueToPrint(value, digits - 1));
}

int typedSignificantDigits(const char* text) {
  int digits = 0;
  bool started = false;
  const char* p = skipBlanks(text);
  if (isSign(*p)) p = skipBlanks(p + 1);
  // The integer part (blanks between its digits), then the fraction.
  for (bool fraction = false;; ++p) {
    if (isDigit(*p)) {
      started = started || *p != '0';
      if (started) ++digits;
    } else if (*p == '.' && !fraction) {
      fraction = true;
    } else if (!(isBlank(*p) && !fraction)) {
      break;
    }
  }
  return digits;
}

ConversionResult convertTyped(const ConversionDomain& domain, const UnitRecord& source, const UnitRecord& target,
                              const Quantity& quantity) {
  if (domain.kind == DomainKind::Temperature && kelvinOf(source.scale, quantity.value) < 0)
    return {ConversionOutcome::BelowAbsoluteZero, 0};
  const double value = convertQuantity(domain, source, target, quantity.value);
  if (!std::isfinite(value)) return {ConversionOutcome::TooLarge, 0};
  if (domain.kind != DomainKind::Temperature && quantity.nonZero && (underflowed(value) || underflowed(quantity.value)))
    return {ConversionOutcome::TooSmall, 0};
  return {ConversionOutcome::Value, value};
}

bool formatConversion(char* out, std::size_t size, const ConversionResult& result, int precision,
                      const char* quantityText, const UnitRecord& source, const UnitRecord& target) {
  switch (result.outcome) {
    case ConversionOutcome::Value:
      return formatResult(out, size, precision, quantityText, source.name, result.value, target.name);
    case ConversionOutcome::BelowAbsoluteZero:
      std::snprintf(out, size, "%s %s is below absolute zero (%g %s)", quantityText, source.name,
                    absoluteZeroIn(source.scale), source.name);
      return true;
    case ConversionOutcome::TooLarge:
      std::snprintf(out, size, "%s %s in %s is too large to show", quantityText, source.name, target.name);
      return true;
    case ConversionOutcome::TooSmall:
      std::snprintf(out, size, "%s %s in %s is too small to show", quantityText, source.name, target.name);
      return true;
  }
  return false;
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
