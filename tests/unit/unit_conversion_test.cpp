// The unit converter's computing: reading quantities, converting and the
// result line.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "calc/unit_conversion.h"
#include "calc/unit_tables.h"

#include "support/conversion_domains.h"

namespace {

// EXPECT_EQ counts infinity as equal to itself, so the overflow rows below can expect it exactly,
// with no tolerance.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Finds a unit by exact, case-sensitive strcmp on its name, in table order, so the first unit of a
// duplicated name wins. If no name matches, it records a failure and returns the domain's first
// unit, so the calling loop keeps running and reports its other cases as well.
const UnitRecord& unitNamed(const ConversionDomain& domain, const char* name) {
  for (const UnitRecord& unit : domain.units)
    if (std::strcmp(unit.name, name) == 0) return unit;
  // ADD_FAILURE is non-fatal: the current test is marked failed but goes on.
  ADD_FAILURE() << "no unit " << name << " in " << domain.name;
  return domain.units[0];
}

// Converts by names: it looks up the domain, then source and target in it, and hands the records
// to convertQuantity with the quantity last.
double convert(const char* domainName, double quantity, const char* source, const char* target) {
  const ConversionDomain& domain = domainNamed(domainName);
  return convertQuantity(domain, unitNamed(domain, source), unitNamed(domain, target), quantity);
}

// ----- reading quantities

struct QuantityCase {
  // The input exactly as typed, spaces and stray characters included.
  const char* text;
  // The double expected, compared exactly, so it must be the correctly rounded reading of the
  // text.
  double value;
  // Decimals typed after the point, counted before any exponent: "2.3E-6" has 1, and
  // "0.00000000000000000001" has 20.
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
  // Each row is checked on its own. The text is quoted in the message so that an empty or
  // space-led input shows plainly.
  for (const QuantityCase& c : QuantityCases) {
    const Quantity q = parseQuantity(c.text);
    EXPECT_EQ(q.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(q.precision, c.precision) << '"' << c.text << '"';
  }
}

// A minus sign with no non-zero digit after it must give +0. signbit is needed because -0.0 ==
// 0.0, so the EXPECT_EQ rows could not tell the two apart.
TEST(ParseQuantity, NegativeZeroIsPlainZero) {
  EXPECT_FALSE(std::signbit(parseQuantity("-0.00").value));
  // Nothing numeric follows the sign here, yet the sign must still not turn the zero negative.
  EXPECT_FALSE(std::signbit(parseQuantity("-abc").value));
}

// A 1 followed by 300 zeros must land exactly on the double the compiler makes of 1e300, not on a
// neighbour.
TEST(ParseQuantity, HundredsOfDigitsStayExact) {
  const std::string power = "1" + std::string(300, '0');
  EXPECT_EQ(parseQuantity(power.c_str()).value, 1e300);
  // Four hundred ones is about 1.1e399, past DBL_MAX (about 1.8e308), so the reading is infinity.
  const std::string ones(400, '1');
  EXPECT_EQ(parseQuantity(ones.c_str()).value, Infinity);
  // Three hundred zeros after the point, then the 5, make 301 typed decimals; the value is 5e-301.
  const std::string fraction = "0." + std::string(300, '0') + "5";
  const Quantity tiny = parseQuantity(fraction.c_str());
  EXPECT_EQ(tiny.precision, 301);
  EXPECT_EQ(tiny.value, 5e-301);
}

TEST(ParseQuantity, ThousandsOfDigitsRoundOnceToTheNearest) {
  // 2^53 + 1 lies halfway between two doubles; any non-zero digit after it,
  // however far out, makes it round up, while zeros leave it to round to even.
  const std::string halfway = "9007199254740993";
  // Two thousand zeros after the point leave an exact tie. Round-half-even then picks
  // 9007199254740992, whose last significand bit is 0.
  EXPECT_EQ(parseQuantity((halfway + "." + std::string(2000, '0')).c_str()).value, 9007199254740992.0);
  // The 1 after 2000 zeros puts the value a hair above the tie, so it rounds up to
  // 9007199254740994.
  EXPECT_EQ(parseQuantity((halfway + "." + std::string(2000, '0') + "1").c_str()).value, 9007199254740994.0);
  // The exponent moves the 2001 appended digits back behind the point. The value is again the
  // halfway number plus 10^-2001, so it rounds up.
  EXPECT_EQ(parseQuantity((halfway + std::string(2000, '0') + "1E-2001").c_str()).value, 9007199254740994.0);
  // Leading zeros are no digits of the value, however many.
  EXPECT_EQ(parseQuantity((std::string(3000, '0') + "123").c_str()).value, 123);
  // 25 × 10^-1502 scaled by 10^1500 gives 0.25. The precision stays at the 1502 decimals typed;
  // the exponent does not change it.
  const Quantity small = parseQuantity(("0." + std::string(1500, '0') + "25E1500").c_str());
  EXPECT_EQ(small.value, 0.25);
  EXPECT_EQ(small.precision, 1502);
  // Long runs of digits agree with strtod reading them whole.
  std::string digits;
  // A fixed, repeatable digit pattern, (7i+3) mod 10, which starts 3, 0, 7, 4 and runs through all
  // ten digits. Its worst case for rounding is whatever strtod also sees.
  for (int i = 0; i < 3000; ++i) digits += static_cast<char>('0' + (i * 7 + 3) % 10);
  // The four texts cover about 3e-301, a long fraction, about 3e9 and about 3e-301 reached from
  // 3000 digits. Each must match strtod bit for bit; the message shows only the first 40
  // characters.
  for (const std::string& text : {digits.substr(0, 300) + "E-600", "0." + digits, digits + "E-2990", digits + "E-3300"})
    EXPECT_EQ(parseQuantity(text.c_str()).value, std::strtod(text.c_str(), nullptr)) << text.substr(0, 40);
}

// ----- converting

struct ConversionCase {
  // Looked up by name through domainNamed, as are the units below.
  const char* domain;
  double quantity;
  const char* source;
  const char* target;
  // For tolerance 0 it is compared with ==, otherwise within the relative bound.
  double expected;
  double tolerance;  // relative; 0 for exactly
};

// A few units in the last place: two roundings of the factors, two of the
// conversion.
constexpr double Ulps = 1e-15;

// clang-format off
const ConversionCase ConversionCases[] = {
  {"Distance",            5,     "kilometers",   "miles",         5000 / 1609.344,      Ulps},
  {"Distance",            1e12,  "meters",       "picometers",    1e24,                 0},
  {"Distance",            1,     "miles",        "meters",        1609.344,             Ulps},
  {"Distance",            12,    "inches",       "feet",          1,                    Ulps},
  {"Temperature",         -40,   "celcius",      "fahrenheit",    -40,                  0},
  {"Temperature",         0,     "celcius",      "kelvin",        273.15,               0},
  {"Temperature",         273.15,"kelvin",       "celcius",       0,                    0},
  {"Temperature",         212,   "fahrenheit",   "celcius",       100,                  0},
  {"Temperature",         0,     "kelvin",       "fahrenheit",    -459.67,              0},
  {"Temperature",         37,    "celcius",      "celcius",       37,                   0},
  {"Temperature",         0.1,   "celcius",      "celcius",       0.1,                  0},   // not through kelvin
  {"Temperature",         1e-20, "celcius",      "fahrenheit",    32,                   0},
  {"Temperature",         -459.67, "fahrenheit", "kelvin",        0,                    0},   // not a hair below
  {"Temperature",         -273.15, "celcius",    "kelvin",        0,                    0},
  {"Temperature",         98.6,  "fahrenheit",   "celcius",       37,                   Ulps},
  {"Time",                1,     "hours",        "seconds",       3600,                 Ulps},
  {"Time",                90,    "minutes",      "hours",         1.5,                  Ulps},
  {"Time",                1,     "days",         "hours",         24,                   Ulps},
  {"Time",                1,     "years",        "days",          365,                  Ulps},
  {"Time",                1,     "months",       "seconds",       365 * 86400 / 12.0,   Ulps},
  {"Velocity",            100,   "kilometers/hour", "miles/hour", 100000 / 1609.344,    Ulps},
  {"Velocity",            1,     "miles/hour",   "feet/second",   5280 / 3600.0,        Ulps},
  {"Work, Energy, Heat",  1,     "joules",       "ergs",          1e7,                  0},
  {"Work, Energy, Heat",  5,     "ergs",         "dyne-centimeters", 5,                 0},
  {"Work, Energy, Heat",  1,     "kilowatt-hours", "joules",      3.6e6,                Ulps},
  {"Work, Energy, Heat",  1,     "calories",     "joules",        4.184,                Ulps},
  {"Work, Energy, Heat",  1,     "b.t.u.",       "joules",        1055.05585262,        Ulps},
  {"Work, Energy, Heat",  1,     "b.t.u.",       "calories",      1055.05585262 / 4.184, Ulps},
  {"Work, Energy, Heat",  1,     "electron-volts", "joules",      1.602176634e-19,      Ulps},
  {"Power",               1,     "B.t.u./sec",   "Watts",         1055.05585262,        Ulps},
  {"Power",               1,     "B.t.u./hour",  "Watts",         1055.05585262 / 3600, Ulps},
  {"Power",               1,     "calories, grams/hour", "Watts", 4.184 / 3600,         Ulps},
  {"Power",               1,     "liter-atm/hour", "Watts",       101.325 / 3600,       Ulps},
  {"Mass or Weight",      1,     "pounds (avdp)", "grams",        453.59237,            Ulps},
  {"Mass or Weight",      1,     "kilograms",    "atomic mass units", 1 / 1.66053906660e-27, Ulps},
  {"Pressure",            1,     "atms",         "torr",          760,                  Ulps},
  {"Pressure",            1,     "atms",         "Pascals",       101325,               Ulps},
  {"Pressure",            1,     "mm of Hg at 0C", "Pascals",     133.322387415,        Ulps},
  {"Volume",              1,     "gallons",      "liters",        3.785411784,          Ulps},
  {"Electric Current",    1,     "faradays/second", "amperes",    96485.33212331001,    Ulps},
  {"Quantity of Electricity", 1, "ampere-hours", "coulumbs",      3600,                 Ulps},
  {"Quantity of Electricity", 1, "faradays",     "coulumbs",      96485.33212331001,    Ulps},
  {"Quantity of Electricity", 1, "electric charge", "coulumbs",   1.602176634e-19,      Ulps},
};
// clang-format on

TEST(Convert, GivesTheRightFigures) {
  // A row with tolerance 0 demands the exact double. Rows whose factors cannot be exact get a band
  // of |expected| × tolerance.
  for (const ConversionCase& c : ConversionCases) {
    const double got = convert(c.domain, c.quantity, c.source, c.target);
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.expected) << c.quantity << ' ' << c.source << " to " << c.target;
    } else {
      // For example, 5 kilometers to miles expects about 3.1068559611866697, so the allowed error
      // is about 3.1e-15.
      EXPECT_NEAR(got, c.expected, std::abs(c.expected) * c.tolerance)
          << c.quantity << ' ' << c.source << " to " << c.target;
    }
  }
}

