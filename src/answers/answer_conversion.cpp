// --convert: a quantity in another unit of its domain, by the unit
// converter's factors and formulas: "5 kilometers = 3.1069 miles".
#include "answers/answer_conversion.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "answers/answer_json.h"
#include "calc/unit_conversion.h"
#include "calc/unit_lookup.h"
#include "calc/unit_tables.h"
#include "text/characters.h"

namespace {

// The converter's screen keeps the names it has always shown; the answers,
// which scripts read and match, spell them right. What a user types is
// read in either spelling (the converter's own table knows both).
struct AnswerSpelling {
  std::string_view screen;
  const char* answer;
};
constexpr AnswerSpelling AnswerSpellings[] = {
    {"femptoseconds", "femtoseconds"},           {"celcius", "celsius"},   {"netwon-meters", "newton-meters"},
    {"kilgrams/sq.meter", "kilograms/sq.meter"}, {"coulumbs", "coulombs"},
};

const char* answerName(const UnitRecord& unit) { return answerUnitName(unit.name); }

// `text` with every unit name of the screen's spelling in the answers'
// spelling, into `out`: for the converter's own messages.
void respell(const char* text, char* out, std::size_t size) {
  std::size_t used = 0;
  for (std::string_view rest = text; !rest.empty() && used + 1 < size;) {
    const AnswerSpelling* found = nullptr;
    for (const AnswerSpelling& spelling : AnswerSpellings)
      if (rest.starts_with(spelling.screen)) found = &spelling;
    const std::string_view piece = found ? std::string_view(found->answer) : std::string_view(rest.data(), 1);
    const std::size_t length = std::min(piece.size(), size - 1 - used);
    std::memcpy(out + used, piece.data(), length);
    used += length;
    rest.remove_prefix(found ? found->screen.size() : 1);
  }
  out[used] = '\0';
}

// A unit text one letter from a unit's spelling may be a slip of the hand.
constexpr int MisspeltLetters = 1;

// At least this many significant digits, more when the quantity was typed
// with more, but never more than a double holds of any decimal number
// (DBL_DIG): past those the digits shown would be the double's, not the
// quantity's ("9.9999999999999998e+37" for 1e+38).
constexpr int LeastSignificantDigits = 5;
constexpr int MostSignificantDigits = DBL_DIG;

// "the units of Distance are: miles, kilometers, ..."
void listUnits(const AnswerContext& context, const ConversionDomain& domain) {
  char list[1024];
  std::size_t used = 0;
  list[0] = '\0';
  for (const UnitRecord& unit : domain.units) {
    const int written = std::snprintf(list + used, sizeof list - used, "%s%s", used == 0 ? "" : ", ", answerName(unit));
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof list - used) break;
    used += static_cast<std::size_t>(written);
  }
  reportError(context, "the units of %s are: %s", domain.name, list);
}

// "Distance", or "Temperature; Quantity of Electricity" for a unit text
// that names units of several domains (semicolons: a domain name may hold a
// comma).
void writeDomainsOfUnit(char* out, std::size_t size, std::string_view typed) {
  const UnitDomains domains = domainsOfUnit(typed);
  std::size_t used = 0;
  out[0] = '\0';
  for (int i = 0; i < domains.count; ++i) {
    const int written = std::snprintf(out + used, size - used, "%s%s", i == 0 ? "" : "; ", domains.found[i]->name);
    if (written < 0 || static_cast<std::size_t>(written) >= size - used) break;
    used += static_cast<std::size_t>(written);
  }
}

// Why the units name no conversion: an unknown unit, with the units of the
// domain it most likely belongs to, or two units of different domains.
void reportUnits(const AnswerContext& context, std::string_view source, std::string_view target) {
  const ConversionDomain* sourceDomain = domainOfUnit(source);
  const ConversionDomain* targetDomain = domainOfUnit(target);
  if (sourceDomain && targetDomain) {
    char sourceDomains[512];
    char targetDomains[512];
    writeDomainsOfUnit(sourceDomains, sizeof sourceDomains, source);
    writeDomainsOfUnit(targetDomains, sizeof targetDomains, target);
    reportError(context, "--convert: %s (%s) and %s (%s) are not of one domain", quoteInput(source).text, sourceDomains,
                quoteInput(target).text, targetDomains);
    listUnits(context, *sourceDomain);
    return;
  }
  const std::string_view unknown = sourceDomain ? target : source;
  reportError(context, "--convert: unknown unit \"%s\"", quoteInput(unknown).text);
  const ConversionDomain* known = sourceDomain ? sourceDomain : targetDomain;
  if (known) {
    listUnits(context, *known);
    return;
  }
  // A slip of a letter from units of several domains: the unit is
  // not guessed at, the near spellings are named with their domains. Any
  // further off, the units of the nearest domain are a start.
  const NearSpellings near = nearestSpellings(unknown);
  bool oneDomain = true;
  for (int i = 1; i < near.count; ++i) oneDomain = oneDomain && near.found[i].domain == near.found[0].domain;
  if (oneDomain || near.distance > MisspeltLetters) {
    listUnits(context, nearestDomain(unknown));
    return;
  }
  char list[1024];
  std::size_t used = 0;
  list[0] = '\0';
  for (int i = 0; i < near.count; ++i) {
    const NearSpelling& spelling = near.found[i];
    const int written =
        std::snprintf(list + used, sizeof list - used, "%s%.*s (%s)", i == 0 ? "" : ", ",
                      static_cast<int>(spelling.text.size()), spelling.text.data(), spelling.domain->name);
    // The near spelling as the table holds it, which is read as typed.
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof list - used) break;
    used += static_cast<std::size_t>(written);
  }
  reportError(context, "spelt as near: %s", list);
}

