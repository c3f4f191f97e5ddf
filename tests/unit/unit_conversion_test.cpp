// The unit converter's computing: reading quantities, converting and the
// result line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "calc/unit_conversion.h"
#include "calc/unit_tables.h"

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

const ConversionDomain& domainNamed(const char* name) {
  for (const ConversionDomain& domain : ConversionDomains)
    if (std::strcmp(domain.name, name) == 0) return domain;
  ADD_FAILURE() << "no domain " << name;
  return ConversionDomains[0];
}

const UnitRecord& unitNamed(const ConversionDomain& domain, const char* name) {
  for (const UnitRecord& unit : domain.units)
    if (std::strcmp(unit.name, name) == 0) return unit;
  ADD_FAILURE() << "no unit " << name << " in " << domain.name;
  return domain.units[0];
}

double convert(const char* domainName, double quantity, const char* source, const char* target) {
  const ConversionDomain& domain = domainNamed(domainName);
  return convertQuantity(domain, unitNamed(domain, source), unitNamed(domain, target), quantity);
}

// ----- reading quantities

struct QuantityCase {
  const char* text;
  double value;
  int precision;
};

// clang-format off
const QuantityCase QuantityCases[] = {
  {"5",                       5,                  0},
  {"5.00",                    5,                  2},
  {"-40",                     -40,                0},
  {"-40.0",                   -40,                1},
  {"2.3E-6",                  2.3e-6,             1},
  {"2.3e-6",                  2.3e-6,             1},
  {"2.3 E -6",                2.3e-6,             1},
  {"  - 7.25",                -7.25,              2},
  {"1 000",                   1000,               0},
  {"1E12",                    1e12,               0},
  {"1e+3",                    1000,               0},
  {"+.5",                     0.5,                1},
  {"2.5 3",                   2500,               1},   // the exponent without its letter
  {"1E-+2",                   0.01,               0},   // any "-" before the exponent digits
  {"5.",                      5,                  0},
  {"abc",                     0,                  0},
  {"",                        0,                  0},
  {"-",                       0,                  0},
  {"-0",                      0,                  0},
  {"12x5",                    12,                 0},   // what fits nowhere ends it
  // beyond 32-bit integers: the value typed, not a wrapped one
  {"2147483648",              2147483648.0,       0},
  {"4294967297",              4294967297.0,       0},
  {"123456789012",            123456789012.0,     0},
  {"-999999999999",           -999999999999.0,    0},
  {"999 999 999 999",         999999999999.0,     0},
  {"0.1234567890123",         0.1234567890123,    13},
  {"1.0000000001",            1.0000000001,       10},
  {"3.14159265358979323",     3.14159265358979323, 17},
  {".123456789012345678",     0.123456789012345678, 18},
  {"0.00000000000000000001",  1e-20,              20},
  // past the range of a double
  {"1E400",                   Infinity,           0},
  {"-9E999",                  -Infinity,          0},
  {"1E-400",                  0,                  0},
  {"1E99999999999999999999",  Infinity,           0},
  // a sign after a digit ends the quantity; after E it is the exponent's
  {"5-3",                     5,                  0},
  {"2.5+1",                   2.5,                1},
  {"2.5 -3",                  2.5,                1},
  {"1E2-3",                   100,                0},
  {"1 000-2",                 1000,               0},
};
// clang-format on

