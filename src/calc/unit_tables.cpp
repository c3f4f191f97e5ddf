// The conversion domains and their unit lists. Factors are units per base
// unit of the domain. Four old factors were wrong and are corrected here:
// hours (an hour is 3600 s), minutes, miles/hour (a mile is 1609.344 m) and
// ergs (an erg is a dyne-centimetre, 1e7 per joule).
#include "calc/unit_tables.h"

#include <array>
#include <string_view>

namespace {

// clang-format off
// Legend: {name, factor}
constexpr UnitRecord DistanceUnits[] = {
  {"miles",                 0.00062137119},
  {"kilometers",            0.001},
  {"meters",                1},
  {"centimeters",           100},
  {"decimeters",            10},
  {"inches",                39.370079},
  {"millimeters",           1000},
  {"micrometers",           1000000},
  {"nanometers",            1000000000},
  {"angstroms",             10000000000},
  {"picometers",            1000000000000},
  {"feet",                  3.2808399},
  {"yards",                 1.0936133},
};

constexpr UnitRecord MassUnits[] = {
  {"kilograms",             1},
  {"grams",                 1000},
  {"milligrams",            1000000},
  {"grains",                15432.358},
  {"ounces (avdp)",         35.273962},
  {"dynes",                 980665},
  {"pounds (avdp)",         2.2046226},
  {"slugs",                 0.06852177},
  {"tons (short)",          0.0011023113},
  {"atomic mass units",     6.0205e+26},
};

constexpr UnitRecord TimeUnits[] = {
  {"years",                 3.170979e-08},
  {"months",                3.805175e-07},
  {"days",                  1.1574074e-05},
  {"hours",                 0.00027777778},
  {"minutes",               0.016666667},
  {"seconds",               1},
  {"milliseconds",          1000},
  {"microseconds",          1000000},
  {"nanoseconds",           1000000000},
  {"picoseconds",           1000000000000},
  {"femptoseconds",         1000000000000000},
};

constexpr UnitRecord VolumeUnits[] = {
  {"cu.centimeters",        1000},
  {"cu.feet",               0.035314667},
  {"cu.inches",             61.023744},
  {"cu.meters",             0.001},
  {"cu.yards",              0.0013079506},
  {"gallons",               0.26417205},
  {"liters",                1},
  {"quarts",                1.0566882},
  {"milliliters",           1000},
  {"pints",                 2.1133764},
  {"ounces",                33.814023},
};

// Converted through kelvin by formula; the factors play no part.
// Converted by formula through kelvin; the factors play no part.
constexpr UnitRecord TemperatureUnits[] = {
  {"celcius",               0, TemperatureScale::Celsius},
  {"kelvin",                0, TemperatureScale::Kelvin},
  {"fahrenheit",            0, TemperatureScale::Fahrenheit},
};

constexpr UnitRecord VelocityUnits[] = {
  {"feet/minute",           196.85039},
  {"feet/second",           3.2808399},
  {"kilometers/hour",       3.6},
  {"kilometers/minute",     0.06},
  {"miles/hour",            2.2369363},
  {"meters/second",         1},
  {"centimeters/second",    100},
};

constexpr UnitRecord FrequencyUnits[] = {
  {"gigahertz",             1e-09},
  {"megahertz",             1e-06},
  {"kilohertz",             0.001},
  {"hertz",                 1},
  {"millihertz",            1000},
  {"microhertz",            1000000},
  {"nanohertz",             1000000000},
  {"picohertz",             1000000000000},
};

constexpr UnitRecord DensityUnits[] = {
  {"grams/cu.centimeter",   0.001},
  {"lbs/cu.inch",           3.6127292e-05},
  {"kilograms/cu.meter",    1},
  {"lbs/cu.foot",           0.062427961},
};

constexpr UnitRecord AreaUnits[] = {
  {"sq.miles",              3.8610216e-07},
  {"sq.kilometers",         1e-06},
  {"acres",                 0.00024710538},
  {"hectares",              0.0001},
  {"sq.meters",             1},
  {"sq.millimeters",        1000000},
  {"sq.centimeters",        10000},
  {"sq.inches",             1550.0031},
  {"sq.feet",               10.76391},
  {"sq.yards",              1.19599},
};

constexpr UnitRecord CurrentUnits[] = {
  {"faradays/second",       1.036377e-05},
  {"kiloamperes",           0.001},
  {"amperes",               1},
  {"coulombs/sec",          1},
  {"milliamperes",          1000},
  {"microamperes",          1000000},
  {"nanoamperes",           1000000000},
  {"picoamperes",           1000000000000},
  {"femtoamperes",          1000000000000000},
};

constexpr UnitRecord ForceUnits[] = {
  {"newtons",               1},
  {"dynes",                 100000},
  {"pounds",                0.22480894},
};

constexpr UnitRecord PressureUnits[] = {
  {"torr",                  1},
  {"mm of Hg at 0C",        1},
  {"atms",                  0.0013157895},
  {"bars",                  0.00133322},
  {"dynes/sq.centimeter",   1333.224},
  {"grams/sq.centimeter",   1.35951},
  {"kilgrams/sq.meter",     13.5951},
  {"Pascals",               133.3224},
  {"pounds/sq.foot",        2.7845},
  {"pounds/sq.inch",        0.0193368},
};

constexpr UnitRecord EnergyUnits[] = {
  {"netwon-meters",         1},
  {"dyne-centimeters",      10000000},
  {"gram-centimeters",      10197.162},
  {"kilogram-meters",       0.10197162},
  {"joules",                1},
  {"ergs",                  10000000},
  {"calories",              0.238702},
  {"b.t.u.",                0.000947244},
  {"electron-volts",        6.241457e+18},
  {"kilowatt-hours",        2.778824e-07},
  {"foot-pounds",           0.73756215},
};

constexpr UnitRecord PowerUnits[] = {
  {"Watts",                 1},
  {"B.t.u./hour",           3.41443},
  {"B.t.u./sec",            0.000948451},
  {"calories, grams/hour",  860.421},
  {"ergs/sec",              10000000},
  {"foot-pounds/minute",    44.2537},
  {"horsepower",            0.00134102},
  {"joules/sec",            1},
  {"kilowatts",             0.001},
  {"liter-atm/hour",        35.5282},
};

constexpr UnitRecord ChargeUnits[] = {
  {"coulumbs",              1},
  {"ampere-hours",          0.0002777},
  {"electric charge",       6.24196e+18},
  {"faradays",              1.036377e-05},
};

// Legend: {name, unit list, kind}; the menu shows them in this order.
constexpr ConversionDomain Domains[] = {
  {"Distance",                DistanceUnits},
  {"Mass or Weight",          MassUnits},
  {"Time",                    TimeUnits},
  {"Volume",                  VolumeUnits},
  {"Temperature",             TemperatureUnits, DomainKind::Temperature},
  {"Velocity",                VelocityUnits},
  {"Frequency",               FrequencyUnits},
  {"Density",                 DensityUnits},
  {"Area",                    AreaUnits},
  {"Electric Current",        CurrentUnits},
  {"Force",                   ForceUnits},
  {"Pressure",                PressureUnits},
  {"Work, Energy, Heat",      EnergyUnits},
  {"Power",                   PowerUnits},
  {"Quantity of Electricity", ChargeUnits},
  {"Exit",                    {},               DomainKind::Exit},
};
// clang-format on

constexpr bool everyListFits() {
  for (const ConversionDomain& domain : Domains) {
    if (domain.units.size() > UnitListCapacity) return false;
    for (const UnitRecord& unit : domain.units)
      if (std::string_view(unit.name).size() > UnitNameShown) return false;
  }
  return true;
}

static_assert(std::size(Domains) == 16, "fifteen domains and Exit");
static_assert(std::size(Domains) <= DomainMenuCapacity, "two menu columns of ten");
static_assert(everyListFits(), "a unit list holds 19 names of up to 31 characters");
static_assert(Domains[std::size(Domains) - 1].kind == DomainKind::Exit);
static_assert(std::size(DistanceUnits) == 13 && std::size(MassUnits) == 10 && std::size(TimeUnits) == 11 &&
              std::size(VolumeUnits) == 11 && std::size(TemperatureUnits) == 3 && std::size(VelocityUnits) == 7 &&
              std::size(FrequencyUnits) == 8 && std::size(DensityUnits) == 4 && std::size(AreaUnits) == 10 &&
              std::size(CurrentUnits) == 9 && std::size(ForceUnits) == 3 && std::size(PressureUnits) == 10 &&
              std::size(EnergyUnits) == 11 && std::size(PowerUnits) == 10 && std::size(ChargeUnits) == 4);

}  // namespace

const std::span<const ConversionDomain> ConversionDomains = Domains;
