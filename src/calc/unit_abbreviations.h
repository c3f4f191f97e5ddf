// Other ways to write the converter's units, for answers on the command
// line: symbols ("km", "°C", "psi"), singulars a name does not start with
// ("foot"), and the usual spellings of the names the converter writes its
// own way ("celsius", "coulombs").
#pragma once

#include <span>

struct UnitAbbreviation {
  const char* written;   // compared exactly, case included: "mHz" is not "MHz"
  const char* unitName;  // a unit's name in ConversionDomains; in every domain that has it
};

extern const std::span<const UnitAbbreviation> UnitAbbreviations;
