/*
 * Works out an element's state of matter at a temperature and reads temperatures as typed. stateAt
 * turns the record's Celsius melting and boiling points into kelvins through recordCelsius and
 * compares with them, and readTemperature turns typed text into kelvins, so both sides meet on one
 * scale.
 */
#include "trends/matter_states.h"

#include <cstdlib>
#include <cstring>

#include "text/characters.h"
#include "trends/trend_properties.h"

namespace {

enum class Scale { Kelvin, Celsius, Fahrenheit };

struct ScaleWord {
  const char* word;
  Scale scale;
};

// clang-format off
constexpr ScaleWord ScaleWords[] = {
  {"K", Scale::Kelvin},      {"kelvin", Scale::Kelvin},      {"kelvins", Scale::Kelvin},
  {"C", Scale::Celsius},     {"°C", Scale::Celsius},         {"degC", Scale::Celsius},
  {"celsius", Scale::Celsius}, {"celcius", Scale::Celsius}, {"centigrade", Scale::Celsius},
  {"F", Scale::Fahrenheit},  {"°F", Scale::Fahrenheit},      {"degF", Scale::Fahrenheit},
  {"fahrenheit", Scale::Fahrenheit},
};
// clang-format on

std::optional<double> recordCelsius(const char* text) {
  double value = 0;
  if (!readRecordFigure(text, value)) return std::nullopt;
  return value + ZeroCelsiusInKelvin;
}

}  // namespace

const char* matterStateName(MatterState state) {
  switch (state) {
    case MatterState::Solid: return "solid";
    case MatterState::Liquid: return "liquid";
    case MatterState::Gas: return "gas";
    case MatterState::NotKnown: return "unknown";
  }
  return "";
}

bool sublimes(const ElementRecord& e) { return std::strstr(e.boilingPoint, "(subl.)") != nullptr; }

MatterState stateAt(const ElementRecord& e, double kelvin) {
  const std::optional<double> melts = recordCelsius(e.meltingPoint);
  const std::optional<double> boils = recordCelsius(e.boilingPoint);
  // A subliming element is decided by its boiling point alone, before the melting point is looked
  // at, so a missing melting point does not make it NotKnown.
  if (sublimes(e) && boils) return kelvin < *boils ? MatterState::Solid : MatterState::Gas;
  if (!melts) return MatterState::NotKnown;
  if (kelvin < *melts) return MatterState::Solid;
  // A boiling point below the melting point gives no liquid range, so no state is claimed.
  if (!boils || *boils < *melts) return MatterState::NotKnown;
  return kelvin < *boils ? MatterState::Liquid : MatterState::Gas;
}

std::optional<double> readTemperature(std::string_view typed) {
  typed = withoutBlanks(typed);
  char buffer[40];
  if (typed.empty() || typed.size() >= sizeof buffer) return std::nullopt;
  std::memcpy(buffer, typed.data(), typed.size());
  buffer[typed.size()] = '\0';
  // Wants a digit or point after an optional sign, which turns away words such as "inf" or "nan"
  // that strtod would accept.
  const char first = buffer[buffer[0] == '-' || buffer[0] == '+' ? 1 : 0];
  if (!isDigit(first) && first != '.') return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(buffer, &end);
  if (end == buffer) return std::nullopt;
  const std::string_view unit = withoutBlanks(end);
  Scale scale = Scale::Kelvin;
  if (!unit.empty()) {
    const ScaleWord* found = nullptr;
    for (const ScaleWord& w : ScaleWords)
      if (sameIgnoringCase(unit, w.word)) found = &w;
    if (found == nullptr) return std::nullopt;
    scale = found->scale;
  }
  double kelvin = number;
  if (scale == Scale::Celsius) kelvin = number + ZeroCelsiusInKelvin;
  // For example 77F gives (77 - 32) * 5 / 9 = 25, plus 273.15, which is 298.15 kelvins.
  if (scale == Scale::Fahrenheit) kelvin = (number - 32) * 5 / 9 + ZeroCelsiusInKelvin;
  if (!(kelvin >= 0) || kelvin > 1e9) return std::nullopt;
  return kelvin;
}
