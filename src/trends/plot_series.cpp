#include "trends/plot_series.h"

#include "detail/element_page.h"
#include "text/characters.h"

namespace {

struct PlotProperty {
  const char* name;
  const char* label;
  const char* unit;
  ElementProperty key;
  bool logScale;
};

constexpr PlotProperty PlotProperties[] = {
    {"ionisation energy", "first ionisation energy", "eV", ElementProperty::IonizationEnergy, false},
    {"covalent radius", "covalent radius", "angstrom", ElementProperty::CovalentRadius, false},
    {"density", "density", "g/cm3", ElementProperty::Density, false},
    {"melting point", "melting point", "C", ElementProperty::MeltingPoint, false},
    {"boiling point", "boiling point", "C", ElementProperty::BoilingPoint, false},
    {"specific heat", "specific heat", "cal/g K", ElementProperty::SpecificHeat, false},
    {"atomic weight", "atomic weight", "u", ElementProperty::AtomicWeight, false},
    {"abundance", "crustal abundance", "%", ElementProperty::NaturalAbundance, true},
};

}  // namespace

int plotPropertyCount() { return static_cast<int>(std::size(PlotProperties)); }

const char* plotPropertyName(int index) { return PlotProperties[index].name; }

int findPlotProperty(std::string_view typed) {
  for (int i = 0; i < plotPropertyCount(); ++i)
    if (sameIgnoringCase(typed, PlotProperties[i].name)) return i;
  return -1;
}

void fillPlotSeries(int index, PlotSeries& series) {
  const PlotProperty& p = PlotProperties[index];
  series.count = elementsOnTable();
  series.label = p.label;
  series.unit = p.unit;
  series.logScale = p.logScale;
  for (int z = 1; z <= ModernElementCount; ++z) {
    const PropertyValue v = elementPropertyValue(ElementTable[z], p.key);
    series.has[z] = z <= series.count && (v.kind == ValueKind::Number || v.kind == ValueKind::Integer);
    series.value[z] = v.number;
  }
}