// Two unit texts that name units of several domains equally well (a start
// such as "c" for centimeters and celcius): none is taken for the user; each
// reading is named, one a line.
void reportAmbiguity(const AnswerContext& context, std::string_view source, std::string_view target,
                     const ConversionCandidates& candidates) {
  reportError(context,
              "--convert: \"%s\" and \"%s\" name units of more than one domain; write one of:", quoteInput(source).text,
              quoteInput(target).text);
  for (int i = 0; i < candidates.count; ++i) {
    const ConversionUnits& found = candidates.found[i];
    reportError(context, "  %s to %s (%s)", answerName(*found.source), answerName(*found.target), found.domain->name);
  }
}

}  // namespace

bool answerConversion(AnswerContext& context, const char* quantity, const char* target) {
  const QuantityText typed = splitQuantity(quantity);
  if (typed.number.empty() || typed.unit.empty()) {
    reportError(context, "--convert: \"%s\": give a quantity with its unit, as in '5 km'", quoteInput(quantity).text);
    return false;
  }
  char number[256];
  if (typed.number.size() >= sizeof number) {
    reportError(context, "--convert: the quantity is longer than %zu characters", sizeof number - 1);
    return false;
  }
  std::snprintf(number, sizeof number, "%.*s", static_cast<int>(typed.number.size()), typed.number.data());
  // Read whole or not at all: "5-3 km" is no 5 km.
  Quantity value{};
  if (!readWholeQuantity(number, value)) {
    reportError(context, "--convert: \"%s\" is not a quantity; write one as 5, -2.5 or 2.3E-6",
                quoteInput(number).text);
    return false;
  }

  // Spaces only: the unit lookup passes over tabs too, but a message quotes
  // the target with its tabs as typed.
  const std::string_view targetText = withoutSpaces(target);
  const ConversionCandidates candidates = findConversionCandidates(typed.unit, targetText);
  if (candidates.count == 0) {
    reportUnits(context, typed.unit, targetText);
    return false;
  }
  if (candidates.count > 1) {
    reportAmbiguity(context, typed.unit, targetText, candidates);
    return false;
  }
  const ConversionUnits& units = candidates.found[0];
  const ConversionResult result = convertTyped(*units.domain, *units.source, *units.target, value);
  if (result.outcome != ConversionOutcome::Value) {
    char message[512];
    formatConversion(message, sizeof message, result, value.precision, number, *units.source, *units.target);
    char spelt[sizeof message];
    respell(message, spelt, sizeof spelt);
    reportError(context, "--convert: %s", spelt);
    return false;
  }
  char converted[64];
  formatSignificant(converted, sizeof converted, result.value,
                    std::clamp(typedSignificantDigits(number), LeastSignificantDigits, MostSignificantDigits));

  beginAnswer(context, false);
  std::FILE* out = context.out;
  if (!context.json) {
    std::fprintf(out, "%s %s = %s %s\n", number, answerName(*units.source), converted, answerName(*units.target));
    return true;
  }
  char typedValue[64];
  formatShortest(typedValue, sizeof typedValue, value.value);
  JsonWriter json(out);
  beginJsonRecord(json, context);
  // The result as every answer names its main number, the quantity asked
  // apart in "from".
  json.key("value");
  json.number(converted);
  json.key("unit");
  json.string(answerName(*units.target));
  json.key("from");
  json.beginObject();
  json.key("value");
  json.number(typedValue);
  json.key("unit");
  json.string(answerName(*units.source));
  json.endObject();
  json.key("domain");
  json.string(units.domain->name);
  json.endObject();
  std::fputc('\n', out);
  return true;
}

const char* answerUnitName(const char* screenName) {
  for (const AnswerSpelling& spelling : AnswerSpellings)
    if (spelling.screen == screenName) return spelling.answer;
  return screenName;
}
