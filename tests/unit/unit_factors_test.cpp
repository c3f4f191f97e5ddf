// Every unit factor against the unit's definition.
//
// This file's table holds definitions, not factors: the size of one unit in
// SI units, written the way the references state it (the exact decimals of
// NIST Special Publication 811 and Handbook 44 for the customary units, the
// SI and CODATA 2018 for the constants), in long double. The factor a unit
// must have is computed here from them: the size of the domain's base unit
// over the size of the unit. The program writes its factors another way, from
// a few base definitions, so a figure cut short, mixed up or copied wrong on
// either side shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calc/unit_conversion.h"
#include "calc/unit_tables.h"

namespace {

struct UnitDefinition {
  const char* name;
  long double size;  // one unit, in the SI unit of its domain
};

struct DomainDefinition {
  const char* name;
  const char* baseUnit;               // the unit whose factor is 1
  std::vector<UnitDefinition> units;  // in the order of the program's list
};

// clang-format off
constexpr long double Pound         = 0.45359237L;            // kg
constexpr long double StandardGravity = 9.80665L;             // m/s²
constexpr long double PoundForce    = 4.4482216152605L;       // N, 0.45359237 kg x 9.80665 m/s²
constexpr long double FootPound     = 1.3558179483314004L;    // J, 0.3048 m x 1 lbf
constexpr long double Btu           = 1055.05585262L;         // J, International Table
constexpr long double ElementaryCharge = 1.602176634e-19L;    // C
constexpr long double Faraday       = 6.02214076e23L * ElementaryCharge;  // C/mol: N_A e

const std::vector<DomainDefinition> Definitions = {
  {"Distance", "meters", {                                    // m
    {"miles",                 1609.344L},
    {"kilometers",            1e3L},
    {"meters",                1},
    {"centimeters",           1e-2L},
    {"decimeters",            1e-1L},
    {"inches",                0.0254L},
    {"millimeters",           1e-3L},
    {"micrometers",           1e-6L},
    {"nanometers",            1e-9L},
    {"angstroms",             1e-10L},
    {"picometers",            1e-12L},
    {"feet",                  0.3048L},
    {"yards",                 0.9144L},
  }},
  {"Mass or Weight", "kilograms", {                           // kg
    {"kilograms",             1},
    {"grams",                 1e-3L},
    {"milligrams",            1e-6L},
    {"grains",                64.79891e-6L},
    {"ounces (avdp)",         0.028349523125L},
    {"dynes",                 1e-5L / StandardGravity},       // the mass that weighs one dyne
    {"pounds (avdp)",         Pound},
    {"slugs",                 PoundForce / 0.3048L},          // 1 lbf gives it 1 ft/s²
    {"tons (short)",          907.18474L},
    {"atomic mass units",     1.66053906660e-27L},
  }},
  {"Time", "seconds", {                                       // s
    {"years",                 31536000},                      // 365 days
    {"months",                2628000},                       // a twelfth of that
    {"days",                  86400},
    {"hours",                 3600},
    {"minutes",               60},
    {"seconds",               1},
    {"milliseconds",          1e-3L},
    {"microseconds",          1e-6L},
    {"nanoseconds",           1e-9L},
    {"picoseconds",           1e-12L},
    {"femptoseconds",         1e-15L},
  }},
  {"Volume", "liters", {                                      // m³
    {"cu.centimeters",        1e-6L},
    {"cu.feet",               0.028316846592L},
    {"cu.inches",             16.387064e-6L},
    {"cu.meters",             1},
    {"cu.yards",              0.764554857984L},
    {"gallons",               3.785411784e-3L},               // US liquid, 231 cu.inches
    {"liters",                1e-3L},
    {"quarts",                0.946352946e-3L},
    {"milliliters",           1e-6L},
    {"pints",                 0.473176473e-3L},
    {"ounces",                29.5735295625e-6L},             // US fluid ounce
  }},
  {"Velocity", "meters/second", {                             // m/s
    {"feet/minute",           0.00508L},
    {"feet/second",           0.3048L},
    {"kilometers/hour",       1000.0L / 3600},
    {"kilometers/minute",     1000.0L / 60},
    {"miles/hour",            0.44704L},
    {"meters/second",         1},
    {"centimeters/second",    1e-2L},
  }},
  {"Frequency", "hertz", {                                    // Hz
    {"gigahertz",             1e9L},
    {"megahertz",             1e6L},
    {"kilohertz",             1e3L},
    {"hertz",                 1},
    {"millihertz",            1e-3L},
    {"microhertz",            1e-6L},
    {"nanohertz",             1e-9L},
    {"picohertz",             1e-12L},
  }},
  {"Density", "kilograms/cu.meter", {                         // kg/m³
    {"grams/cu.centimeter",   1e3L},
    {"lbs/cu.inch",           Pound / 16.387064e-6L},
    {"kilograms/cu.meter",    1},
    {"lbs/cu.foot",           Pound / 0.028316846592L},
  }},
  {"Area", "sq.meters", {                                     // m²
    {"sq.miles",              2589988.110336L},
    {"sq.kilometers",         1e6L},
    {"acres",                 4046.8564224L},                 // international
    {"hectares",              1e4L},
    {"sq.meters",             1},
    {"sq.millimeters",        1e-6L},
    {"sq.centimeters",        1e-4L},
    {"sq.inches",             6.4516e-4L},
    {"sq.feet",               0.09290304L},
    {"sq.yards",              0.83612736L},
  }},
  {"Electric Current", "amperes", {                           // A
    {"faradays/second",       Faraday},
    {"kiloamperes",           1e3L},
    {"amperes",               1},
    {"coulombs/sec",          1},
    {"milliamperes",          1e-3L},
    {"microamperes",          1e-6L},
    {"nanoamperes",           1e-9L},
    {"picoamperes",           1e-12L},
    {"femtoamperes",          1e-15L},
  }},
  {"Force", "newtons", {                                      // N
    {"newtons",               1},
    {"dynes",                 1e-5L},
    {"pounds",                PoundForce},
  }},
  {"Pressure", "torr", {                                      // Pa
    {"torr",                  101325.0L / 760},
    {"mm of Hg at 0C",        133.322387415L},                // conventional
    {"atms",                  101325},
    {"bars",                  1e5L},
    {"dynes/sq.centimeter",   0.1L},
    {"grams/sq.centimeter",   98.0665L},
    {"kilgrams/sq.meter",     StandardGravity},
    {"Pascals",               1},
    {"pounds/sq.foot",        PoundForce / 0.09290304L},
    {"pounds/sq.inch",        PoundForce / 6.4516e-4L},
  }},
  {"Work, Energy, Heat", "joules", {                          // J
    {"netwon-meters",         1},
    {"dyne-centimeters",      1e-7L},
    {"gram-centimeters",      9.80665e-5L},
    {"kilogram-meters",       StandardGravity},
    {"joules",                1},
    {"ergs",                  1e-7L},
    {"calories",              4.184L},                        // thermochemical
    {"b.t.u.",                Btu},
    {"electron-volts",        ElementaryCharge},
    {"kilowatt-hours",        3.6e6L},
    {"foot-pounds",           FootPound},
  }},
  {"Power", "Watts", {                                        // W
    {"Watts",                 1},
    {"B.t.u./hour",           Btu / 3600},
    {"B.t.u./sec",            Btu},
    {"calories, grams/hour",  4.184L / 3600},
    {"ergs/sec",              1e-7L},
    {"foot-pounds/minute",    FootPound / 60},
    {"horsepower",            745.69987158227022L},           // 550 ft lbf/s
    {"joules/sec",            1},
    {"kilowatts",             1e3L},
    {"liter-atm/hour",        101.325L / 3600},
  }},
  {"Quantity of Electricity", "coulumbs", {                   // C
    {"coulumbs",              1},
    {"ampere-hours",          3600},
    {"electric charge",       ElementaryCharge},
    {"faradays",              Faraday},
  }},
};
// clang-format on

const DomainDefinition* definitionOf(const char* domain) {
  for (const DomainDefinition& d : Definitions)
    if (std::strcmp(d.name, domain) == 0) return &d;
  return nullptr;
}

long double sizeOf(const DomainDefinition& domain, const char* unit) {
  for (const UnitDefinition& u : domain.units)
    if (std::strcmp(u.name, unit) == 0) return u.size;
  ADD_FAILURE() << "no definition of " << unit;
  return 1;
}

// Full double precision: each factor is the double nearest its definition,
// half a unit in the last place at most, give or take the hair that this
// test's own long double arithmetic may be off.
constexpr double AllowedUlps = 0.51;

double unitsInTheLastPlace(double got, long double exact) {
  const double nearest = static_cast<double>(exact);
  const double ulp = std::nextafter(nearest, INFINITY) - nearest;
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / ulp);
}

