// Reading "5 km" and finding units by what is typed after --convert.
// Properties: the number and the unit are pieces of the text, in that order,
// apart; units found belong to the domain found, and a unit found by its
// whole name is found again by it; the candidates are distinct domains in
// the menu's order, each finding both units as well as the others, and a
// conversion is named only when there is one candidate; the spelling
// distance is the whole table's (worked out here the plain way, for texts
// of unit length) and the same both ways.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "calc/unit_lookup.h"
#include "fuzz_check.h"
#include "support/plain_spelling_distance.h"

namespace {

bool within(std::string_view piece, std::string_view text) {
  return piece.empty() || (piece.data() >= text.data() && piece.data() + piece.size() <= text.data() + text.size());
}

bool inDomain(const ConversionDomain& domain, const UnitRecord* unit) {
  for (const UnitRecord& u : domain.units)
    if (&u == unit) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The text up to the first NUL is the quantity, the rest the unit wanted.
  const std::size_t cut = input.find('\0');
  const std::string_view text = input.substr(0, cut);
  const std::string_view wanted = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

  const QuantityText split = splitQuantity(text);
  fuzzCheck(within(split.number, text) && within(split.unit, text), "number and unit are pieces of the text");
  if (!split.number.empty() && !split.unit.empty())
    fuzzCheck(split.number.data() + split.number.size() <= split.unit.data(), "the number comes before the unit");

  const ConversionUnits units = findConversionUnits(split.unit, wanted);
  if (units.domain != nullptr) {
    fuzzCheck(inDomain(*units.domain, units.source) && inDomain(*units.domain, units.target),
              "both units belong to the domain found");
    const UnitFound again = findUnitIn(*units.domain, units.source->name);
    fuzzCheck(again.match == UnitMatch::Whole && again.unit != nullptr, "a unit is found by its whole name");
  }
  const ConversionCandidates candidates = findConversionCandidates(split.unit, wanted);
  for (int i = 0; i < candidates.count; ++i) {
    const ConversionUnits& c = candidates.found[i];
    fuzzCheck(inDomain(*c.domain, c.source) && inDomain(*c.domain, c.target), "a candidate's units are its domain's");
    if (i > 0) fuzzCheck(candidates.found[i - 1].domain < c.domain, "candidates are distinct, in the menu's order");
    const auto score = [&](const ConversionUnits& u) {
      return static_cast<int>(findUnitIn(*u.domain, split.unit).match) +
             static_cast<int>(findUnitIn(*u.domain, wanted).match);
    };
    fuzzCheck(score(c) == score(candidates.found[0]), "every candidate matches as well as the others");
  }
  fuzzCheck((units.domain != nullptr) == (candidates.count == 1), "one candidate, and only one, is a conversion");

  const int distance = spellingDistance(split.unit, wanted);
  // The table only for short texts, as units are: a long one would cost as
  // much as all the rest (the unit tests hold long texts to it).
  if (split.unit.size() <= 24 && wanted.size() <= 24)
    fuzzCheck(distance == plainSpellingDistance(split.unit, wanted), "the spelling distance is the whole table's");
  fuzzCheck(distance == spellingDistance(wanted, split.unit), "the spelling distance is the same both ways");

  const ConversionDomain& nearest = nearestDomain(split.unit);
  const NearSpellings near = nearestSpellings(split.unit);
  fuzzCheck(near.count > 0 && near.found[0].domain == &nearest, "the nearest spelling is of the nearest domain");
  for (int i = 0; i < near.count && i < 2; ++i)
    fuzzCheck(spellingDistance(split.unit, near.found[i].text) == near.distance, "the near spellings are all as near");
  fuzzCheck(!nearest.units.empty() || nearest.kind == DomainKind::Exit, "the nearest domain is a domain");
  return 0;
}
