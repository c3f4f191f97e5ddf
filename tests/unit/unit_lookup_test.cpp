// Units found from what is typed on the command line, quantities split from
// their units, and values shown with their significant digits.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "calc/unit_abbreviations.h"
#include "calc/unit_conversion.h"
#include "calc/unit_lookup.h"
#include "calc/unit_tables.h"

#include "support/conversion_domains.h"

namespace {

struct PairCase {
  const char* source;
  const char* target;
  const char* domain;  // nullptr: none
  const char* sourceName;
  const char* targetName;
};

// clang-format off
const PairCase PairCases[] = {
  {"km",          "miles",      "Distance",          "kilometers",      "miles"},
  {"KILOMETERS",  "Miles",      "Distance",          "kilometers",      "miles"},     // names in any case
  {"kilo",        "mile",       "Distance",          "kilometers",      "miles"},     // starts of names
  {"m",           "ft",         "Distance",          "meters",          "feet"},
  {"foot",        "inch",       "Distance",          "feet",            "inches"},
  {"mi",          "km",         "Distance",          "miles",           "kilometers"}, // "mi" starts three names
  {"C",           "F",          "Temperature",       "celcius",         "fahrenheit"}, // C is also a coulomb
  {"celsius",     "kelvin",     "Temperature",       "celcius",         "kelvin"},
  {"°C",          "K",          "Temperature",       "celcius",         "kelvin"},
  {"C",           "faradays",   "Quantity of Electricity", "coulumbs",  "faradays"},
  {"coulombs",    "Ah",         "Quantity of Electricity", "coulumbs",  "ampere-hours"},
  {"dynes",       "newtons",    "Force",             "dynes",           "newtons"},
  {"dynes",       "grams",      "Mass or Weight",    "dynes",           "grams"},
  {"lb",          "kg",         "Mass or Weight",    "pounds (avdp)",   "kilograms"},
  {"lbf",         "N",          "Force",             "pounds",          "newtons"},
  {"ounces",      "liters",     "Volume",            "ounces",          "liters"},
  {"oz",          "g",          "Mass or Weight",    "ounces (avdp)",   "grams"},
  {"ounces",      "grams",      "Mass or Weight",    "ounces (avdp)",   "grams"},     // the start of "ounces (avdp)"
  {"MHz",         "mHz",        "Frequency",         "megahertz",       "millihertz"}, // case tells these apart
  {"mph",         "km/h",       "Velocity",          "miles/hour",      "kilometers/hour"},
  {"psi",         "Pa",         "Pressure",          "pounds/sq.inch",  "Pascals"},
  {"pascals",     "torr",       "Pressure",          "Pascals",         "torr"},
  {"kWh",         "J",          "Work, Energy, Heat", "kilowatt-hours", "joules"},
  {"hp",          "W",          "Power",             "horsepower",      "Watts"},
  {"mA",          "A",          "Electric Current",  "milliamperes",    "amperes"},
  {"h",           "min",        "Time",              "hours",           "minutes"},
  {"femtoseconds", "s",         "Time",              "femptoseconds",   "seconds"},
  {"ha",          "acres",      "Area",              "hectares",        "acres"},
  {"g/cm3",       "kg/m3",      "Density",           "grams/cu.centimeter", "kilograms/cu.meter"},
  // none
  {"km",          "kg",         nullptr,             nullptr,           nullptr},     // two domains
  {"furlongs",    "m",          nullptr,             nullptr,           nullptr},
  {"sq",          "acres",      nullptr,             nullptr,           nullptr},     // starts seven area names
  {"",            "m",          nullptr,             nullptr,           nullptr},
  {"Exit",        "Exit",       nullptr,             nullptr,           nullptr},
};
// clang-format on

TEST(UnitLookup, BothUnitsNameUnitsOfOneDomain) {
  for (const PairCase& c : PairCases) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    const ConversionUnits units = findConversionUnits(c.source, c.target);
    if (!c.domain) {
      EXPECT_EQ(units.domain, nullptr);
      continue;
    }
    ASSERT_NE(units.domain, nullptr);
    EXPECT_STREQ(units.domain->name, c.domain);
    EXPECT_STREQ(units.source->name, c.sourceName);
    EXPECT_STREQ(units.target->name, c.targetName);
  }
}