// The rows fix the formula as quantity × target factor / source factor: 4 × 5 / 2 = 10.
TEST(Convert, ByTheFactorsOfTheTwoUnitsGiven) {
  const UnitRecord a{"a", 2}, b{"b", 5}, alsoA{"a", 7};
  EXPECT_EQ(convertByFactors(a, b, 4), 10);
  // alsoA shares the name "a" but has factor 7, and 7 × 5 / 7 = 5. The factor comes from the
  // record passed in, with no lookup by name.
  EXPECT_EQ(convertByFactors(alsoA, b, 7), 5);  // the record given, not another of its name
  // The domain's kind decides the formula, not its name.
  const ConversionDomain renamed{"Heat", {}, DomainKind::Temperature};
  // Both factors are 0, so only the scale fields can produce 273.15.
  const UnitRecord celsius{"c", 0, TemperatureScale::Celsius}, kelvin{"k", 0, TemperatureScale::Kelvin};
  EXPECT_EQ(convertQuantity(renamed, celsius, kelvin, 0), 273.15);
}

// ----- results that cannot be right are not shown as results

struct OutcomeCase {
  const char* domain;
  const char* text;  // as typed; its decimals are the precision
  const char* source;
  const char* target;
  // Which outcome convertTyped must report: a value, or one of the message cases.
  ConversionOutcome outcome;
  const char* line;  // what the result row shows
};