TEST(UnitFactors, EveryFactorIsTheBaseUnitOverTheUnitToFullDoublePrecision) {
  for (const ConversionDomain& domain : ConversionDomains) {
    if (domain.kind != DomainKind::Factors) continue;
    const DomainDefinition* definition = definitionOf(domain.name);
    ASSERT_NE(definition, nullptr) << "no definitions for " << domain.name;
    // The same units, in the same order: names and places stay as they are.
    ASSERT_EQ(domain.units.size(), definition->units.size()) << domain.name;
    const long double base = sizeOf(*definition, definition->baseUnit);
    for (std::size_t i = 0; i < domain.units.size(); ++i) {
      const UnitRecord& unit = domain.units[i];
      EXPECT_STREQ(unit.name, definition->units[i].name) << domain.name << ", unit " << i;
      const long double exact = base / definition->units[i].size;
      EXPECT_LE(unitsInTheLastPlace(unit.factor, exact), AllowedUlps)
          << domain.name << ": " << unit.name << " is " << unit.factor << ", by its definition "
          << static_cast<double>(exact);
    }
  }
  // Every domain with factors has definitions here, and no more.
  std::size_t factorDomains = 0;
  for (const ConversionDomain& domain : ConversionDomains) factorDomains += domain.kind == DomainKind::Factors;
  EXPECT_EQ(factorDomains, Definitions.size());
}