TEST(ParseQuantity, ReadsValueAndPrecision) {
  for (const QuantityCase& c : QuantityCases) {
    const Quantity q = parseQuantity(c.text);
    EXPECT_EQ(q.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(q.precision, c.precision) << '"' << c.text << '"';
  }
}

TEST(ParseQuantity, NegativeZeroIsPlainZero) {
  EXPECT_FALSE(std::signbit(parseQuantity("-0.00").value));
  EXPECT_FALSE(std::signbit(parseQuantity("-abc").value));
}

TEST(ParseQuantity, HundredsOfDigitsStayExact) {
  const std::string power = "1" + std::string(300, '0');
  EXPECT_EQ(parseQuantity(power.c_str()).value, 1e300);
  const std::string ones(400, '1');
  EXPECT_EQ(parseQuantity(ones.c_str()).value, Infinity);
  const std::string fraction = "0." + std::string(300, '0') + "5";
  const Quantity tiny = parseQuantity(fraction.c_str());
  EXPECT_EQ(tiny.precision, 301);
  EXPECT_EQ(tiny.value, 5e-301);
}

TEST(ParseQuantity, ThousandsOfDigitsRoundOnceToTheNearest) {
  // 2^53 + 1 lies halfway between two doubles; any non-zero digit after it,
  // however far out, makes it round up, while zeros leave it to round to even.
  const std::string halfway = "9007199254740993";
  EXPECT_EQ(parseQuantity((halfway + "." + std::string(2000, '0')).c_str()).value, 9007199254740992.0);
  EXPECT_EQ(parseQuantity((halfway + "." + std::string(2000, '0') + "1").c_str()).value, 9007199254740994.0);
  EXPECT_EQ(parseQuantity((halfway + std::string(2000, '0') + "1E-2001").c_str()).value, 9007199254740994.0);
  // Leading zeros are no digits of the value, however many.
  EXPECT_EQ(parseQuantity((std::string(3000, '0') + "123").c_str()).value, 123);
  const Quantity small = parseQuantity(("0." + std::string(1500, '0') + "25E1500").c_str());
  EXPECT_EQ(small.value, 0.25);
  EXPECT_EQ(small.precision, 1502);
  // Long runs of digits agree with strtod reading them whole.
  std::string digits;
  for (int i = 0; i < 3000; ++i) digits += static_cast<char>('0' + (i * 7 + 3) % 10);
  for (const std::string& text : {digits.substr(0, 300) + "E-600", "0." + digits, digits + "E-2990", digits + "E-3300"})
    EXPECT_EQ(parseQuantity(text.c_str()).value, std::strtod(text.c_str(), nullptr)) << text.substr(0, 40);
}

// ----- converting

struct ConversionCase {
  const char* domain;
  double quantity;
  const char* source;
  const char* target;
  double expected;
  double tolerance;  // relative; 0 for exactly
};

// clang-format off
const ConversionCase ConversionCases[] = {
  {"Distance",            5,     "kilometers",   "miles",         3.10685595,      1e-9},
  {"Distance",            1e12,  "meters",       "picometers",    1e24,            0},
  {"Distance",            1,     "miles",        "meters",        1609.344,        1e-7},
  {"Distance",            12,    "inches",       "feet",          1,               1e-7},
  {"Temperature",         -40,   "celcius",      "fahrenheit",    -40,             1e-12},
  {"Temperature",         0,     "celcius",      "kelvin",        273.15,          0},
  {"Temperature",         273.15,"kelvin",       "celcius",       0,               0},
  {"Temperature",         212,   "fahrenheit",   "celcius",       100,             1e-12},
  {"Temperature",         0,     "kelvin",       "fahrenheit",    -459.67,         1e-12},
  {"Temperature",         37,    "celcius",      "celcius",       37,              1e-12},
  {"Time",                1,     "hours",        "seconds",       3600,            1e-7},
  {"Time",                90,    "minutes",      "hours",         1.5,             1e-7},
  {"Time",                1,     "days",         "hours",         24,              1e-7},
  {"Velocity",            100,   "kilometers/hour", "miles/hour", 62.137119,       1e-7},
  {"Velocity",            1,     "miles/hour",   "feet/second",   1.4666667,       1e-7},
  {"Work, Energy, Heat",  1,     "joules",       "ergs",          1e7,             0},
  {"Work, Energy, Heat",  5,     "ergs",         "dyne-centimeters", 5,            0},
  {"Mass or Weight",      1,     "pounds (avdp)", "grams",        453.59237,       1e-7},
  {"Pressure",            1,     "atms",         "torr",          760,             1e-7},
  {"Volume",              1,     "gallons",      "liters",        3.7854118,       1e-7},
};
// clang-format on

TEST(Convert, GivesTheRightFigures) {
  for (const ConversionCase& c : ConversionCases) {
    const double got = convert(c.domain, c.quantity, c.source, c.target);
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.expected) << c.quantity << ' ' << c.source << " to " << c.target;
    } else {
      EXPECT_NEAR(got, c.expected, std::abs(c.expected) * c.tolerance + 1e-12)
          << c.quantity << ' ' << c.source << " to " << c.target;
    }
  }
}

