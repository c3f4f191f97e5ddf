// Looking up units by name, abbreviation or the start of a name.
#include "calc/unit_lookup.h"

#include <algorithm>
#include <cstring>

#include "calc/unit_abbreviations.h"
#include "text/characters.h"

namespace {

// string_view's substr checks its start and would throw, which pulls the
// C++ runtime into the program; these slices are in range by construction.
std::string_view head(std::string_view text, std::size_t length) {
  return {text.data(), std::min(length, text.size())};
}
std::string_view tail(std::string_view text, std::size_t from) {
  from = std::min(from, text.size());
  return {text.data() + from, text.size() - from};
}

const UnitRecord* unitNamed(const ConversionDomain& domain, std::string_view name) {
  for (const UnitRecord& unit : domain.units)
    if (name == unit.name) return &unit;
  return nullptr;
}

// Letters to change, add or take away to turn `a` into `b`, in any case;
// texts are cut at Compared characters, enough to tell unit names apart.
constexpr std::size_t Compared = 48;
int spellingDistance(std::string_view a, std::string_view b) {
  a = head(a, Compared);
  b = head(b, Compared);
  int previous[Compared + 1];
  int current[Compared + 1];
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int change = previous[j - 1] + (lowerCase(a[i - 1]) == lowerCase(b[j - 1]) ? 0 : 1);
      current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
    }
    std::copy(current, current + b.size() + 1, previous);
  }
  return previous[b.size()];
}

}  // namespace

UnitFound findUnitIn(const ConversionDomain& domain, std::string_view typed) {
  typed = withoutBlanks(typed);
  if (typed.empty()) return {nullptr, UnitMatch::None};
  for (const UnitRecord& unit : domain.units)
    if (sameIgnoringCase(unit.name, typed)) return {&unit, UnitMatch::Whole};
  for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
    if (typed == abbreviation.written)
      if (const UnitRecord* unit = unitNamed(domain, abbreviation.unitName)) return {unit, UnitMatch::Whole};
  const UnitRecord* started = nullptr;
  for (const UnitRecord& unit : domain.units) {
    if (!startsIgnoringCase(unit.name, typed)) continue;
    if (started) return {nullptr, UnitMatch::None};  // shared by two: no unit in particular
    started = &unit;
  }
  return {started, started ? UnitMatch::Start : UnitMatch::None};
}

ConversionUnits findConversionUnits(std::string_view source, std::string_view target) {
  ConversionUnits best = {nullptr, nullptr, nullptr};
  int bestScore = 0;
  for (const ConversionDomain& domain : ConversionDomains) {
    const UnitFound from = findUnitIn(domain, source);
    const UnitFound to = findUnitIn(domain, target);
    if (!from.unit || !to.unit) continue;
    const int score = static_cast<int>(from.match) + static_cast<int>(to.match);
    if (score > bestScore) {
      best = {&domain, from.unit, to.unit};
      bestScore = score;
    }
  }
  return best;
}

const ConversionDomain* domainOfUnit(std::string_view typed) {
  for (const ConversionDomain& domain : ConversionDomains)
    if (findUnitIn(domain, typed).unit) return &domain;
  return nullptr;
}

const ConversionDomain& nearestDomain(std::string_view typed) {
  typed = withoutBlanks(typed);
  const ConversionDomain* nearest = &ConversionDomains[0];
  int nearestDistance = -1;
  const auto consider = [&](const ConversionDomain& domain, std::string_view name) {
    const int distance = spellingDistance(typed, name);
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = &domain;
      nearestDistance = distance;
    }
  };
  for (const ConversionDomain& domain : ConversionDomains) {
    for (const UnitRecord& unit : domain.units) consider(domain, unit.name);
    for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
      if (unitNamed(domain, abbreviation.unitName)) consider(domain, abbreviation.written);
  }
  return *nearest;
}

QuantityText splitQuantity(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size()) {
    const char c = text[end];
    if (isDigit(c) || isBlank(c) || c == '.' || c == '+' || c == '-') {
      ++end;
      continue;
    }
    if (c != 'e' && c != 'E') break;
    // An exponent only when a digit follows, after blanks and signs.
    std::size_t next = end + 1;
    while (next < text.size() && (isBlank(text[next]) || text[next] == '+' || text[next] == '-')) ++next;
    if (next >= text.size() || !isDigit(text[next])) break;
    end = next;
  }
  return {withoutBlanks(head(text, end)), withoutBlanks(tail(text, end))};
}
