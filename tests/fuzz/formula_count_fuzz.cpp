// The formula weigher against a count made apart from it: the input bytes
// choose a formula as chemists write it (symbols with counts, subscript
// digits, brackets of the three kinds nested in any order, hydrate dots and
// every other separator the grammar knows, part multipliers standing apart
// or not, halves, state labels, ion charges in every spelling, oxidation
// marks, substitution sets, count ranges, decimal counts), and while it is
// written its flat element count is kept here, in tenths of atoms, by
// multiplying out as a chemist would. Properties: the weigher refuses
// nothing; its collected counts are the flat count; its weight is the flat
// count times the atomic weights, read here from the weight texts; it notes
// every set, range and lone multiplied element it chose a reading for.
// Nothing of the weigher is used to work out what is expected.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "fuzz_check.h"

namespace {

using FlatCount = std::map<std::string, __int128>;  // tenths of atoms by symbol

class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int next(int bound) { return at_ < size_ ? data_[at_++] % bound : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

struct Written {
  std::string text;
  int readings = 0;
};

std::string symbolOf(Choices& in) { return ElementTable[1 + in.next(ElementCount)].symbol; }

std::string subscript(int n) {
  std::string digits = std::to_string(n), out;
  for (char d : digits) out += std::string("\xE2\x82") + static_cast<char>(0x80 + (d - '0'));
  return out;
}

void addTimes(FlatCount& into, const FlatCount& from, __int128 times) {
  for (const auto& [symbol, tenths] : from) into[symbol] += tenths * times;
}

// A count or multiplier after a symbol or a closing bracket: written, and
// its value. Ranges count their first number; decimals only in a bracket.
int writeCount(Choices& in, Written& w, bool mayRange, bool mayDecimal, int& tenths) {
  switch (in.next(7)) {
    case 0:
    case 1: tenths = 10; return 1;
    case 2: {
      const int n = 1 + in.next(99);
      w.text += subscript(n);
      tenths = 10 * n;
      return n;
    }
    case 3:
      if (mayRange) {
        const int n = 1 + in.next(20);
        w.text += std::to_string(n) + "-" + std::to_string(n + 1 + in.next(5));
        ++w.readings;
        tenths = 10 * n;
        return n;
      }
      [[fallthrough]];
    case 4:
      if (mayDecimal) {  // a 0 before the point: never a hydrate's point
        const int tenth = 1 + in.next(9);
        w.text += "0." + std::to_string(tenth);
        tenths = tenth;
        return -1;  // no whole multiplier
      }
      [[fallthrough]];
    default: {
      const int n = 1 + in.next(99);
      w.text += std::to_string(n);
      tenths = 10 * n;
      return n;
    }
  }
}

const char* const Openings[] = {"(", "[", "{"};
const char* const Closings[] = {")", "]", "}"};

// One symbol or group at bracket depth `depth`; returns whether it is a
// group written without a multiplier (a charge may follow it).
bool writeUnit(Choices& in, Written& w, FlatCount& counts, int depth) {
  if (depth >= 3 || in.next(3) != 0) {
    const int z = 1 + in.next(ElementCount);
    const std::string symbol = ElementTable[z].symbol;
    w.text += symbol;
    // An oxidation mark of a state the element has (Fe+3).
    const ElementRecord& e = ElementTable[z];
    if (in.next(6) == 0 && listedInGroup(e.oxidationStateCount) > 0) {
      const int state = e.oxidationStates[in.next(listedInGroup(e.oxidationStateCount))];
      if (state > 0 && state <= 9) w.text += "+" + std::to_string(state);
    }
    int tenths = 10;
    writeCount(in, w, true, true, tenths);
    counts[symbol] += tenths;
    return false;
  }
  const int kind = in.next(3);
  FlatCount inner;
  w.text += Openings[kind];
  if (in.next(4) == 0) {  // a substitution set weighs as its first member
    const std::string first = symbolOf(in);
    w.text += first;
    for (int members = 1 + in.next(3); members > 0; --members) w.text += "," + symbolOf(in);
    inner[first] += 10;
    ++w.readings;
  } else {
    for (int units = 1 + in.next(3); units > 0; --units) writeUnit(in, w, inner, depth + 1);
  }
  w.text += Closings[kind];
  if (in.next(3) == 0) {
    addTimes(counts, inner, 1);
    return true;
  }
  int tenths = 10;
  writeCount(in, w, true, false, tenths);
  addTimes(counts, inner, tenths / 10);
  return false;
}

// A blank first: it parts only parts of more than one element.
const char* const Separators[] = {" ",
                                  ".",
                                  "*",
                                  ":",
                                  ";",
                                  "_",
                                  "&",
                                  "~",
                                  "#",
                                  "\xC2\xB7",
                                  "\xC3\x97",
                                  "\xCE\x87",
                                  "\xE2\x80\xA2",
                                  "\xE2\x80\xA4",
                                  "\xE2\x80\xA7",
                                  "\xE2\x88\x99",
                                  "\xE2\x8B\x85",
                                  "\xE3\x83\xBB",
                                  " \xC2\xB7 ",
                                  " x "};
constexpr int SeparatorCount = static_cast<int>(std::size(Separators));
const char* const Labels[] = {"(s)", "(l)", "(g)", "(aq)", "(cr)", "[aq]", "(am)"};
const char* const Charges[] = {"+", "-", "^2-", "^{3+}", "(2-)", "{-}", "\xC2\xB2\xE2\x81\xBB", "\xE2\x81\xBA"};

void writeFormula(Choices& in, Written& w, FlatCount& counts) {
  bool lastBare = false;        // the part before is one element, no multiplier
  bool lastMultiplied = false;  // or one element with one
  for (int parts = 1 + in.next(3); parts > 0; --parts) {
    const int units = 1 + in.next(4);
    const bool multiplied = in.next(3) == 0;
    if (!w.text.empty()) {
      int s = in.next(SeparatorCount);
      // A blank beside a lone element parts nothing; a point before a
      // number could be a decimal point.
      if (s == 0 && (lastBare || (units == 1 && !multiplied))) s = 9;
      if (s == 1 && multiplied) s = 9;
      w.text += Separators[s];
      if (lastMultiplied) ++w.readings;  // 2Na.C2H4O2: said to multiply Na only
    }
    int multiplier = 1;  // in halves
    int halves = 2;
    if (multiplied) {
      switch (in.next(4)) {
        case 0:
          w.text += "\xC2\xBD";
          halves = 1;
          break;
        case 1:
          w.text += "3/2";
          halves = 3;
          break;
        default:
          multiplier = 1 + in.next(9);
          w.text += std::to_string(multiplier);
          break;
      }
      if (in.next(3) == 0) w.text += " ";  // a count standing apart
    }
    FlatCount part;
    bool chargeable = false;
    const std::size_t before = w.text.size();
    for (int k = units; k > 0; --k) chargeable = writeUnit(in, w, part, 0);
    const bool oneSymbol = units == 1 && w.text[before] != '(' && w.text[before] != '[' && w.text[before] != '{';
    lastBare = oneSymbol && !multiplied;
    lastMultiplied = oneSymbol && multiplied;
    if (chargeable && in.next(3) == 0) w.text += Charges[in.next(static_cast<int>(std::size(Charges)))];
    if (in.next(4) == 0) w.text += Labels[in.next(static_cast<int>(std::size(Labels)))];
    FlatCount scaled;
    addTimes(scaled, part, multiplier * halves);
    for (const auto& [symbol, twentieths] : scaled) counts[symbol] += twentieths;
  }
}

int characters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// An atomic weight text in billionths, read here: "15.9994" is 15999400000.
__int128 billionths(const char* text) {
  __int128 value = 0;
  int decimals = -1;
  for (const char* p = text; *p; ++p) {
    if (*p == '.') {
      decimals = 0;
      continue;
    }
    value = value * 10 + (*p - '0');
    if (decimals >= 0) ++decimals;
  }
  for (int d = decimals < 0 ? 0 : decimals; d < 9; ++d) value *= 10;
  return value;
}

__int128 weightOf(const std::string& symbol) {
  for (int z = 1; z <= ElementCount; ++z)
    if (symbol == ElementTable[z].symbol) return billionths(ElementTable[z].weightText);
  fuzzCheck(false, "every symbol written is an element");
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Choices in(data, size);
  Written w;
  FlatCount flat;  // in twentieths of atoms: tenths, and halves of them
  writeFormula(in, w, flat);
  if (characters(w.text) > FormulaLineLength) return 0;

  static FormulaResult result;
  weighFormula(w.text.c_str(), result);
  const ParsedFormula& f = result.formula;
  fuzzCheck(f.refusal == FormulaRefusal::None, "what chemists write is not refused");
  fuzzCheck(!f.tooLarge, "small counts are not too large");
  fuzzCheck(f.countUnit > 0 && 20 % f.countUnit == 0, "twentieths at the finest");

  FlatCount weighed;
  for (int i = 0; i < f.termCount; ++i)
    if (f.terms[i].count != 0) weighed[f.terms[i].symbol] += f.terms[i].count * 20 / f.countUnit;
  FlatCount expected;
  __int128 tenthBillionths = 0;
  for (const auto& [symbol, tenths] : flat) {
    if (tenths == 0) continue;
    expected[symbol] = tenths;
    tenthBillionths += tenths * weightOf(symbol);
  }
  fuzzCheck(weighed == expected, "the collected counts are the flat count");
  const FormulaCheck check = checkFormula(f, result.mass);
  if (expected.empty()) {
    fuzzCheck(check.fault == FormulaFault::NothingToWeigh, "only counts of 0 weigh nothing");
    return 0;
  }
  fuzzCheck(check.fault == FormulaFault::None, "an answer on the command line too");
  fuzzCheck(result.mass.total == (tenthBillionths + 10) / 20, "the weight is the flat count's");
  fuzzCheck(f.readingCount == w.readings, "every set and range chosen from is noted");
  return 0;
}
