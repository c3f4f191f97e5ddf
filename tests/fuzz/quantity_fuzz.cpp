// The quantity line of the unit converter, with a domain and two of its
// units picked by the first three bytes. Properties: a parsed value printed
// in full and read again is the same double; a value converted there and
// back comes home within rounding; the result line of a quantity as long as
// the screen takes fits the screen's buffer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/unit_conversion.h"
#include "fuzz_check.h"

namespace {

constexpr std::size_t TypedCapacity = 19;  // what the quantity line takes
constexpr std::size_t ScreenLineBuffer = 160;

bool sameDouble(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const ConversionDomain& domain = ConversionDomains[data[0] % ConversionDomains.size()];
  if (domain.units.empty()) return 0;
  const UnitRecord& source = domain.units[data[1] % domain.units.size()];
  const UnitRecord& target = domain.units[data[2] % domain.units.size()];
  std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  text = text.c_str();

  const Quantity quantity = parseQuantity(text.c_str());
  fuzzCheck(quantity.precision >= 0 && quantity.precision <= static_cast<int>(text.size()),
            "the precision counts typed digits");
  fuzzCheck(!std::isnan(quantity.value), "a quantity is never NaN");
  if (quantity.value != 0) fuzzCheck(quantity.nonZero, "a non-zero value had a non-zero digit");
  // Read whole, the value is the one read as far as it goes.
  const QuantityReading reading = readQuantity(text.c_str());
  fuzzCheck(reading.length <= text.size(), "the reading stays within the text");
  Quantity whole{};
  if (readWholeQuantity(text.c_str(), whole)) {
    fuzzCheck(reading.wellFormed, "a quantity read whole is well formed");
    fuzzCheck(sameDouble(whole.value, quantity.value) && whole.precision == quantity.precision,
              "a quantity read whole is the one read as far as it goes");
  }

  if (std::isfinite(quantity.value)) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17g", quantity.value);
    const Quantity again = parseQuantity(printed);
    fuzzCheck(sameDouble(again.value, quantity.value), "a value printed in full reads back the same");
    std::snprintf(printed, sizeof printed, "%.*e", 16, quantity.value);
    fuzzCheck(sameDouble(parseQuantity(printed).value, quantity.value), "the same in exponent form");
  }

  const ConversionResult there = convertTyped(domain, source, target, quantity);
  if (there.outcome == ConversionOutcome::Value) {
    fuzzCheck(std::isfinite(there.value), "a value shown is finite");
    const Quantity back{there.value, quantity.precision, there.value != 0};
    const ConversionResult home = convertTyped(domain, target, source, back);
    if (home.outcome == ConversionOutcome::Value) {
      const double tolerance =
          1e-12 * std::fmax(std::fabs(quantity.value), 1e-300) + (domain.kind == DomainKind::Temperature ? 1e-9 : 0.0);
      fuzzCheck(std::fabs(home.value - quantity.value) <= tolerance, "there and back comes home within rounding");
    }
  }

  // The screen's buffer holds the line of any quantity the screen takes.
  const std::string typed = text.substr(0, TypedCapacity);
  const Quantity typedQuantity = parseQuantity(typed.c_str());
  const ConversionResult result = convertTyped(domain, source, target, typedQuantity);
  char line[1024];
  const bool shown =
      formatConversion(line, sizeof line, result, typedQuantity.precision, typed.c_str(), source, target);
  fuzzCheck(shown || line[0] == '\0', "no line is an empty line");
  fuzzCheck(std::strlen(line) < ScreenLineBuffer, "the line fits the screen's buffer");
  char small[ScreenLineBuffer];
  formatConversion(small, sizeof small, result, typedQuantity.precision, typed.c_str(), source, target);
  fuzzCheck(std::strcmp(small, line) == 0, "the screen's buffer shows the whole line");
  return 0;
}