// ----- every conversion of 1.0000, as the result line prints it

// Temperatures by the test's own formulas, in kelvin.
long double toKelvin(const char* scale, long double t) {
  if (std::strcmp(scale, "celcius") == 0) return t + 273.15L;
  if (std::strcmp(scale, "fahrenheit") == 0) return (t - 32) * 5 / 9 + 273.15L;
  return t;
}
long double fromKelvin(const char* scale, long double k) {
  if (std::strcmp(scale, "celcius") == 0) return k - 273.15L;
  if (std::strcmp(scale, "fahrenheit") == 0) return (k - 273.15L) * 9 / 5 + 32;
  return k;
}

// The result line as the definitions give it: the exact value rounded to
// `precision` decimals, a tie away from zero (the nudge is far below the
// last digit, and lifts an exact tie over it).
std::string expectedLine(long double exact, const char* text, const UnitRecord& source, const UnitRecord& target,
                         int precision) {
  char line[160];
  std::snprintf(line, sizeof line, "%s %s      =     %.*Le %s", text, source.name, precision, exact * (1 + 1e-12L),
                target.name);
  return line;
}

TEST(UnitFactors, OneOfEveryUnitInEveryUnitOfItsDomainToTheLastPrintedDigit) {
  const char* text = "1.0000";
  const Quantity one = parseQuantity(text);
  ASSERT_EQ(one.precision, 4);
  for (const ConversionDomain& domain : ConversionDomains) {
    if (domain.kind == DomainKind::Exit) continue;
    const DomainDefinition* definition = definitionOf(domain.name);
    ASSERT_TRUE(definition || domain.kind == DomainKind::Temperature) << domain.name;
    for (const UnitRecord& source : domain.units) {
      for (const UnitRecord& target : domain.units) {
        const long double exact = definition ? sizeOf(*definition, source.name) / sizeOf(*definition, target.name)
                                             : fromKelvin(target.name, toKelvin(source.name, 1));
        const ConversionResult result = convertTyped(domain, source, target, one);
        ASSERT_EQ(result.outcome, ConversionOutcome::Value) << source.name << " to " << target.name;
        char line[160];
        ASSERT_TRUE(formatConversion(line, sizeof line, result, one.precision, text, source, target));
        EXPECT_EQ(line, expectedLine(exact, text, source, target, one.precision));
      }
    }
  }
}

}  // namespace