// clang-format off
const OutcomeCase OutcomeCases[] = {
  // Below absolute zero, whatever the target; the message names the zero in the scale typed.
  {"Temperature",    "-40",      "kelvin",     "celcius",    ConversionOutcome::BelowAbsoluteZero,
   "-40 kelvin is below absolute zero (0 kelvin)"},
  {"Temperature",    "-300",     "celcius",    "kelvin",     ConversionOutcome::BelowAbsoluteZero,
   "-300 celcius is below absolute zero (-273.15 celcius)"},
  {"Temperature",    "-459.68",  "fahrenheit", "fahrenheit", ConversionOutcome::BelowAbsoluteZero,
   "-459.68 fahrenheit is below absolute zero (-459.67 fahrenheit)"},
  {"Temperature",    "-1E-300",  "kelvin",     "kelvin",     ConversionOutcome::BelowAbsoluteZero,
   "-1E-300 kelvin is below absolute zero (0 kelvin)"},
  {"Temperature",    "-1E400",   "celcius",    "fahrenheit", ConversionOutcome::BelowAbsoluteZero,
   "-1E400 celcius is below absolute zero (-273.15 celcius)"},
  // Absolute zero itself is a temperature, and so is a zero from a non-zero one.
  {"Temperature",    "-273.15",  "celcius",    "kelvin",     ConversionOutcome::Value,
   "-273.15 celcius      =     0.00e+00 kelvin"},
  {"Temperature",    "-459.67",  "fahrenheit", "kelvin",     ConversionOutcome::Value,
   "-459.67 fahrenheit      =     0.00e+00 kelvin"},
  {"Temperature",    "273.15",   "kelvin",     "celcius",    ConversionOutcome::Value,
   "273.15 kelvin      =     0.00e+00 celcius"},
  {"Temperature",    "1E-400",   "kelvin",     "celcius",    ConversionOutcome::Value,
   "1E-400 kelvin      =      -3e+02 celcius"},
  // Past the range of a double, or typed past it.
  {"Distance",       "1E300",    "meters",     "picometers", ConversionOutcome::TooLarge,
   "1E300 meters in picometers is too large to show"},
  {"Distance",       "1E400",    "meters",     "meters",     ConversionOutcome::TooLarge,
   "1E400 meters in meters is too large to show"},
  {"Temperature",    "1.7E308",  "celcius",    "fahrenheit", ConversionOutcome::TooLarge,
   "1.7E308 celcius in fahrenheit is too large to show"},
  {"Temperature",    "1E400",    "kelvin",     "kelvin",     ConversionOutcome::TooLarge,
   "1E400 kelvin in kelvin is too large to show"},
  // Near the end of the range, but no step on the way passes it.
  {"Frequency",      "1.7E308",  "gigahertz",  "gigahertz",  ConversionOutcome::Value,
   "1.7E308 gigahertz      =      1.7e+308 gigahertz"},
  {"Temperature",    "1.7E308",  "fahrenheit", "kelvin",     ConversionOutcome::Value,
   "1.7E308 fahrenheit      =      9.4e+307 kelvin"},
  {"Temperature",    "1.7E308",  "kelvin",     "celcius",    ConversionOutcome::Value,
   "1.7E308 kelvin      =      1.7e+308 celcius"},
  // Down to zero, or to a double too small to hold every digit.
  {"Distance",       "1E-300",   "picometers", "miles",      ConversionOutcome::TooSmall,
   "1E-300 picometers in miles is too small to show"},
  {"Distance",       "1E-400",   "meters",     "meters",     ConversionOutcome::TooSmall,
   "1E-400 meters in meters is too small to show"},
  {"Distance",       "1E-310",   "meters",     "meters",     ConversionOutcome::TooSmall,
   "1E-310 meters in meters is too small to show"},
  {"Distance",       "1E-300",   "meters",     "picometers", ConversionOutcome::Value,
   "1E-300 meters      =      1e-288 picometers"},
  {"Mass or Weight", "1E-300",   "atomic mass units", "atomic mass units", ConversionOutcome::Value,
   "1E-300 atomic mass units      =      1e-300 atomic mass units"},
  // Zero typed is zero shown.
  {"Distance",       "0",        "meters",     "miles",      ConversionOutcome::Value,
   "0 meters      =      0e+00 miles"},
  {"Distance",       "-0.000",   "picometers", "miles",      ConversionOutcome::Value,
   "-0.000 picometers      =     0.000e+00 miles"},
};
// clang-format on

