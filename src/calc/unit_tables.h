// The unit converter's constant data: the conversion domains of its menu and
// each domain's units with their factors.
#pragma once

#include <span>

inline constexpr int UnitNameCapacity = 40;
// A unit list on screen shows at most this many characters of a name; the
// chosen names are kept in buffers of UnitNameShown + 1 bytes.
inline constexpr int UnitNameShown = 31;
inline constexpr int UnitListCapacity = 19;
inline constexpr int DomainMenuCapacity = 20;

// The temperature scales, which are converted by formula, not by factor.
enum class TemperatureScale { None, Celsius, Kelvin, Fahrenheit };

// One unit of a domain. `factor` is how many of this unit make one base unit
// of the domain (the base unit has 1). Temperature units have 0 and say
// their scale instead.
struct UnitRecord {
  char name[UnitNameCapacity];
  double factor;
  TemperatureScale scale = TemperatureScale::None;
};

// How a domain converts: by its units' factors, by the temperature
// formulas, or not at all (the menu's way out).
enum class DomainKind { Factors, Temperature, Exit };

// One entry of the domain menu; "Exit" has no units.
struct ConversionDomain {
  char name[UnitNameCapacity];
  std::span<const UnitRecord> units;
  DomainKind kind = DomainKind::Factors;
};

// The menu in its order, "Distance" first and "Exit" last.
extern const std::span<const ConversionDomain> ConversionDomains;
