// The properties the table can be coloured by, each element's value of
// one, and the steps those values fall in. Nothing here draws: the map,
// the plot and the command-line answers all read their figures from here,
// so none of them can disagree with another.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "elements/element_record.h"

enum class TrendProperty {
  Electronegativity,
  IonizationEnergy,
  CovalentRadius,
  Density,
  MeltingPoint,
  BoilingPoint,
  SpecificHeat,
  AtomicWeight,
  CrustalAbundance,
  DiscoveryYear,
};
inline constexpr int TrendPropertyCount = 10;

struct TrendPropertyInfo {
  const char* name;      // as typed after :trend or --trend: "melting-point"
  const char* jsonName;  // "melting_point"
  const char* label;     // as the scale and the plot name it: "melting point"
  const char* unit;      // "C", or "" for none
  bool logScale;         // steps of equal ratio rather than of equal difference
};

// clang-format off
inline constexpr TrendPropertyInfo TrendProperties[] = {
  // name                  JSON name             label                         unit      log
  {"electronegativity",  "electronegativity",  "electronegativity (Pauling)", "",       false},
  {"ionization-energy",  "ionization_energy",  "first ionization energy",     "eV",     false},
  {"covalent-radius",    "covalent_radius",    "covalent radius",             "A",      false},
  {"density",            "density",            "density",                     "g/cm3",  false},
  {"melting-point",      "melting_point",      "melting point",               "C",      false},
  {"boiling-point",      "boiling_point",      "boiling point",               "C",      false},
  {"specific-heat",      "specific_heat",      "specific heat",               "cal/g K", false},
  {"atomic-weight",      "atomic_weight",      "atomic weight",               "a.m.u.", false},
  {"abundance",          "crustal_abundance",  "crustal abundance",           "%",      true},
  {"discovery",          "discovery_year",     "year of discovery",           "",       false},
};
// clang-format on
static_assert(std::size(TrendProperties) == TrendPropertyCount);

constexpr const TrendPropertyInfo& trendPropertyInfo(TrendProperty property) {
  return TrendProperties[static_cast<int>(property)];
}

// The property a typed name means: a whole name (case, and '-', '_' or a
// blank between words, aside) before the one name that starts with it
// ("melt", "ion"). Empty for none, or for a start that several share.
std::optional<TrendProperty> findTrendProperty(std::string_view typed);

// The next and the previous property, going round.
TrendProperty nextTrendProperty(TrendProperty property);
TrendProperty previousTrendProperty(TrendProperty property);

// An element's value, in the property's unit: read from the figure its
// record prints (a note after it, as "(est.)" or "(subl.)", aside), none
// where the record gives no figure. A gas's density, recorded in grams per
// litre, is turned into grams per cubic centimetre as the others'; an
// abundance of 0 is a figure the record lacks; an element known since
// antiquity has the year Antiquity (discovery_years.h).
std::optional<double> trendValue(const ElementRecord& e, TrendProperty property);

// The value as the panel, the answers and the plot print it: up to six
// significant figures ("13.595", "-259.14", "8.988e-05"), a year whole,
// "antiquity" for the year of an element known since then. Truncated to
// `size`.
void formatTrendValue(TrendProperty property, double value, char* out, std::size_t size);

// The steps of a map: the values of the elements on the table shown, from
// the least to the greatest, cut in TrendSteps steps of equal width (equal
// ratio on a log scale). edges[0] is the least value, edges[TrendSteps]
// the greatest; step s (1 and on) holds the values from edges[s - 1] up to
// edges[s]. The years of discovery are spread over the dated discoveries;
// an element known since antiquity lies in the first step.
inline constexpr int TrendSteps = 7;
struct TrendScale {
  TrendProperty property;
  double edges[TrendSteps + 1];
};
TrendScale trendScale(TrendProperty property);

// The step of `value`, from 1 to TrendSteps; a value at an inner edge
// opens the step above it, and a value outside the range falls in the
// nearest end step.
int trendStep(const TrendScale& scale, double value);

// An element's step, or 0 where it has no value.
int elementTrendStep(const TrendScale& scale, const ElementRecord& e);

// An edge as the scale prints it, in five characters at most: two
// significant figures ("0.79", "13"), one below a hundredth ("9e-5",
// "4e-17"), a whole number from 100 on ("1669", "-259").
void formatScaleEdge(double edge, char* out, std::size_t size);

// Reads a figure as the records write it: a decimal number, perhaps with
// an exponent, then nothing but blanks or a note in parentheses. False for
// "N.A.", "....." and every other text.
bool readRecordFigure(std::string_view text, double& value);