TEST(ConvertTyped, ShowsNoResultThatCannotBeRight) {
  // SCOPED_TRACE tags every failure in this pass with the typed text and the two units, because
  // one loop runs all the rows.
  for (const OutcomeCase& c : OutcomeCases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.source + " to " + c.target);
    const ConversionDomain& domain = domainNamed(c.domain);
    const UnitRecord& source = unitNamed(domain, c.source);
    const UnitRecord& target = unitNamed(domain, c.target);
    // The precision comes from the typed text, so "-300" prints with no decimals. The same text is
    // echoed at the start of the line.
    const Quantity quantity = parseQuantity(c.text);
    // The rows show that a typed non-zero that reads as 0, such as "1E-400", is not treated as
    // zero. In meters it is reported too small; in kelvin it is a real temperature and shows as
    // -3e+02 celcius.
    const ConversionResult result = convertTyped(domain, source, target, quantity);
    EXPECT_EQ(result.outcome, c.outcome);
    char line[160];
    // ASSERT ends the whole test at the first row that cannot be formatted, since there would be
    // no line to compare.
    ASSERT_TRUE(formatConversion(line, sizeof line, result, quantity.precision, c.text, source, target));
    EXPECT_STREQ(line, c.line);
  }
}

// A message line is written whatever the precision. A value line is refused beyond 17 decimals: it
// returns false and empties the buffer.
TEST(ConvertTyped, AMessageWhateverThePrecisionAValueOnlyUpTo17Decimals) {
  const ConversionDomain& distance = domainNamed("Distance");
  const UnitRecord& meters = unitNamed(distance, "meters");
  // Starting from "untouched" shows that the refused call still overwrites the buffer, leaving "".
  char line[160] = "untouched";
  // Built in place as {outcome, value}; the value is ignored for a message.
  EXPECT_TRUE(formatConversion(line, sizeof line, {ConversionOutcome::TooLarge, 0}, 18, "x", meters, meters));
  EXPECT_STREQ(line, "x meters in meters is too large to show");
  EXPECT_FALSE(formatConversion(line, sizeof line, {ConversionOutcome::Value, 1}, 18, "x", meters, meters));
  EXPECT_STREQ(line, "");
}

