// Reading "5 km" and finding units by what is typed after --convert.
// Properties: the number and the unit are pieces of the text, in that order,
// apart; units found belong to the domain found, and a unit found by its
// whole name is found again by it.
#include <cstdint>
#include <string_view>

#include "calc/unit_lookup.h"
#include "fuzz_check.h"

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
  const ConversionDomain& nearest = nearestDomain(split.unit);
  fuzzCheck(!nearest.units.empty() || nearest.kind == DomainKind::Exit, "the nearest domain is a domain");
  return 0;
}
