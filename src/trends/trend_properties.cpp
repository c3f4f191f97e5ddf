/*
 * Reads each element's figure for a trend property from its record text, names and cycles the
 * properties, and cuts the values into TrendSteps map steps. trendValue is the single source that
 * formatting, scales and steps all call. trendScale reads the elements currently on the table, so
 * a scale reflects only them. trendStep and elementTrendStep then place values against the edges
 * it returns.
 */
#include "trends/trend_properties.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/characters.h"
#include "trends/discovery_years.h"

namespace {

// '-', '_' and a blank join the words of a name alike.
bool sameNameChar(char a, char b) {
  const auto joiner = [](char c) { return c == '-' || c == '_' || c == ' '; };
  // A joiner matches any joiner but never a letter, so "melting point" and "Melting_Point" both
  // match "melting-point".
  return joiner(a) ? joiner(b) : lowerCase(a) == lowerCase(b);
}

bool nameStartsWith(std::string_view name, std::string_view start) {
  if (start.size() > name.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i)
    if (!sameNameChar(name[i], start[i])) return false;
  return true;
}

std::optional<double> figure(const char* text) {
  double value = 0;
  if (!readRecordFigure(text, value)) return std::nullopt;
  return value;
}

// Values less than this stand for Antiquity, which no scale spreads over.
constexpr double DatedYears = Antiquity + 1;

}  // namespace

bool readRecordFigure(std::string_view text, double& value) {
  text = withoutBlanks(text);
  char buffer[40];
  // Text of 40 bytes or more, after blanks are trimmed, is refused rather than cut, since a cut
  // figure would read as a different number.
  if (text.empty() || text.size() >= sizeof buffer) return false;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  // strtod would also read "inf", "nan" and hexadecimal, which no record
  // writes: a figure starts with a sign, a digit or a point.
  const char first = buffer[buffer[0] == '-' || buffer[0] == '+' ? 1 : 0];
  if (!isDigit(first) && first != '.') return false;
  char* end = nullptr;
  const double read = std::strtod(buffer, &end);
  if (end == buffer) return false;
  const std::string_view rest = withoutBlanks(end);
  // "12.3 (est.)" is accepted, while "12.3 kg" or "12.3 (est." is refused.
  if (!rest.empty() && (rest.front() != '(' || rest.back() != ')')) return false;
  value = read;
  return std::isfinite(read);
}

std::optional<TrendProperty> findTrendProperty(std::string_view typed) {
  typed = withoutBlanks(typed);
  if (typed.empty()) return std::nullopt;
  // An exact name wins before any prefix search, so a whole name that also starts a longer name
  // still finds itself.
  for (int i = 0; i < TrendPropertyCount; ++i) {
    const std::string_view name = TrendProperties[i].name;
    if (name.size() == typed.size() && nameStartsWith(name, typed)) return static_cast<TrendProperty>(i);
  }
  std::optional<TrendProperty> found;
  for (int i = 0; i < TrendPropertyCount; ++i) {
    if (!nameStartsWith(TrendProperties[i].name, typed)) continue;
    // A second name sharing the start makes the answer ambiguous, which returns none.
    if (found) return std::nullopt;
    found = static_cast<TrendProperty>(i);
  }
  return found;
}

TrendProperty nextTrendProperty(TrendProperty property) {
  return static_cast<TrendProperty>((static_cast<int>(property) + 1) % TrendPropertyCount);
}

TrendProperty previousTrendProperty(TrendProperty property) {
  // Adding TrendPropertyCount keeps the sum non-negative: from Electronegativity (0), (0 + 10 - 1)
  // % 10 = 9 gives DiscoveryYear.
  return static_cast<TrendProperty>((static_cast<int>(property) + TrendPropertyCount - 1) % TrendPropertyCount);
}