TEST(UnitLookup, WholeNamesBeforeStartsAndSharedStartsNameNothing) {
  const ConversionDomain& distance = domainNamed("Distance");
  EXPECT_EQ(findUnitIn(distance, "meters").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "  meters ").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "km").match, UnitMatch::Whole);
  EXPECT_EQ(findUnitIn(distance, "yar").match, UnitMatch::Start);
  EXPECT_EQ(findUnitIn(distance, "mi").match, UnitMatch::Whole);  // an abbreviation before three starts
  EXPECT_EQ(findUnitIn(distance, "mil").unit, nullptr);           // miles, millimeters
  EXPECT_EQ(findUnitIn(distance, "KM").unit, nullptr);            // abbreviations keep their case
  EXPECT_EQ(findUnitIn(distance, "kg").unit, nullptr);
  EXPECT_EQ(findUnitIn(domainNamed("Exit"), "e").unit, nullptr);
}

// Every abbreviation names a unit, and within a domain no written form
// names two units.
TEST(UnitLookup, EveryAbbreviationNamesAUnit) {
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations) {
    int domains = 0;
    for (const ConversionDomain& domain : ConversionDomains) {
      int units = 0;
      for (const UnitRecord& unit : domain.units) units += std::string_view(unit.name) == abbreviation.unitName;
      EXPECT_LE(units, 1) << abbreviation.unitName;
      domains += units;
      int forms = 0;
      for (const UnitAbbreviation& other : UnitAbbreviations)
        for (const UnitRecord& unit : domain.units)
          forms +=
              std::string_view(other.written) == abbreviation.written && std::string_view(unit.name) == other.unitName;
      EXPECT_LE(forms, 1) << abbreviation.written << " in " << domain.name;
    }
    EXPECT_GE(domains, 1) << abbreviation.written << " -> " << abbreviation.unitName;
  }
}

TEST(UnitLookup, NearestDomainOfAnUnknownUnit) {
  const struct {
    const char* typed;
    const char* domain;
  } cases[] = {
      {"kilometres", "Distance"},   {"milimeters", "Distance"}, {"gramms", "Mass or Weight"},    {"secs", "Time"},
      {"farenheit", "Temperature"}, {"hertzz", "Frequency"},    {"jouls", "Work, Energy, Heat"}, {"watt", "Power"},
  };
  for (const auto& c : cases) EXPECT_STREQ(nearestDomain(c.typed).name, c.domain) << c.typed;
  EXPECT_STREQ(domainOfUnit("km")->name, "Distance");
  EXPECT_EQ(domainOfUnit("furlongs"), nullptr);
}

TEST(SplitQuantity, NumberThenUnit) {
  const struct {
    const char* text;
    const char* number;
    const char* unit;
  } cases[] = {
      {"5 km", "5", "km"},
      {"5km", "5", "km"},
      {" -40 C ", "-40", "C"},
      {"2.3E-6 m", "2.3E-6", "m"},
      {"2.3 e -6 m", "2.3 e -6", "m"},
      {"5 ergs", "5", "ergs"},
      {"1e3 ergs", "1e3", "ergs"},
      {"1 000 m", "1 000", "m"},
      {"2.5 3 m", "2.5 3", "m"},
      {"+5 mm of Hg at 0C", "+5", "mm of Hg at 0C"},
      {"5", "5", ""},
      {"km", "", "km"},
      {"5 e", "5", "e"},
      {"", "", ""},
      {"5 °C", "5", "°C"},
  };
  for (const auto& c : cases) {
    const QuantityText split = splitQuantity(c.text);
    EXPECT_EQ(split.number, c.number) << c.text;
    EXPECT_EQ(split.unit, c.unit) << c.text;
  }
}

TEST(SignificantDigits, TypedAndShown) {
  const struct {
    const char* text;
    int digits;
  } typed[] = {{"5", 1},   {"5.000", 4},  {"0.0250", 3}, {"1 000", 4}, {"-40", 2}, {"0", 0},
               {"0.0", 0}, {"2.3E-6", 2}, {"+ 12.5", 3}, {"", 0},      {".5", 1},  {"100.", 3}};
  for (const auto& t : typed) EXPECT_EQ(typedSignificantDigits(t.text), t.digits) << t.text;

  const struct {
    double value;
    int digits;
    const char* shown;
  } shown[] = {
      {3.1068559611866697, 5, "3.1069"},
      {5000, 5, "5000"},
      {1e24, 5, "1e+24"},
      {-40, 5, "-40"},
      {0.000621371, 5, "0.00062137"},
      {123456, 6, "123456"},
      {123456, 5, "1.2346e+05"},
      {9.80665, 5, "9.8067"},  // a tie rounds away from zero, as on the screen
      {0.1 + 0.2, 17, "0.30000000000000004"},
      {2.5, 0, "3"},
      {2.5, 40, "2.5"},
  };
  for (const auto& s : shown) {
    char out[64];
    formatSignificant(out, sizeof out, s.value, s.digits);
    EXPECT_STREQ(out, s.shown) << s.value << " with " << s.digits;
  }
}

}  // namespace
