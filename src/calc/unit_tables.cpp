// The conversion domains and their unit lists. A factor is how many of the
// unit make one base unit of its domain: the base unit divided by the unit,
// both written from the definitions below, never a figure copied from a
// table. docs/data-sources.md names the source of each definition.
#include "calc/unit_tables.h"

#include <array>
#include <string_view>

namespace {

// ----- definitions, in SI units (metre, kilogram, second, ampere and what
// they make); exact but for the atomic mass unit.

// The international yard and pound (1959).
constexpr long double Inch = 0.0254L;  // m
constexpr long double Foot = 12 * Inch;
constexpr long double Yard = 3 * Foot;
constexpr long double Mile = 5280 * Foot;
constexpr long double Pound = 0.45359237L;  // kg, avoirdupois
constexpr long double Grain = Pound / 7000;
constexpr long double AvoirdupoisOunce = Pound / 16;
constexpr long double ShortTon = 2000 * Pound;

// Standard gravity (3rd CGPM, 1901) makes a mass's weight: the gram-force,
// kilogram-force and pound-force.
constexpr long double StandardGravity = 9.80665L;  // m/s²
constexpr long double GramForce = 1e-3L * StandardGravity;
constexpr long double KilogramForce = StandardGravity;
constexpr long double PoundForce = Pound * StandardGravity;
constexpr long double Slug = PoundForce / Foot;  // the mass one pound-force speeds up by 1 ft/s²
constexpr long double DynesPerNewton = 1e5L;     // a dyne is a gram-centimetre per second squared

// The SI of 2019 fixes the elementary charge and the Avogadro constant; the
// atomic mass unit is measured (CODATA 2018).
constexpr long double ElementaryCharge = 1.602176634e-19L;    // C
constexpr long double Avogadro = 6.02214076e23L;              // per mole
constexpr long double Faraday = Avogadro * ElementaryCharge;  // C: a mole of electrons
constexpr long double ElectronVolt = ElementaryCharge;        // J: e through one volt
constexpr long double AtomicMassUnit = 1.66053906660e-27L;    // kg

constexpr long double Minute = 60;  // s
constexpr long double Hour = 60 * Minute;
constexpr long double Day = 24 * Hour;
constexpr long double Year = 365 * Day;  // a common year; a month is its twelfth
constexpr long double Month = Year / 12;

constexpr long double Liter = 1e-3L;  // m³
constexpr long double SquareCentimeter = 1e-4L;
constexpr long double Gallon = 231 * Inch * Inch * Inch;  // the US liquid gallon
constexpr long double Quart = Gallon / 4;
constexpr long double Pint = Gallon / 8;
constexpr long double FluidOunce = Gallon / 128;
constexpr long double Acre = 43560 * Foot * Foot;  // the international acre

constexpr long double Atmosphere = 101325;  // Pa
constexpr long double Torr = Atmosphere / 760;
// The conventional millimetre of mercury: a millimetre of mercury of 13.5951
// g/cm³, its density at 0 °C, under standard gravity.
constexpr long double MillimeterOfMercury = 13595.1L * 1e-3L * StandardGravity;
constexpr long double Bar = 1e5L;  // Pa

constexpr long double Calorie = 4.184L;      // J, the thermochemical calorie
constexpr long double Btu = 1055.05585262L;  // J, the International Table B.t.u.
constexpr long double KilowattHour = 1000 * Hour;
constexpr long double FootPound = Foot * PoundForce;
constexpr long double Horsepower = 550 * FootPound;  // W: 550 foot-pounds a second
constexpr long double LiterAtmosphere = Liter * Atmosphere;

// The definitions are long doubles, so that a factor worked out from them
// keeps more bits than a double on the way and is rounded to one only here.
constexpr double factor(long double unitsPerBaseUnit) { return static_cast<double>(unitsPerBaseUnit); }

// clang-format off
// Legend: {name, factor}: how many of the unit make one base unit. Powers of
// ten are the SI prefixes; the rest are the base unit over the unit.

// Per meter.
constexpr UnitRecord DistanceUnits[] = {
  {"miles",                 factor(1 / Mile)},
  {"kilometers",            1e-3},
  {"meters",                1},
  {"centimeters",           1e2},
  {"decimeters",            1e1},
  {"inches",                factor(1 / Inch)},
  {"millimeters",           1e3},
  {"micrometers",           1e6},
  {"nanometers",            1e9},
  {"angstroms",             1e10},
  {"picometers",            1e12},
  {"feet",                  factor(1 / Foot)},
  {"yards",                 factor(1 / Yard)},
};

// Per kilogram; "dynes" is the weight of a kilogram under standard gravity.
constexpr UnitRecord MassUnits[] = {
  {"kilograms",             1},
  {"grams",                 1e3},
  {"milligrams",            1e6},
  {"grains",                factor(1 / Grain)},
  {"ounces (avdp)",         factor(1 / AvoirdupoisOunce)},
  {"dynes",                 factor(StandardGravity * DynesPerNewton)},
  {"pounds (avdp)",         factor(1 / Pound)},
  {"slugs",                 factor(1 / Slug)},
  {"tons (short)",          factor(1 / ShortTon)},
  {"atomic mass units",     factor(1 / AtomicMassUnit)},
};

// Per second.
constexpr UnitRecord TimeUnits[] = {
  {"years",                 factor(1 / Year)},
  {"months",                factor(1 / Month)},
  {"days",                  factor(1 / Day)},
  {"hours",                 factor(1 / Hour)},
  {"minutes",               factor(1 / Minute)},
  {"seconds",               1},
  {"milliseconds",          1e3},
  {"microseconds",          1e6},
  {"nanoseconds",           1e9},
  {"picoseconds",           1e12},
  {"femptoseconds",         1e15},
};

// Per liter.
constexpr UnitRecord VolumeUnits[] = {
  {"cu.centimeters",        1e3},
  {"cu.feet",               factor(Liter / (Foot * Foot * Foot))},
  {"cu.inches",             factor(Liter / (Inch * Inch * Inch))},
  {"cu.meters",             1e-3},
  {"cu.yards",              factor(Liter / (Yard * Yard * Yard))},
  {"gallons",               factor(Liter / Gallon)},
  {"liters",                1},
  {"quarts",                factor(Liter / Quart)},
  {"milliliters",           1e3},
  {"pints",                 factor(Liter / Pint)},
  {"ounces",                factor(Liter / FluidOunce)},
};

// Converted by formula; the factors play no part.
constexpr UnitRecord TemperatureUnits[] = {
  {"celcius",               0, TemperatureScale::Celsius},
  {"kelvin",                0, TemperatureScale::Kelvin},
  {"fahrenheit",            0, TemperatureScale::Fahrenheit},
};

// Per meter/second.
constexpr UnitRecord VelocityUnits[] = {
  {"feet/minute",           factor(Minute / Foot)},
  {"feet/second",           factor(1 / Foot)},
  {"kilometers/hour",       factor(Hour / 1e3L)},
  {"kilometers/minute",     factor(Minute / 1e3L)},
  {"miles/hour",            factor(Hour / Mile)},
  {"meters/second",         1},
  {"centimeters/second",    1e2},
};

// Per hertz.
constexpr UnitRecord FrequencyUnits[] = {
  {"gigahertz",             1e-9},
  {"megahertz",             1e-6},
  {"kilohertz",             1e-3},
  {"hertz",                 1},
  {"millihertz",            1e3},
  {"microhertz",            1e6},
  {"nanohertz",             1e9},
  {"picohertz",             1e12},
};

// Per kilogram/cu.meter.
constexpr UnitRecord DensityUnits[] = {
  {"grams/cu.centimeter",   1e-3},
  {"lbs/cu.inch",           factor(Inch * Inch * Inch / Pound)},
  {"kilograms/cu.meter",    1},
  {"lbs/cu.foot",           factor(Foot * Foot * Foot / Pound)},
};

// Per sq.meter.
constexpr UnitRecord AreaUnits[] = {
  {"sq.miles",              factor(1 / (Mile * Mile))},
  {"sq.kilometers",         1e-6},
  {"acres",                 factor(1 / Acre)},
  {"hectares",              1e-4},
  {"sq.meters",             1},
  {"sq.millimeters",        1e6},
  {"sq.centimeters",        1e4},
  {"sq.inches",             factor(1 / (Inch * Inch))},
  {"sq.feet",               factor(1 / (Foot * Foot))},
  {"sq.yards",              factor(1 / (Yard * Yard))},
};

// Per ampere.
constexpr UnitRecord CurrentUnits[] = {
  {"faradays/second",       factor(1 / Faraday)},
  {"kiloamperes",           1e-3},
  {"amperes",               1},
  {"coulombs/sec",          1},
  {"milliamperes",          1e3},
  {"microamperes",          1e6},
  {"nanoamperes",           1e9},
  {"picoamperes",           1e12},
  {"femtoamperes",          1e15},
};

// Per newton; "pounds" is the pound-force.
constexpr UnitRecord ForceUnits[] = {
  {"newtons",               1},
  {"dynes",                 factor(DynesPerNewton)},
  {"pounds",                factor(1 / PoundForce)},
};

// Per torr; grams, kilograms and pounds here are their weights.
constexpr UnitRecord PressureUnits[] = {
  {"torr",                  1},
  {"mm of Hg at 0C",        factor(Torr / MillimeterOfMercury)},
  {"atms",                  factor(Torr / Atmosphere)},
  {"bars",                  factor(Torr / Bar)},
  {"dynes/sq.centimeter",   factor(Torr * DynesPerNewton * SquareCentimeter)},
  {"grams/sq.centimeter",   factor(Torr / (GramForce / SquareCentimeter))},
  {"kilgrams/sq.meter",     factor(Torr / KilogramForce)},
  {"Pascals",               factor(Torr)},
  {"pounds/sq.foot",        factor(Torr / (PoundForce / (Foot * Foot)))},
  {"pounds/sq.inch",        factor(Torr / (PoundForce / (Inch * Inch)))},
};

// Per joule; an erg is a dyne-centimeter, 1e-7 joule.
constexpr UnitRecord EnergyUnits[] = {
  {"netwon-meters",         1},
  {"dyne-centimeters",      1e7},
  {"gram-centimeters",      factor(1 / (GramForce * 1e-2L))},
  {"kilogram-meters",       factor(1 / KilogramForce)},
  {"joules",                1},
  {"ergs",                  1e7},
  {"calories",              factor(1 / Calorie)},
  {"b.t.u.",                factor(1 / Btu)},
  {"electron-volts",        factor(1 / ElectronVolt)},
  {"kilowatt-hours",        factor(1 / KilowattHour)},
  {"foot-pounds",           factor(1 / FootPound)},
};

// Per watt.
constexpr UnitRecord PowerUnits[] = {
  {"Watts",                 1},
  {"B.t.u./hour",           factor(Hour / Btu)},
  {"B.t.u./sec",            factor(1 / Btu)},
  {"calories, grams/hour",  factor(Hour / Calorie)},
  {"ergs/sec",              1e7},
  {"foot-pounds/minute",    factor(Minute / FootPound)},
  {"horsepower",            factor(1 / Horsepower)},
  {"joules/sec",            1},
  {"kilowatts",             1e-3},
  {"liter-atm/hour",        factor(Hour / LiterAtmosphere)},
};

// Per coulomb; "electric charge" is the elementary charge.
constexpr UnitRecord ChargeUnits[] = {
  {"coulumbs",              1},
  {"ampere-hours",          factor(1 / Hour)},
  {"electric charge",       factor(1 / ElementaryCharge)},
  {"faradays",              factor(1 / Faraday)},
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
