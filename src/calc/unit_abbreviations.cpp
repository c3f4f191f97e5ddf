// The abbreviations of the converter's units. A written form may stand for
// units of several domains ("C" celsius and coulomb, "dyn" a force and a
// weight); the other unit of a conversion decides between them.
#include "calc/unit_abbreviations.h"

namespace {

// clang-format off
// Legend: {as written, the unit's name in the converter}.
constexpr UnitAbbreviation Abbreviations[] = {
  // Distance
  {"mi", "miles"},              {"km", "kilometers"},          {"m", "meters"},
  {"cm", "centimeters"},        {"dm", "decimeters"},          {"in", "inches"},
  {"mm", "millimeters"},        {"um", "micrometers"},         {"µm", "micrometers"},
  {"nm", "nanometers"},         {"Å", "angstroms"},            {"pm", "picometers"},
  {"ft", "feet"},               {"foot", "feet"},              {"yd", "yards"},
  // Mass or Weight
  {"kg", "kilograms"},          {"g", "grams"},                {"mg", "milligrams"},
  {"gr", "grains"},             {"oz", "ounces (avdp)"},       {"dyn", "dynes"},
  {"lb", "pounds (avdp)"},      {"lbs", "pounds (avdp)"},      {"slug", "slugs"},
  {"ton", "tons (short)"},      {"u", "atomic mass units"},    {"amu", "atomic mass units"},
  {"Da", "atomic mass units"},
  // Time
  {"yr", "years"},              {"d", "days"},                 {"h", "hours"},
  {"hr", "hours"},              {"min", "minutes"},            {"s", "seconds"},
  {"sec", "seconds"},           {"ms", "milliseconds"},        {"us", "microseconds"},
  {"µs", "microseconds"},       {"ns", "nanoseconds"},         {"ps", "picoseconds"},
  {"fs", "femptoseconds"},      {"femtoseconds", "femptoseconds"},
  // Volume
  {"cc", "cu.centimeters"},     {"cm3", "cu.centimeters"},     {"ft3", "cu.feet"},
  {"in3", "cu.inches"},         {"m3", "cu.meters"},           {"yd3", "cu.yards"},
  {"gal", "gallons"},           {"l", "liters"},               {"L", "liters"},
  {"litres", "liters"},         {"qt", "quarts"},              {"ml", "milliliters"},
  {"mL", "milliliters"},        {"pt", "pints"},               {"floz", "ounces"},
  {"fl oz", "ounces"},
  // Temperature
  {"C", "celcius"},             {"°C", "celcius"},             {"degC", "celcius"},
  {"celsius", "celcius"},       {"K", "kelvin"},               {"F", "fahrenheit"},
  {"°F", "fahrenheit"},         {"degF", "fahrenheit"},
  // Velocity
  {"ft/min", "feet/minute"},    {"ft/s", "feet/second"},       {"km/h", "kilometers/hour"},
  {"kph", "kilometers/hour"},   {"km/min", "kilometers/minute"}, {"mph", "miles/hour"},
  {"mi/h", "miles/hour"},       {"m/s", "meters/second"},      {"cm/s", "centimeters/second"},
  // Frequency
  {"GHz", "gigahertz"},         {"MHz", "megahertz"},          {"kHz", "kilohertz"},
  {"Hz", "hertz"},              {"mHz", "millihertz"},         {"uHz", "microhertz"},
  {"µHz", "microhertz"},        {"nHz", "nanohertz"},          {"pHz", "picohertz"},
  // Density
  {"g/cm3", "grams/cu.centimeter"}, {"lb/in3", "lbs/cu.inch"}, {"kg/m3", "kilograms/cu.meter"},
  {"lb/ft3", "lbs/cu.foot"},
  // Area
  {"mi2", "sq.miles"},          {"km2", "sq.kilometers"},      {"ac", "acres"},
  {"ha", "hectares"},           {"m2", "sq.meters"},           {"mm2", "sq.millimeters"},
  {"cm2", "sq.centimeters"},    {"in2", "sq.inches"},          {"ft2", "sq.feet"},
  {"yd2", "sq.yards"},
  // Electric Current
  {"kA", "kiloamperes"},        {"A", "amperes"},              {"amps", "amperes"},
  {"C/s", "coulombs/sec"},      {"mA", "milliamperes"},        {"uA", "microamperes"},
  {"µA", "microamperes"},       {"nA", "nanoamperes"},         {"pA", "picoamperes"},
  {"fA", "femtoamperes"},
  // Force
  {"N", "newtons"},             {"lbf", "pounds"},
  // Pressure
  {"mmHg", "mm of Hg at 0C"},   {"atm", "atms"},               {"bar", "bars"},
  {"dyn/cm2", "dynes/sq.centimeter"}, {"gf/cm2", "grams/sq.centimeter"},
  {"kgf/m2", "kilgrams/sq.meter"}, {"kilograms/sq.meter", "kilgrams/sq.meter"},
  {"Pa", "Pascals"},            {"psf", "pounds/sq.foot"},     {"psi", "pounds/sq.inch"},
  // Work, Energy, Heat
  {"N·m", "netwon-meters"},     {"Nm", "netwon-meters"},       {"newton-meters", "netwon-meters"},
  {"J", "joules"},              {"erg", "ergs"},               {"cal", "calories"},
  {"BTU", "b.t.u."},            {"Btu", "b.t.u."},             {"eV", "electron-volts"},
  {"kWh", "kilowatt-hours"},    {"ft·lb", "foot-pounds"},      {"ft-lb", "foot-pounds"},
  // Power
  {"W", "Watts"},               {"BTU/h", "B.t.u./hour"},      {"Btu/h", "B.t.u./hour"},
  {"BTU/s", "B.t.u./sec"},      {"Btu/s", "B.t.u./sec"},       {"erg/s", "ergs/sec"},
  {"hp", "horsepower"},         {"J/s", "joules/sec"},         {"kW", "kilowatts"},
  // Quantity of Electricity
  {"C", "coulumbs"},            {"coulombs", "coulumbs"},      {"Ah", "ampere-hours"},
};
// clang-format on

}  // namespace

// The span takes the array's length from its type, so an entry added to the table is seen without
// another change, and since it points at a constexpr array with static storage it is set before
// any dynamic initialization and stays valid for the whole run. Entries keep table order, and one
// written form can occur more than once ("C" maps to "celcius" and to "coulumbs"), so a search
// that stops at the first match of `written` alone never reaches the later entry.
const std::span<const UnitAbbreviation> UnitAbbreviations = Abbreviations;
