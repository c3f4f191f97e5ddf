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

// Every spelling of a unit, in the order nearestDomain weighs them: each
// domain's unit names, then the abbreviations of its units in the order of
// their table. Built once, in static storage, with the lengths measured and
// each abbreviation matched to its domain's unit: a lookup then compares
// only the spellings of its domain, and no text is measured twice.
struct Spelling {
  const ConversionDomain* domain;
  std::string_view text;
  const UnitRecord* unit;
};
constexpr std::size_t SpellingCapacity = 1024;
// Zeros until gathered, set by the compiler (constinit): left to a
// constructor at start, the 32 kB would be written before main.
constinit Spelling spellings[SpellingCapacity] = {};
std::size_t spellingCount = 0;
// Where each domain's names and abbreviations stand among them.
struct DomainSpellings {
  std::size_t names;
  std::size_t abbreviations;
  std::size_t end;
};
DomainSpellings domainSpellings[DomainMenuCapacity];

void gatherSpellings() {
  if (spellingCount > 0) return;
  const auto add = [](const ConversionDomain& domain, std::string_view text, const UnitRecord* unit) {
    if (spellingCount < SpellingCapacity) spellings[spellingCount++] = {&domain, text, unit};
  };
  for (std::size_t d = 0; d < ConversionDomains.size() && d < DomainMenuCapacity; ++d) {
    const ConversionDomain& domain = ConversionDomains[d];
    domainSpellings[d].names = spellingCount;
    for (const UnitRecord& unit : domain.units) add(domain, unit.name, &unit);
    domainSpellings[d].abbreviations = spellingCount;
    for (const UnitAbbreviation& abbreviation : UnitAbbreviations)
      if (const UnitRecord* unit = unitNamed(domain, abbreviation.unitName)) add(domain, abbreviation.written, unit);
    domainSpellings[d].end = spellingCount;
  }
}

// The spellings of `domain`, names and abbreviations; none for a domain
// that is not one of the menu's.
struct SpellingRange {
  const Spelling* names;
  const Spelling* abbreviations;
  const Spelling* end;
};
SpellingRange spellingsOf(const ConversionDomain& domain) {
  gatherSpellings();
  for (std::size_t d = 0; d < ConversionDomains.size() && d < DomainMenuCapacity; ++d) {
    if (&ConversionDomains[d] != &domain) continue;
    const DomainSpellings& range = domainSpellings[d];
    return {spellings + range.names, spellings + range.abbreviations, spellings + range.end};
  }
  return {spellings, spellings, spellings};
}

}  // namespace

// A pattern is held in one word of bits.
static_assert(SpellingCompared <= 64);

SpellingPattern::SpellingPattern(std::string_view typed) {
  typed = head(typed, SpellingCompared);
  length = typed.size();
  // A letter's bits stand under both its cases, so comparing needs no
  // change of case.
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char lower = lowerCase(static_cast<unsigned char>(typed[i]));
    positions[lower] |= std::uint64_t{1} << i;
    positions[upperCase(lower)] |= std::uint64_t{1} << i;
  }
}

