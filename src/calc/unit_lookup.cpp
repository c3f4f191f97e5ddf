// Looking up units by name, abbreviation or the start of a name.
#include "calc/unit_lookup.h"

#include <algorithm>
#include <cstdint>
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

// Every spelling that nearestDomain weighs, in the order it weighs them:
// each domain's unit names, then the abbreviations of its units. Built once,
// in static storage: the abbreviations are matched to their domains here and
// not again at every lookup.
struct Spelling {
  const ConversionDomain* domain;
  const char* text;
};
constexpr std::size_t SpellingCapacity = 1024;
Spelling spellings[SpellingCapacity];
std::size_t spellingCount = 0;

void gatherSpellings() {
  if (spellingCount > 0) return;
  const auto add = [](const ConversionDomain& domain, const char* text) {
    if (spellingCount < SpellingCapacity) spellings[spellingCount++] = {&domain, text};
  };
  for (const ConversionDomain& domain : ConversionDomains) {
    for (const UnitRecord& unit : domain.units) add(domain, unit.name);
    for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
      if (unitNamed(domain, abbreviation.unitName)) add(domain, abbreviation.written);
  }
}

}  // namespace

// A pattern is held in one word of bits.
static_assert(SpellingCompared <= 64);

SpellingPattern::SpellingPattern(std::string_view typed) {
  typed = head(typed, SpellingCompared);
  length = typed.size();
  for (std::size_t i = 0; i < length; ++i)
    positions[lowerCase(static_cast<unsigned char>(typed[i]))] |= std::uint64_t{1} << i;
}

// Myers' bit-parallel edit distance (Hyyro's form for whole texts): one
// column of the distance table is held as bits of +1 and -1 steps between
// neighbouring cells, and each character of `text` moves it on with a few
// word operations. The pattern's last cell is the distance.
int SpellingPattern::distanceTo(std::string_view text) const {
  text = head(text, SpellingCompared);
  if (length == 0) return static_cast<int>(text.size());
  const std::uint64_t last = std::uint64_t{1} << (length - 1);
  std::uint64_t plus = ~std::uint64_t{0};  // vertical +1 steps: the first column is 0, 1, 2, ...
  std::uint64_t minus = 0;
  int distance = static_cast<int>(length);
  for (const char c : text) {
    const std::uint64_t equal = positions[lowerCase(static_cast<unsigned char>(c))];
    const std::uint64_t crossMinus = equal | minus;
    const std::uint64_t across = (((equal & plus) + plus) ^ plus) | equal;
    std::uint64_t rowPlus = minus | ~(across | plus);
    std::uint64_t rowMinus = plus & across;
    if (rowPlus & last)
      ++distance;
    else if (rowMinus & last)
      --distance;
    // The top row counts up by one at each character of the text.
    rowPlus = rowPlus << 1 | 1;
    rowMinus <<= 1;
    plus = rowMinus | ~(crossMinus | rowPlus);
    minus = rowPlus & crossMinus;
  }
  return distance;
}

int spellingDistance(std::string_view a, std::string_view b) { return SpellingPattern(a).distanceTo(b); }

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

ConversionCandidates findConversionCandidates(std::string_view source, std::string_view target) {
  ConversionCandidates candidates{};
  int bestScore = 0;
  for (const ConversionDomain& domain : ConversionDomains) {
    const UnitFound from = findUnitIn(domain, source);
    const UnitFound to = findUnitIn(domain, target);
    if (!from.unit || !to.unit) continue;
    const int score = static_cast<int>(from.match) + static_cast<int>(to.match);
    if (score < bestScore) continue;
    if (score > bestScore) candidates.count = 0;  // better matches put the others out
    bestScore = score;
    if (candidates.count < DomainMenuCapacity) candidates.found[candidates.count++] = {&domain, from.unit, to.unit};
  }
  return candidates;
}

ConversionUnits findConversionUnits(std::string_view source, std::string_view target) {
  const ConversionCandidates candidates = findConversionCandidates(source, target);
  if (candidates.count != 1) return {nullptr, nullptr, nullptr};
  return candidates.found[0];
}

UnitDomains domainsOfUnit(std::string_view typed) {
  UnitDomains domains{};
  UnitMatch best = UnitMatch::None;
  for (const ConversionDomain& domain : ConversionDomains) {
    const UnitMatch match = findUnitIn(domain, typed).match;
    if (match == UnitMatch::None || match < best) continue;
    if (match > best) domains.count = 0;  // a whole name puts the starts out
    best = match;
    if (domains.count < DomainMenuCapacity) domains.found[domains.count++] = &domain;
  }
  return domains;
}

const ConversionDomain* domainOfUnit(std::string_view typed) {
  const UnitDomains domains = domainsOfUnit(typed);
  return domains.count > 0 ? domains.found[0] : nullptr;
}

const ConversionDomain& nearestDomain(std::string_view typed) {
  gatherSpellings();
  const SpellingPattern pattern(withoutBlanks(typed));
  // The first of the nearest wins: only a spelling strictly nearer takes its
  // place, and none is nearer than 0.
  const ConversionDomain* nearest = &ConversionDomains[0];
  int nearestDistance = -1;
  for (std::size_t i = 0; i < spellingCount && nearestDistance != 0; ++i) {
    const int distance = pattern.distanceTo(spellings[i].text);
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = spellings[i].domain;
      nearestDistance = distance;
    }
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