// nonZero reports whether a digit 1 to 9 was typed in the number, even when the value underflows
// to 0.
TEST(ParseQuantity, SaysWhetherADigitOtherThanZeroWasTyped) {
  // "E7" counts as no digit: the exponent's digits do not make it true.
  for (const char* text : {"1E-400", "0.001", "-5", "0 0 7", "1e0"}) EXPECT_TRUE(parseQuantity(text).nonZero) << text;
  for (const char* text : {"0", "-0.000", "0E5", "", "abc", "E7", "0 00"})
    EXPECT_FALSE(parseQuantity(text).nonZero) << text;
}

// Checks three things: factor domains have positive factors, no temperature scale and one unit of
// factor exactly 1; temperature units each carry a scale; the Exit entry has no units.
TEST(UnitTables, EveryFactorDomainHasItsBaseUnitAndEveryTemperatureItsScale) {
  for (const ConversionDomain& domain : ConversionDomains) {
    if (domain.kind == DomainKind::Exit) {
      EXPECT_TRUE(domain.units.empty());
      EXPECT_STREQ(domain.name, "Exit");
      continue;
    }
    // ASSERT because the checks below would pass vacuously on an empty domain.
    ASSERT_FALSE(domain.units.empty()) << domain.name;
    if (domain.kind == DomainKind::Temperature) {
      for (const UnitRecord& unit : domain.units) EXPECT_NE(unit.scale, TemperatureScale::None) << unit.name;
      continue;
    }
    bool base = false;
    for (const UnitRecord& unit : domain.units) {
      EXPECT_GT(unit.factor, 0) << domain.name << ": " << unit.name;
      EXPECT_EQ(unit.scale, TemperatureScale::None) << domain.name << ": " << unit.name;
      // A factor of exactly 1 marks the base unit that the other factors are measured against.
      base = base || unit.factor == 1;
    }
    EXPECT_TRUE(base) << domain.name;
  }
}