// Myers' bit-parallel edit distance (Hyyro's form for whole texts): one
// column of the distance table is held as bits of +1 and -1 steps between
// neighbouring cells, and each character of `text` moves it on with a few
// word operations. The pattern's last cell is the distance.
int SpellingPattern::distanceTo(std::string_view text) const {
  text = head(text, SpellingCompared);
  if (length == 0) return static_cast<int>(text.size());
  const std::size_t last = length - 1;
  std::uint64_t plus = ~std::uint64_t{0};  // vertical +1 steps: the first column is 0, 1, 2, ...
  std::uint64_t minus = 0;
  int distance = static_cast<int>(length);
  for (const char c : text) {
    const std::uint64_t equal = positions[static_cast<unsigned char>(c)];
    const std::uint64_t crossMinus = equal | minus;
    const std::uint64_t across = (((equal & plus) + plus) ^ plus) | equal;
    std::uint64_t rowPlus = minus | ~(across | plus);
    std::uint64_t rowMinus = plus & across;
    // The last cell's step, without a branch: +1, -1 or 0.
    distance += static_cast<int>(rowPlus >> last & 1) - static_cast<int>(rowMinus >> last & 1);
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
  const SpellingRange range = spellingsOf(domain);
  for (const Spelling* name = range.names; name != range.abbreviations; ++name)
    if (sameIgnoringCase(name->text, typed)) return {name->unit, UnitMatch::Whole};
  for (const Spelling* abbreviation = range.abbreviations; abbreviation != range.end; ++abbreviation)
    if (typed == abbreviation->text) return {abbreviation->unit, UnitMatch::Whole};
  const UnitRecord* started = nullptr;
  for (const Spelling* name = range.names; name != range.abbreviations; ++name) {
    if (!startsIgnoringCase(name->text, typed)) continue;
    if (started) return {nullptr, UnitMatch::None};  // shared by two: no unit in particular
    started = name->unit;
  }
  return {started, started ? UnitMatch::Start : UnitMatch::None};
}

namespace {

// Whether `typed` is, as written, the symbol (abbreviation) of a unit of any
// domain: "s" is seconds, "m" meters.
bool isUnitSymbol(std::string_view typed) {
  typed = withoutBlanks(typed);
  gatherSpellings();
  for (std::size_t d = 0; d < ConversionDomains.size() && d < DomainMenuCapacity; ++d)
    for (std::size_t i = domainSpellings[d].abbreviations; i < domainSpellings[d].end; ++i)
      if (spellings[i].text == typed) return true;
  return false;
}

}  // namespace

ConversionCandidates findConversionCandidates(std::string_view source, std::string_view target) {
  ConversionCandidates candidates{};
  int bestScore = 0;
  // A unit's symbol stands for that unit: in another domain it is not read
  // as the start of a name ("s" and "m" are seconds and meters, not slugs
  // and milligrams), so a pair of symbols of no common domain names no
  // conversion.
  const bool sourceIsSymbol = isUnitSymbol(source);
  const bool targetIsSymbol = isUnitSymbol(target);
  for (const ConversionDomain& domain : ConversionDomains) {
    const UnitFound from = findUnitIn(domain, source);
    const UnitFound to = findUnitIn(domain, target);
    if (!from.unit || !to.unit) continue;
    if ((sourceIsSymbol && from.match == UnitMatch::Start) || (targetIsSymbol && to.match == UnitMatch::Start))
      continue;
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
  // place, and none is nearer than 0. The difference of two lengths is as
  // near as they can be: a spelling that cannot be nearer is not compared.
  const ConversionDomain* nearest = &ConversionDomains[0];
  int nearestDistance = -1;
  const std::size_t typedLength = pattern.length;
  for (std::size_t i = 0; i < spellingCount && nearestDistance != 0; ++i) {
    const std::size_t length = std::min(spellings[i].text.size(), SpellingCompared);
    const std::size_t apart = length > typedLength ? length - typedLength : typedLength - length;
    if (nearestDistance >= 0 && apart >= static_cast<std::size_t>(nearestDistance)) continue;
    const int distance = pattern.distanceTo(spellings[i].text);
    if (nearestDistance < 0 || distance < nearestDistance) {
      nearest = spellings[i].domain;
      nearestDistance = distance;
    }
  }
  return *nearest;
}

NearSpellings nearestSpellings(std::string_view typed) {
  gatherSpellings();
  const SpellingPattern pattern(withoutBlanks(typed));
  NearSpellings near{};
  near.distance = -1;
  for (std::size_t i = 0; i < spellingCount; ++i) {
    const std::size_t length = std::min(spellings[i].text.size(), SpellingCompared);
    const std::size_t apart = length > pattern.length ? length - pattern.length : pattern.length - length;
    if (near.distance >= 0 && apart > static_cast<std::size_t>(near.distance)) continue;
    const int distance = pattern.distanceTo(spellings[i].text);
    if (near.distance >= 0 && distance > near.distance) continue;
    if (distance < near.distance || near.distance < 0) near.count = 0;  // nearer: the others go
    near.distance = distance;
    if (near.count < NearSpellingCapacity) near.found[near.count++] = {spellings[i].domain, spellings[i].text};
  }
  return near;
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
