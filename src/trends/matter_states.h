// The state of an element at a temperature, at one atmosphere, from the
// melting and boiling points of its record; and the temperatures a person
// types for it ("25C", "298.15K", "77F"). Nothing here draws.
#pragma once

#include <optional>
#include <string_view>

#include "elements/element_record.h"

enum class MatterState { Solid, Liquid, Gas, NotKnown };

// "solid", "liquid", "gas", "unknown".
const char* matterStateName(MatterState state);

// True where the record's boiling point is the temperature at which the
// element sublimes: the figure carries the note "(subl.)" (arsenic's
// "614 (subl.)"). Such an element has no liquid range at one atmosphere;
// its melting point is one under pressure.
bool sublimes(const ElementRecord& e);

// Solid below the melting point, liquid from it to below the boiling
// point, gas from the boiling point up; an element that sublimes is solid
// below the point it sublimes at and gas from it. NotKnown where the record
// gives no melting point, or no boiling point above the melting point.
MatterState stateAt(const ElementRecord& e, double kelvin);

inline constexpr double ZeroCelsiusInKelvin = 273.15;
inline constexpr double celsiusOf(double kelvin) { return kelvin - ZeroCelsiusInKelvin; }
inline constexpr double fahrenheitOf(double kelvin) { return celsiusOf(kelvin) * 9 / 5 + 32; }

// A temperature as typed: a number, then (blanks allowed between) a unit
// the unit converter reads temperatures in, K, C or F (in either case),
// "°C", "degC", "kelvin", "celsius", "fahrenheit" and the like; a bare
// number is in kelvins. Empty for anything else, and below absolute zero.
std::optional<double> readTemperature(std::string_view typed);