// ----- the result line

struct FormatCase {
  // Decimals to show; beyond 17 no line is produced.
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
  // A decimal tie rounds away from zero, from a hair either side of it too.
  {4,  "1.0000", "atms",      101325,        "Pascals",    "1.0000 atms      =     1.0133e+05 Pascals"},
  {4,  "1.0000", "kilogram-meters", 9.80665 * (1 - 2 * DBL_EPSILON), "joules",
       "1.0000 kilogram-meters      =     9.8067e+00 joules"},
  {4,  "-1.0000", "x",        -9.80665 * (1 - 2 * DBL_EPSILON), "y", "-1.0000 x      =     -9.8067e+00 y"},
  {0,  "2.5",   "meters",     2.5,           "meters",     "2.5 meters      =      3e+00 meters"},
  {12, "x",     "meters",     0.12345678901235, "meters",  "x meters      =     1.234567890124e-01 meters"},
  // Not a tie: just below one still rounds down.
  {4,  "x",     "meters",     1.234549999,   "meters",     "x meters      =     1.2345e+00 meters"},
  // From 13 decimals on, printed as the double is.
  {13, "x",     "meters",     0.25,          "meters",     "x meters      =     2.5000000000000e-01 meters"},
  {16, "x",     "meters",     9.80665,       "meters",     "x meters      =     9.8066499999999994e+00 meters"},
  {18, ".123456789012345678", "meters", 0.123456789012345678, "meters", nullptr},
  {40, "x",     "meters",     1,             "meters",     nullptr},
};
// clang-format on

TEST(FormatResult, UsesTheFormatForThePrecision) {
  // The rows also fix the layout: six spaces follow "=" at 0 or 1 decimals, and five from 2
  // decimals on. Up to 12 decimals a tie rounds away from zero; from 13 on, the double's own
  // digits are printed.
  for (const FormatCase& c : FormatCases) {
    char line[200] = "untouched";
    // This lower layer takes plain names and a value, not records or an outcome.
    const bool shown = formatResult(line, sizeof line, c.precision, c.text, c.source, c.value, c.target);
    // true exactly when the row expects a line.
    EXPECT_EQ(shown, c.line != nullptr) << "N = " << c.precision;
    // When it returns false, the buffer must hold "" and not keep "untouched".
    EXPECT_STREQ(line, c.line ? c.line : "") << "N = " << c.precision;
  }
}

TEST(FormatResult, CutsTheLineToTheBuffer) {
  // One byte more than the size passed, so an overrun would show in the sentinel.
  char line[16 + 1];
  line[16] = '#';
  // The full line would be far longer than 16 bytes, yet the call still counts as shown.
  ASSERT_TRUE(formatResult(line, 16, 17, "1.00000000000000000", "centimeters/second", -1.7976931348623157e308,
                           "centimeters/second"));
  // Fifteen characters and the terminator fill the 16 bytes: "1." plus 13 zeros.
  EXPECT_STREQ(line, "1.0000000000000");
  // The byte past the given size is never written.
  EXPECT_EQ(line[16], '#');
}

}  // namespace