TEST(Convert, ByTheFactorsOfTheTwoUnitsGiven) {
  const UnitRecord a{"a", 2}, b{"b", 5}, alsoA{"a", 7};
  EXPECT_EQ(convertByFactors(a, b, 4), 10);
  EXPECT_EQ(convertByFactors(alsoA, b, 7), 5);  // the record given, not another of its name
  // The domain's kind decides the formula, not its name.
  const ConversionDomain renamed{"Heat", {}, DomainKind::Temperature};
  const UnitRecord celsius{"c", 0, TemperatureScale::Celsius}, kelvin{"k", 0, TemperatureScale::Kelvin};
  EXPECT_EQ(convertQuantity(renamed, celsius, kelvin, 0), 273.15);
}

TEST(Convert, OverflowIsInfinityNotGarbage) {
  const double huge = parseQuantity("1E300").value;
  EXPECT_EQ(convert("Distance", huge, "meters", "picometers"), Infinity);
  char line[80];
  ASSERT_TRUE(formatResult(line, sizeof line, 0, "1E300", "meters", Infinity, "picometers"));
  EXPECT_STREQ(line, "1E300 meters      =      inf picometers");
}

TEST(UnitTables, EveryFactorDomainHasItsBaseUnitAndEveryTemperatureItsScale) {
  for (const ConversionDomain& domain : ConversionDomains) {
    if (domain.kind == DomainKind::Exit) {
      EXPECT_TRUE(domain.units.empty());
      EXPECT_STREQ(domain.name, "Exit");
      continue;
    }
    ASSERT_FALSE(domain.units.empty()) << domain.name;
    if (domain.kind == DomainKind::Temperature) {
      for (const UnitRecord& unit : domain.units) EXPECT_NE(unit.scale, TemperatureScale::None) << unit.name;
      continue;
    }
    bool base = false;
    for (const UnitRecord& unit : domain.units) {
      EXPECT_GT(unit.factor, 0) << domain.name << ": " << unit.name;
      EXPECT_EQ(unit.scale, TemperatureScale::None) << domain.name << ": " << unit.name;
      base = base || unit.factor == 1;
    }
    EXPECT_TRUE(base) << domain.name;
  }
}

// ----- the result line

struct FormatCase {
  int precision;
  const char* text;
  const char* source;
  double value;
  const char* target;
  const char* line;  // nullptr: no line
};

// clang-format off
const FormatCase FormatCases[] = {
  {0,  "5",     "kilometers", 3.10685595,    "miles",      "5 kilometers      =      3e+00 miles"},
  {1,  "-40.0", "celcius",    -40,           "fahrenheit", "-40.0 celcius      =      -4.0e+01 fahrenheit"},
  {2,  "5.00",  "kilometers", 3.10685595,    "miles",      "5.00 kilometers      =     3.11e+00 miles"},
  {2,  "0.00",  "celcius",    273.15,        "kelvin",     "0.00 celcius      =     2.73e+02 kelvin"},
  {17, "0.33333333333333333", "meters", 1.0 / 3, "meters",
       "0.33333333333333333 meters      =     3.33333333333333315e-01 meters"},
  {18, ".123456789012345678", "meters", 0.123456789012345678, "meters", nullptr},
  {40, "x",     "meters",     1,             "meters",     nullptr},
};
// clang-format on

TEST(FormatResult, UsesTheFormatForThePrecision) {
  for (const FormatCase& c : FormatCases) {
    char line[200] = "untouched";
    const bool shown = formatResult(line, sizeof line, c.precision, c.text, c.source, c.value, c.target);
    EXPECT_EQ(shown, c.line != nullptr) << "N = " << c.precision;
    EXPECT_STREQ(line, c.line ? c.line : "") << "N = " << c.precision;
  }
}

TEST(FormatResult, CutsTheLineToTheBuffer) {
  char line[16 + 1];
  line[16] = '#';
  ASSERT_TRUE(formatResult(line, 16, 17, "1.00000000000000000", "centimeters/second", -1.7976931348623157e308,
                           "centimeters/second"));
  EXPECT_STREQ(line, "1.0000000000000");
  EXPECT_EQ(line[16], '#');
}

}  // namespace