std::optional<double> trendValue(const ElementRecord& e, TrendProperty property) {
  switch (property) {
    case TrendProperty::Electronegativity: return figure(e.electronegativityPauling);
    case TrendProperty::IonizationEnergy: return figure(e.ionizationEnergy);
    case TrendProperty::CovalentRadius: return figure(e.covalentRadius);
    case TrendProperty::Density: {
      const std::optional<double> density = figure(e.density);
      // A gas's density is written in grams per litre.
      if (density && e.naturalState == NaturalState::Gas) return *density / 1000;
      return density;
    }
    case TrendProperty::MeltingPoint: return figure(e.meltingPoint);
    case TrendProperty::BoilingPoint: return figure(e.boilingPoint);
    case TrendProperty::SpecificHeat: return figure(e.specificHeat);
    case TrendProperty::AtomicWeight: return figure(shownWeightText(e));
    case TrendProperty::CrustalAbundance:
      if (e.naturalAbundance > 0) return e.naturalAbundance;
      return std::nullopt;
    case TrendProperty::DiscoveryYear: {
      const int z = e.atomicNumber;
      // Guards the DiscoveryYears index against an atomic number outside the table.
      if (z < 1 || z > ModernElementCount) return std::nullopt;
      return DiscoveryYears[static_cast<std::size_t>(z)];
    }
  }
  std::abort();  // every property has its case above
}

void formatTrendValue(TrendProperty property, double value, char* out, std::size_t size) {
  if (property == TrendProperty::DiscoveryYear) {
    if (value < DatedYears)
      std::snprintf(out, size, "antiquity");
    else
      std::snprintf(out, size, "%.0f", value);
    return;
  }
  std::snprintf(out, size, "%.6g", value);
}

TrendScale trendScale(TrendProperty property) {
  TrendScale scale{};
  scale.property = property;
  bool any = false;
  double least = 0;
  double greatest = 0;
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const std::optional<double> value = trendValue(ElementTable[static_cast<std::size_t>(z)], property);
    // Undated years are skipped so that antiquity does not stretch the range; trendStep later puts
    // them in step 1.
    if (!value || (property == TrendProperty::DiscoveryYear && *value < DatedYears)) continue;
    // The first value sets both ends; later values only widen them.
    if (!any || *value < least) least = *value;
    if (!any || *value > greatest) greatest = *value;
    any = true;
  }
  const bool log = trendPropertyInfo(property).logScale;
  for (int s = 0; s <= TrendSteps; ++s) {
    const double part = static_cast<double>(s) / TrendSteps;
    // With least 0.79 and greatest 3.98 on a linear scale, each step is (3.98 - 0.79) / 7, about
    // 0.456 wide.
    scale.edges[s] = log ? least * std::pow(greatest / least, part) : least + (greatest - least) * part;
  }
  // The ends exactly, whatever the rounding of the parts between them.
  scale.edges[0] = least;
  scale.edges[TrendSteps] = greatest;
  return scale;
}

int trendStep(const TrendScale& scale, double value) {
  int step = 1;
  while (step < TrendSteps && value >= scale.edges[step]) ++step;
  return step;
}

int elementTrendStep(const TrendScale& scale, const ElementRecord& e) {
  const std::optional<double> value = trendValue(e, scale.property);
  return value ? trendStep(scale, *value) : 0;
}

void formatScaleEdge(double edge, char* out, std::size_t size) {
  if (std::fabs(edge) >= 100) {
    // 1669.4 prints as "1669", and -259.14 as "-259".
    std::snprintf(out, size, "%.0f", edge);
  } else if (edge != 0 && std::fabs(edge) < 0.01) {
    // One figure and the exponent without its padding zero: "9e-5".
    char figure[16];
    std::snprintf(figure, sizeof figure, "%.0e", edge);
    char* exponent = std::strchr(figure, 'e');
    // "%.0e" of 0.00009 gives "9e-05". exponent[1] is the sign and exponent[2] the padding zero,
    // so the move gives "9e-5". A three-digit exponent has no padding zero and is kept.
    if (exponent != nullptr && exponent[2] == '0')
      std::memmove(exponent + 2, exponent + 3, std::strlen(exponent + 3) + 1);
    std::snprintf(out, size, "%s", figure);
  } else {
    // 0.79 stays "0.79", and 13.6 rounds to "14".
    std::snprintf(out, size, "%.2g", edge);
  }
}
