// The formula line: parsing, collecting, weighing and the
// layout of the result screen, on any bytes a person could type or paste.
// Properties: the weight of the collected formula is the sum of its parts
// before collecting; collecting keeps every symbol's total; percentages sum
// to 100 within their rounding; nothing is laid out outside 80x24.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "calc/formula_layout.h"
#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "fuzz_check.h"

namespace {

// Columns a text takes: one per character, UTF-8 continuation bytes none.
int columnsOf(const char* text) {
  int columns = 0;
  for (const char* c = text; *c; ++c) columns += (static_cast<unsigned char>(*c) & 0xc0) != 0x80;
  return columns;
}

void checkOnScreen(const PlacedText* texts, int count, int capacity) {
  fuzzCheck(count >= 0 && count <= capacity, "a layout count within its list");
  for (int i = 0; i < count; ++i) {
    const PlacedText& t = texts[i];
    fuzzCheck(std::memchr(t.text, 0, sizeof t.text) != nullptr, "a placed text ends within its buffer");
    fuzzCheck(t.row >= 0 && t.row < 24 && t.column >= 0, "a placed text starts on the screen");
    fuzzCheck(t.column + columnsOf(t.text) <= 80, "a placed text ends on its row");
  }
}

std::map<std::string, __int128> totals(const ParsedFormula& f) {
  std::map<std::string, __int128> out;
  for (int i = 0; i < f.termCount; ++i) out[f.terms[i].symbol] += f.terms[i].count;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The line as the screen reads it, up to its first NUL and at most
  // FormulaLineLength characters (a UTF-8 character whole, any other byte
  // one); the parser given more reads no more of it.
  std::string whole(reinterpret_cast<const char*>(data), size);
  whole = whole.c_str();
  std::size_t cut = 0;
  for (int n = 0; n < FormulaLineLength && cut < whole.size(); ++n) {
    const auto lead = static_cast<unsigned char>(whole[cut]);
    std::size_t bytes = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 1;
    if (cut + bytes > whole.size()) bytes = 1;
    for (std::size_t k = 1; k < bytes; ++k)
      if ((static_cast<unsigned char>(whole[cut + k]) & 0xC0) != 0x80) bytes = 1;
    cut += bytes;
  }
  const std::string line = whole.substr(0, cut);

  FormulaResult result;
  weighFormula(line.c_str(), result);
  {
    FormulaResult longer;
    weighFormula(whole.c_str(), longer);
    fuzzCheck(longer.mass.total == result.mass.total && longer.formula.tooLarge == result.formula.tooLarge,
              "nothing after FormulaLineLength counts");
  }

  PlacedText echo[FormulaLineLength];
  checkOnScreen(echo, layOutEcho(line.c_str(), echo), FormulaLineLength);

  ParsedFormula spread = parseFormula(line.c_str());
  fuzzCheck(spread.termCount >= 0 && spread.termCount <= MaxFormulaTerms, "terms within their list");
  char message[160];
  if (result.formula.refusal != FormulaRefusal::None) {
    fuzzCheck(describeRefusal(result.formula, message, sizeof message) > 0, "a refusal says why");
    fuzzCheck(result.mass.precision == NoPrecision && result.percentCount == 0, "a refused formula weighs nothing");
    return 0;
  }
  fuzzCheck(describeReadings(result.formula, line.c_str(), message, sizeof message) < static_cast<int>(sizeof message),
            "the readings fit their buffer");
  if (result.formula.tooLarge) return 0;
  fuzzCheck(!spread.tooLarge, "a formula weighed whole multiplies without overflow");
  for (int i = 0; i < spread.termCount; ++i) fuzzCheck(spread.terms[i].count >= 0, "no negative count");

  // Collecting moves counts between terms and loses none.
  fuzzCheck(totals(spread) == totals(result.formula), "collecting keeps each symbol's total");
  const FormulaMass parts = weighTerms(spread);
  fuzzCheck(parts.total == result.mass.total, "the weight is the sum of the parts");
  fuzzCheck(parts.precision == result.mass.precision, "the precision is that of the parts");

  int hundredths = 0;
  for (int i = 0; i < result.percentCount; ++i) {
    fuzzCheck(result.percents[i].hundredths >= 0 && result.percents[i].hundredths <= 10000, "a percentage in 0..100");
    // An element, or an isotope: D, T, or a mass number and a symbol in
    // square brackets ([13C]).
    std::string symbol = result.percents[i].symbol;
    if (symbol.size() > 2 && symbol.front() == '[' && symbol.back() == ']') {
      symbol = symbol.substr(1, symbol.size() - 2);
      symbol.erase(0, symbol.find_first_not_of("0123456789"));
    }
    fuzzCheck(findElementBySymbol(symbol.c_str()) != nullptr || symbol == "D" || symbol == "T",
              "a percentage line names an element or an isotope");
    hundredths += result.percents[i].hundredths;
  }
  if (result.mass.total > 0)
    fuzzCheck(hundredths >= 10000 - result.percentCount && hundredths <= 10000 + result.percentCount,
              "the percentages sum to 100 within their rounding");

  PlacedText collected[MaxCollectedTexts];
  checkOnScreen(collected, layOutCollected(result.formula, collected), MaxCollectedTexts);
  PlacedText percents[PercentPlaces + 1];
  checkOnScreen(percents, layOutPercentages(result.percents, result.percentCount, percents), PercentPlaces + 1);

  char text[64];
  formatFormulaWeight(result.mass, text, sizeof text);
  fuzzCheck(std::strlen(text) < sizeof text - 1, "the weight fits its buffer");
  return 0;
}
