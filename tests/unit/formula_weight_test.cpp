// Formula weight: reading, multiplying, collecting, weighing, percentages.
//
// Expected weights and percentages are worked out here from the element
// table's atomic weights as doubles, apart from the code's exact arithmetic.
#include "calc/formula_weight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element_record.h"
#include "support/table_edition.h"

namespace {

struct Atoms {
  std::string symbol;
  AtomCount count;
  bool operator==(const Atoms&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Atoms& a) { return out << a.symbol << ":" << a.count; }

struct FormulaCase {
  const char* what;
  std::string line;
  std::vector<Atoms> collected;  // symbols with non-zero counts, in formula order
  int precision;
};

const std::vector<Atoms> Hydrate = {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};

// clang-format off
const FormulaCase FormulaCases[] = {
  {"water",                          "H2O",                 {{"H", 2}, {"O", 1}},                       4},
  {"nested groups",                  "C(C(CH3)3)4",         {{"C", 17}, {"H", 36}},                     3},
  {"leading integer of one part",    "Fe2O3 3NH3",          {{"Fe", 2}, {"O", 3}, {"N", 3}, {"H", 9}},  3},
  {"two-digit counts",               "C12H22O11",           {{"C", 12}, {"H", 22}, {"O", 11}},          3},
  {"parts collected",                "NaCl NaCl",           {{"Na", 2}, {"Cl", 2}},                     3},
  {"no capital letter",              "h2o",                 {},                                         NoPrecision},
  {"unknown symbol shown unweighed", "Xx2",                 {{"Xx", 2}},                                NoPrecision},
  {"square brackets group",          "[Fe(CN)6]",           {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
  {"hydrate with a blank",           "CuSO4 5H2O",          Hydrate,                                    2},
  {"hydrate with a point",           "CuSO4.5H2O",          Hydrate,                                    2},
  {"hydrate with an asterisk",       "CuSO4*5H2O",          Hydrate,                                    2},
  {"hydrate with a UTF-8 dot",       "CuSO4\xC2\xB7" "5H2O", Hydrate,                                   2},
  {"hydrate with a Latin-1 dot",     "CuSO4\xB7" "5H2O",    Hydrate,                                    2},
  {"group multiplier 0",             "Na(OH)0",             {{"Na", 1}},                                5},
  {"part multiplier 0",              "0H2O NaCl",           {{"Na", 1}, {"Cl", 1}},                     3},
  {"count 0 counts as 1",            "C0O2",                {{"C", 1}, {"O", 2}},                       3},
  {"third letter lost",              "Uue",                 {{"Uu", 1}},                                NoPrecision},
  {"fluorine alone",                 "F2",                  {{"F", 2}},                                 6},
  {"leading zeros",                  "H0000000000000000000000000002", {{"H", 2}},                       4},
  {"79 one-letter symbols",          std::string(79, 'H'),  {{"H", 79}},                                4},
  {"79 symbols, four elements",      std::string(76, 'C').replace(1, 3, "HON") + "CHO",
                                     {{"C", 74}, {"H", 2}, {"O", 2}, {"N", 1}},                          3},
  {"39 nested groups",               std::string(39, '(') + "H" + std::string(39, ')'), {{"H", 1}},     4},
  {"26 nested multipliers of 2",     [] { std::string s(26, '('); s += "H"; for (int i = 0; i < 26; ++i) s += ")2"; return s; }(),
                                     {{"H", 1 << 26}},                                                  4},
  {"largest count",                  "H9223372036854775807", {{"H", 9223372036854775807}},              4},
  // A character passed over ends a number: digits on its two sides never join.
  {"charge after a count",           "SO4^2-",              {{"S", 1}, {"O", 4}},                       2},
  {"charge of a complex",            "[Cu(H2O)6]2+",        {{"Cu", 1}, {"H", 12}, {"O", 6}},           3},
  {"multiplier after a bracket",     "[Fe(CN)6]2",          {{"Fe", 2}, {"C", 12}, {"N", 12}},          3},
  {"mass number before a symbol",    "^13CO2",              {{"C", 1}, {"O", 2}},                       3},
  {"comma before a multiplier",      "CuSO4,5H2O",          {{"Cu", 1}, {"S", 1}, {"O", 5}, {"H", 2}},  2},
  // Subscript digits, as pasted, are digits.
  {"subscript count",                "H\u2082O",            {{"H", 2}, {"O", 1}},                       4},
  {"subscript two-digit counts",     "C\u2081\u2082H\u2082\u2082O\u2081\u2081", {{"C", 12}, {"H", 22}, {"O", 11}}, 3},
  {"every subscript digit",          "H\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", {{"H", 123456789}}, 4},
  {"subscripts and digits mixed",    "Ca\u2083(PO4)2",      {{"Ca", 3}, {"P", 2}, {"O", 8}},            2},
  {"subscript group multiplier",     "Fe(CN)\u2086",        {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
  {"subscript cut at the line's end", "H2O\xE2\x82",        {{"H", 2}, {"O", 1}},                       4},
  {"nine to the 19th by nesting",    [] { std::string s(18, '('); s += "H9"; for (int i = 0; i < 18; ++i) s += ")9"; return s; }(),
                                     {{"H", 1350851717672992089}},                                      4},
};

const FormulaCase RefusedCases[] = {
  {"count past 64 bits",             "H9999999999999999999", {}, NoPrecision},
  {"count one past the largest",     "H9223372036854775808", {}, NoPrecision},
  {"78 digits",                      "H" + std::string(78, '9'), {}, NoPrecision},
  {"nine to the 20th by nesting",    [] { std::string s(19, '('); s += "H9"; for (int i = 0; i < 19; ++i) s += ")9"; return s; }(), {}, NoPrecision},
  {"part multiplier times count",    "9223372036854775807H2", {}, NoPrecision},
  {"collected total",                "H9223372036854775807H", {}, NoPrecision},
  {"too large group multiplier",     "(H)99999999999999999999", {}, NoPrecision},
};
// clang-format on

std::vector<Atoms> shownTerms(const ParsedFormula& f) {
  std::vector<Atoms> out;
  for (int i = f.termCount - 1; i >= 0; --i)
    if (f.terms[i].count != 0) out.push_back({f.terms[i].symbol, f.terms[i].count});
  return out;
}

double atomicWeight(const std::string& symbol) {
  for (int z = 1; z <= ElementCount; ++z)
    if (symbol == ElementTable[z].symbol) return ElementTable[z].weight;
  return 0.0;
}

double expectedWeight(const std::vector<Atoms>& atoms) {
  double total = 0.0;
  for (const Atoms& a : atoms) total += static_cast<double>(a.count) * atomicWeight(a.symbol);
  return total;
}

double asDouble(ScaledMass m) { return static_cast<double>(m) / static_cast<double>(MassScale); }

TEST(FormulaWeight, CollectsWeighsAndGivesPercentages) {
  for (const FormulaCase& c : FormulaCases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    ASSERT_LE(c.line.size(), static_cast<size_t>(FormulaLineLength));
    FormulaResult r;
    weighFormula(c.line.c_str(), r);
    ASSERT_FALSE(r.formula.tooLarge);
    EXPECT_EQ(shownTerms(r.formula), c.collected);
    EXPECT_EQ(r.mass.precision, c.precision);
    const double weight = expectedWeight(c.collected);
    EXPECT_NEAR(asDouble(r.mass.total), weight, weight * 1e-12);

    std::vector<Atoms> known;
    for (const Atoms& a : c.collected)
      if (atomicWeight(a.symbol) > 0) known.push_back(a);
    ASSERT_EQ(r.percentCount, static_cast<int>(known.size()));
    for (int i = 0; i < r.percentCount; ++i) {
      EXPECT_EQ(r.percents[i].symbol, known[i].symbol);
      const double percent = static_cast<double>(known[i].count) * atomicWeight(known[i].symbol) / weight * 100;
      EXPECT_EQ(r.percents[i].hundredths, std::lround(percent * 100)) << known[i].symbol;
    }
  }
}

TEST(FormulaWeight, RefusesNumbersPast64Bits) {
  for (const FormulaCase& c : RefusedCases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    ASSERT_LE(c.line.size(), static_cast<size_t>(FormulaLineLength));
    FormulaResult r;
    weighFormula(c.line.c_str(), r);
    EXPECT_TRUE(r.formula.tooLarge);
    EXPECT_EQ(r.mass.precision, NoPrecision);
    EXPECT_EQ(r.percentCount, 0);
  }
}

// The terms as read, last symbol first, before and after the multipliers.
TEST(FormulaWeight, ReadsTermsGroupsAndPartsFromTheEnd) {
  ParsedFormula f = parseFormula("C(C(CH3)3)4");
  ASSERT_EQ(f.termCount, 4);
  EXPECT_STREQ(f.terms[0].symbol, "H");
  EXPECT_EQ(f.terms[0].count, 3);
  EXPECT_STREQ(f.terms[1].symbol, "C");
  EXPECT_STREQ(f.terms[3].symbol, "C");
  ASSERT_EQ(f.groupCount, 2);
  EXPECT_EQ(f.groups[0].firstTerm, 0);  // the inner group closes first
  EXPECT_EQ(f.groups[0].lastTerm, 1);
  EXPECT_EQ(f.groups[0].multiplier, 3);
  EXPECT_EQ(f.groups[1].lastTerm, 2);
  EXPECT_EQ(f.groups[1].multiplier, 4);
  applyMultipliers(f);
  const AtomCount multiplied[] = {36, 12, 4, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.terms[i].count, multiplied[i]) << "term " << i;

  // Parts too are numbered from the end: part 0 is "3NH3".
  f = parseFormula("Fe2O3 3NH3");
  ASSERT_EQ(f.partCount, 2);
  EXPECT_EQ(f.parts[0].multiplier, 3);
  EXPECT_EQ(f.parts[0].firstTerm, 0);
  EXPECT_EQ(f.parts[0].lastTerm, 1);
  EXPECT_EQ(f.parts[1].multiplier, 1);
  EXPECT_EQ(f.parts[1].firstTerm, 2);
  EXPECT_EQ(f.parts[1].lastTerm, 3);

  // NaCl NaCl: the first occurrence in the formula keeps the total.
  f = parseFormula("NaCl NaCl");
  collectTerms(f);
  EXPECT_EQ(f.terms[3].count, 2);
  EXPECT_EQ(f.terms[2].count, 2);
  EXPECT_EQ(f.terms[1].count, 0);
  EXPECT_EQ(f.terms[0].count, 0);
}

TEST(FormulaWeight, LongestLinesFillTheListsWithoutPassingThem) {
  ParsedFormula f = parseFormula(std::string(79, 'H').c_str());
  EXPECT_EQ(f.termCount, MaxFormulaTerms);
  f = parseFormula((std::string(39, '(') + "H" + std::string(39, ')')).c_str());
  EXPECT_EQ(f.groupCount, MaxFormulaGroups);
  f = parseFormula(std::string(79, ')').c_str());  // 79 groups that never close
  EXPECT_EQ(f.groupCount, 0);
  f = parseFormula(std::string(79, ' ').c_str());
  EXPECT_EQ(f.partCount, MaxFormulaParts);
  // Nothing past 79 characters is read.
  f = parseFormula((std::string(79, 'H') + "O").c_str());
  EXPECT_EQ(f.termCount, 79);
  EXPECT_STREQ(f.terms[0].symbol, "H");
}

TEST(FormulaWeight, MiddleDotOnlyWhenItIsOne) {
  EXPECT_TRUE(
      isPartSeparator("a\xC2\xB7"
                      "b",
                      2));
  EXPECT_TRUE(
      isPartSeparator("a\xB7"
                      "b",
                      1));
  EXPECT_TRUE(isPartSeparator("\xB7", 0));
  EXPECT_FALSE(
      isPartSeparator("a\xC3\xB7"
                      "b",
                      2));  // the division sign ends in B7 too
  EXPECT_FALSE(isPartSeparator("a,b", 1));
  EXPECT_FALSE(isPartSeparator("a[b", 1));
}

TEST(FormulaWeight, SubscriptDigitsAreTheTenFromU2080) {
  for (int d = 0; d <= 9; ++d) {
    const char bytes[] = {'\xE2', '\x82', static_cast<char>(0x80 + d)};
    EXPECT_EQ(subscriptDigit(bytes, 3), d);
    EXPECT_EQ(subscriptDigit(bytes, 2), -1) << "cut short";
  }
  EXPECT_EQ(subscriptDigit("\xE2\x82\x8A", 3), -1);  // subscript plus
  EXPECT_EQ(subscriptDigit("\xE2\x81\xB4", 3), -1);  // superscript four
  EXPECT_EQ(subscriptDigit("\xC2\xB2x", 3), -1);     // superscript two
  EXPECT_EQ(subscriptDigit("\xE2\x82\xAC", 3), -1);  // the euro sign
  EXPECT_EQ(subscriptDigit("222", 3), -1);
}

TEST(FormulaWeight, PrecisionComesFromTheWeightTexts) {
  EXPECT_EQ(weightDecimals("15.9994"), 4);
  EXPECT_EQ(weightDecimals("4.00260"), 5);
  EXPECT_EQ(weightDecimals("266"), 0);
  EXPECT_EQ(scaledWeight("1.0079"), 1007900000);
  EXPECT_EQ(scaledWeight("266"), 266000000000);
  // Every weight is held exactly in billionths.
  for (int z = 1; z <= ElementCount; ++z) {
    EXPECT_LE(weightDecimals(ElementTable[z].weightText), MassDecimals) << ElementTable[z].symbol;
    EXPECT_DOUBLE_EQ(asDouble(scaledWeight(ElementTable[z].weightText)), ElementTable[z].weight)
        << ElementTable[z].symbol;
  }
}

std::string weightText(const char* line) {
  FormulaResult r;
  weighFormula(line, r);
  char text[64];
  formatFormulaWeight(r.mass, text, sizeof text);
  return text;
}

TEST(FormulaWeight, PrintsTheWeightWithItsPrecision) {
  EXPECT_EQ(weightText("H2O"), "  18.0152 a.m.u.");          // 2 x 1.0079 + 15.9994
  EXPECT_EQ(weightText("C(C(CH3)3)4"), "  240.471 a.m.u.");  // 240.4714
  EXPECT_EQ(weightText("SO4^2-"), "    96.06 a.m.u.");       // 32.06 + 4 x 15.9994, not SO42
  EXPECT_EQ(weightText("H\u2082O"), "  18.0152 a.m.u.");
  EXPECT_EQ(weightText("F2"), "37.996806 a.m.u.");
  EXPECT_EQ(weightText("F"), "18.998403 a.m.u.");
  EXPECT_EQ(weightText("Rf"), "      267 a.m.u.");
  EXPECT_EQ(weightText("CuSO4\xC2\xB7"
                       "5H2O"),
            "   249.68 a.m.u.");  // 249.6796
  // Too wide for the row: seven significant digits, rounded from the exact
  // sum (9296236675945928535.8753, 100789998.9921, 10078998.9921 and
  // 2195430022560505430564.403), where a double is not exact.
  EXPECT_EQ(weightText("H9223372036854775807"), " 9.296237e+18 a.m.u.");
  EXPECT_EQ(weightText("H99999999"), " 1.007900e+08 a.m.u.");
  EXPECT_EQ(weightText("H9999999"), " 1.007900e+07 a.m.u.");
  EXPECT_EQ(weightText("U9223372036854775807"), " 2.195430e+21 a.m.u.");
  // The widest figures that still fit stay as they are, a blank before them.
  EXPECT_EQ(weightText("H999999"), " 1007898.9921 a.m.u.");
  EXPECT_EQ(weightText("H99999"), " 100788.9921 a.m.u.");
  // Halves round up.
  char text[64];
  formatFormulaWeight({16042500000, 3}, text, sizeof text);
  EXPECT_STREQ(text, "   16.043 a.m.u.");
  formatFormulaWeight({16042499999, 3}, text, sizeof text);
  EXPECT_STREQ(text, "   16.042 a.m.u.");
  // 99999995000.0000 rounds up into an eighth digit: one more in the exponent.
  formatFormulaWeight({ScaledMass{99999995000} * MassScale, 4}, text, sizeof text);
  EXPECT_STREQ(text, " 1.000000e+11 a.m.u.");
}

// The modern table weighs with the weights of 2021: H 1.008 and O 15.999
// (conventional weights, three decimals), Na 22.98976928 and Cl 35.45; the
// figure keeps the decimals of the least precise weight. Oganesson is an
// element there and none on the classic table.
TEST(FormulaWeight, WeighsWithTheWeightsOf2021OnTheModernTable) {
  const ShownTableEdition modern(TableEdition::Modern);
  EXPECT_EQ(weightText("H2O"), "   18.015 a.m.u.");
  EXPECT_EQ(weightText("NaCl"), "    58.44 a.m.u.");  // 58.43976928
  EXPECT_EQ(weightText("F2"), " 37.996806324 a.m.u.");
  EXPECT_EQ(weightText("Og"), "      295 a.m.u.");
  FormulaResult r;
  weighFormula("NaCl", r);
  EXPECT_EQ(r.mass.total, ScaledMass{58439769280});
  ASSERT_EQ(r.percentCount, 2);
  EXPECT_EQ(r.percents[0].hundredths, 3934);  // 22.98976928 / 58.43976928
  EXPECT_EQ(checkFormula(r.formula, r.mass).fault, FormulaFault::None);
}

TEST(FormulaWeight, NoElementPastTheClassicTableIsWeighedThere) {
  FormulaResult r;
  weighFormula("OgF2", r);
  const FormulaCheck check = checkFormula(r.formula, r.mass);
  EXPECT_EQ(check.fault, FormulaFault::UnknownSymbol);
  EXPECT_STREQ(check.text, "Og");
}

TEST(FormulaWeight, PercentLines) {
  FormulaResult r;
  weighFormula("H2O", r);
  ASSERT_EQ(r.percentCount, 2);
  char text[40];
  formatPercentLine(r.percents[0], text, sizeof text);
  EXPECT_STREQ(text, "11.19 % H by weight");
  formatPercentLine(r.percents[1], text, sizeof text);
  EXPECT_STREQ(text, "88.81 % O by weight");
  formatPercentLine({"Fe", 5}, text, sizeof text);
  EXPECT_STREQ(text, "0.05 % Fe by weight");
  formatPercentLine({"F", 10000}, text, sizeof text);
  EXPECT_STREQ(text, "100.00 % F by weight");
}

}  // namespace

namespace {

// The figure alone is the screen's figure without its padding and unit, in
// fixed notation at any size.
TEST(FormulaWeight, TheFigureAloneAtAnySize) {
  const char* const lines[] = {"H2O",        "C(C(CH3)3)4", "F2",        "Rf",
                               "CuSO4.5H2O", "H99999",      "H99999999", "U9223372036854775807"};
  const char* const figures[] = {"18.0152", "240.471",     "37.996806",      "267",
                                 "249.68",  "100788.9921", "100789998.9921", "2195430022560505430564.403"};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(lines[i], f);
    char figure[64];
    EXPECT_EQ(formatWeightFigure(mass, figure, sizeof figure), static_cast<int>(std::strlen(figures[i])));
    EXPECT_STREQ(figure, figures[i]) << lines[i];
    char screen[64];
    formatFormulaWeight(mass, screen, sizeof screen);
    if (std::strlen(figure) <= FormulaWeightWidth) {
      std::string shown = screen;
      shown = shown.substr(shown.find_first_not_of(' '));
      EXPECT_EQ(shown, std::string(figure) + " a.m.u.") << lines[i];
    }
  }
  char small[4];
  EXPECT_EQ(formatWeightFigure({18015200, 4}, small, sizeof small), 0);  // no room: nothing, cut nowhere
  EXPECT_STREQ(small, "");
}

// What keeps a formula from an answer outside the screen, which weighs
// what it can.
TEST(FormulaWeight, ChecksWhatTheScreenPassesOver) {
  struct Case {
    const char* line;
    FormulaFault fault;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {"H2O",           FormulaFault::None,           ""},
    {"CuSO4.5H2O",    FormulaFault::None,           ""},
    {"SO4^2-",        FormulaFault::None,           ""},   // a charge is passed over, as on the screen
    {"Na(OH)0",       FormulaFault::None,           ""},   // a multiplier of 0 leaves sodium
    {"Xx2",           FormulaFault::UnknownSymbol,  "Xx"},
    {"CuXx2Yy",       FormulaFault::UnknownSymbol,  "Xx"},  // the first in the formula
    {"Uue",           FormulaFault::UnknownSymbol,  "Uu"},
    {"(Xx)0H2O",      FormulaFault::UnknownSymbol,  "Xx"},  // even with a count of 0
    {"Nacl",          FormulaFault::StrayLetter,    "c"},
    {"NaCl(aq)",      FormulaFault::None,           ""},   // a state label
    {"N2a",           FormulaFault::StrayLetter,    "a"},  // a letter apart from its capital
    {"NaC(s)l",       FormulaFault::StrayLetter,    "l"},
    {"Fe0.947O",      FormulaFault::Refused,        ""},
    {"Ca(OH2",        FormulaFault::Refused,        ""},
    {"xH2O",          FormulaFault::StrayLetter,    "x"},
    {"h2o",           FormulaFault::NothingToWeigh, ""},
    {"",              FormulaFault::NothingToWeigh, ""},
    {"(H2O)0",        FormulaFault::NothingToWeigh, ""},
    {"[]+-",          FormulaFault::NothingToWeigh, ""},
    {"H99999999999999999999", FormulaFault::TooLarge, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(c.line, f);
    const FormulaCheck check = checkFormula(f, mass);
    EXPECT_EQ(check.fault, c.fault) << c.line;
    EXPECT_STREQ(check.text, c.text) << c.line;
  }
}

TEST(FormulaWeight, WeighingALineIsWhatTheScreenWeighs) {
  for (const char* line : {"H2O", "K4[Fe(CN)6].3H2O", "Fe2O3 3NH3", "Xx2", "C(C(CH3)3)4"}) {
    FormulaResult screen;
    weighFormula(line, screen);
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(line, f);
    EXPECT_TRUE(mass.total == screen.mass.total) << line;
    EXPECT_EQ(mass.precision, screen.mass.precision) << line;
  }
}

}  // namespace

namespace {

// ----- what chemists write: every expected count below is a flat element
// count written out by hand, and the weight is worked out from it with the
// table's weights as doubles; the figures are hand sums of the classic
// weights (Fe 55.847, C 12.011, N 14.0067, ...).

struct HandCount {
  std::string symbol;
  double count;
  bool operator==(const HandCount&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HandCount& a) { return out << a.symbol << ":" << a.count; }

// "Fe7 C18 N18" as symbols with counts, in the order written.
std::vector<HandCount> handAtoms(const std::string& flat) {
  std::vector<HandCount> out;
  std::size_t i = 0;
  while (i < flat.size()) {
    if (flat[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < flat.size() && std::islower(static_cast<unsigned char>(flat[end]))) ++end;
    std::size_t next = flat.find(' ', end);
    if (next == std::string::npos) next = flat.size();
    out.push_back({flat.substr(i, end - i), std::stod(flat.substr(end, next - end))});
    i = next;
  }
  return out;
}

std::vector<HandCount> weighedAtoms(const ParsedFormula& f) {
  std::vector<HandCount> out;
  for (int i = f.termCount - 1; i >= 0; --i)
    if (f.terms[i].count != 0)
      out.push_back({f.terms[i].symbol, static_cast<double>(f.terms[i].count) / static_cast<double>(f.countUnit)});
  return out;
}

struct WrittenCase {
  const char* what;
  const char* line;
  const char* flat;    // by hand
  const char* figure;  // the printed weight, a hand sum; "" when not summed
};

// clang-format off
const WrittenCase WrittenCases[] = {
  // brackets and braces group, nested in any order
  {"Prussian blue",              "Fe4[Fe(CN)6]3",       "Fe7 C18 N18",            "859.248"},
  {"a bracket's multiplier",     "[Mn(CO)5]2",          "Mn2 C10 O10",            "389.980"},
  {"a complex salt",             "[Co(NH3)6]Cl3",       "Co1 N6 H18 Cl3",         "267.475"},
  {"braces around brackets",     "{[Co(NH3)6]}Cl3",     "Co1 N6 H18 Cl3",         "267.475"},
  {"brackets in braces twice",   "{Fe[(CN)2]3}2",       "Fe2 C12 N12",            ""},
  {"parentheses around braces",  "K3(Fe{CN}6)",         "K3 Fe1 C6 N6",           ""},
  {"still Fe, C6, N6",           "[Fe(CN)6]",           "Fe1 C6 N6",              ""},
  // every hydrate dot, and the colon
  {"point",                      "CuSO4.5H2O",          "Cu1 S1 O9 H10",          "249.68"},
  {"asterisk",                   "CuSO4*5H2O",          "Cu1 S1 O9 H10",          "249.68"},
  {"middle dot",                 "CuSO4\u00B75H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"bullet",                     "CuSO4\u20225H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"bullet operator",            "CuSO4\u22195H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"dot operator",               "CuSO4\u22C55H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"colon",                      "CaSO4:2H2O",          "Ca1 S1 O6 H4",           "172.17"},
  {"two dots",                   "CaCl2\u20222H2O\u22C5NH3", "Ca1 Cl2 H7 O2 N1",  ""},
  // state labels weigh nothing and lend no letter
  {"solid carbon",               "C(s)",                "C1",                     "12.011"},
  {"liquid water",               "H2O(l)",              "H2 O1",                  "18.0152"},
  {"salt in water",              "NaCl(aq)",            "Na1 Cl1",                "58.443"},
  {"solid calcite",              "CaCO3(s)",            "Ca1 C1 O3",              "100.09"},
  {"a gas",                      "CO2(g)",              "C1 O2",                  ""},
  {"a crystal",                  "Fe(cr)",              "Fe1",                    ""},
  {"a label then a hydrate",     "CuSO4(s).5H2O",       "Cu1 S1 O9 H10",          "249.68"},
  // the mineral marks
  {"oxidation mark",             "NaFe+3Si2O6",         "Na1 Fe1 Si2 O6",         ""},
  {"oxidation mark and count",   "Ca3Fe+32(SiO4)3",     "Ca3 Fe2 Si3 O12",        "508.18"},
  {"two marks",                  "CaFe+22Fe+3(Si2O7)O(OH)", "Ca1 Fe3 Si2 O9 H1",  ""},
  {"substitution set",           "(Mg,Fe)7Si8O22(OH)2", "Mg7 Si8 O24 H2",         ""},
  {"three sets",                 "(Ca,Na)(Mg,Fe,Al,Ti)(Si,Al)2O6", "Ca1 Mg1 Si2 O6", ""},
  {"a set of groups",            "Mg5(SiO4)2(F,OH)2",   "Mg5 Si2 O8 F2",          ""},
  {"count range",                "Ca(UO2)2(PO4)2 10-12H2O", "Ca1 U2 O22 P2 H20",  ""},
  {"a range's end with decimals", "Si7-7.6",            "Si7",                    ""},
  {"a range before a hydrate",   "Si7-8.5H2O",          "Si7 H10 O5",             ""},
  {"a charge is no multiplier",  "[Cu(H2O)6]2+",        "Cu1 H12 O6",             ""},
  {"a charge before a label",    "[Fe(CN)6]3-(aq)",     "Fe1 C6 N6",              ""},
  // decimals where nothing else can be read: within a bracket
  {"decimals in a bracket",      "Na(Li1.5Al1.5)Al6(BO3)3Si6O18(OH)4", "Na1 Li1.5 Al7.5 B3 O31 Si6 H4", "936.72"},
  {"a decimal multiplied",       "Fe(Li0.25)2",         "Fe1 Li0.5",              ""},
  // the reading of old kept as it was
  {"a third letter lost",        "Uue",                 "Uu1",                    ""},
  {"leading integer of a part",  "Fe2O3 3NH3",          "Fe2 O3 N3 H9",           ""},
  {"unknown symbol",             "Xx2",                 "Xx2",                    ""},
  {"count 0 counts as 1",        "H0",                  "H1",                     "1.0079"},
  {"a comma outside brackets",   "CuSO4,5H2O",          "Cu1 S1 O5 H2",           ""},
};
// clang-format on

double handWeight(const std::vector<HandCount>& atoms) {
  double total = 0.0;
  for (const HandCount& a : atoms)
    for (int z = 1; z <= ElementCount; ++z)
      if (a.symbol == ElementTable[z].symbol) total += a.count * ElementTable[z].weight;
  return total;
}

TEST(FormulaWeight, WeighsWhatChemistsWriteAsAHandCount) {
  for (const WrittenCase& c : WrittenCases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    FormulaResult r;
    weighFormula(c.line, r);
    EXPECT_EQ(r.formula.refusal, FormulaRefusal::None);
    ASSERT_FALSE(r.formula.tooLarge);
    const std::vector<HandCount> hand = handAtoms(c.flat);
    EXPECT_EQ(weighedAtoms(r.formula), hand);
    const double weight = handWeight(hand);
    EXPECT_NEAR(asDouble(r.mass.total), weight, 1e-6);
    if (*c.figure != '\0') {
      char figure[64];
      formatWeightFigure(r.mass, figure, sizeof figure);
      EXPECT_STREQ(figure, c.figure);
    }
    int hundredths = 0;
    for (int i = 0; i < r.percentCount; ++i) hundredths += r.percents[i].hundredths;
    if (r.percentCount > 0) {
      EXPECT_NEAR(hundredths, 10000, r.percentCount);
    }
  }
}

TEST(FormulaWeight, DecimalCountsAreWrittenWithTheirDecimals) {
  FormulaResult r;
  weighFormula("Na(Li1.5Al1.5)Al6", r);
  EXPECT_EQ(r.formula.countUnit, 10);
  char text[24];
  const char* const expected[] = {"1", "1.5", "7.5"};  // Na, Li, Al in formula order
  int shown = 0;
  for (int i = r.formula.termCount - 1; i >= 0; --i) {
    if (r.formula.terms[i].count == 0) continue;
    formatTermCount(r.formula, r.formula.terms[i].count, text, sizeof text);
    ASSERT_LT(shown, 3);
    EXPECT_STREQ(text, expected[shown++]);
  }
  weighFormula("(Li0.25)", r);
  formatTermCount(r.formula, r.formula.terms[0].count, text, sizeof text);
  EXPECT_STREQ(text, "0.25");
  weighFormula("H2O", r);
  formatTermCount(r.formula, 2, text, sizeof text);
  EXPECT_STREQ(text, "2");
}

struct RefusedCase {
  const char* what;
  const char* line;
  FormulaRefusal refusal;
  const char* message;
};

// clang-format off
const RefusedCase RefusedFormulas[] = {
  {"a 0 before the point",       "Fe0.947O",         FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 4"},
  {"a part of no element",       "YBa2Cu3O6.5",      FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 10"},
  {"two decimal counts",         "La1.85Sr0.15CuO4", FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 10"},
  {"a hydrate of 0.5",           "CaSO4\u00B70.5H2O", FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 8"},
  {"a 0 before a middle dot",    "Fe0\u00B7947O",    FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 4"},
  {"a decimal comma",            "Fe0,947O",         FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 4"},
  {"a part of no element, last", "H2O 5.5",          FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 6"},
  {"a group's decimal",          "(H2O)1.5",         FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 7"},
  {"two points in a count",      "(Li1.5.5)",        FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 5"},
  {"seven decimals",             "(Li1.0000001)",    FormulaRefusal::DecimalCount, "counts are whole numbers: a decimal point at character 5"},
  {"a half",                     "CaSO4\u00B7\u00BDH2O", FormulaRefusal::FractionCount, "counts are whole numbers: a fraction at character 7"},
  {"a third",                    "Fe\u2153O",        FormulaRefusal::FractionCount, "counts are whole numbers: a fraction at character 3"},
  {"( never closed",             "Ca(OH2",           FormulaRefusal::UnclosedBracket, "the \"(\" at character 3 is never closed"},
  {"[ never closed",             "Fe4[Fe(CN)6",      FormulaRefusal::UnclosedBracket, "the \"[\" at character 4 is never closed"},
  {"the first left open named",  "{[H",              FormulaRefusal::UnclosedBracket, "the \"{\" at character 1 is never closed"},
  {") with no (",                "CaOH)2",           FormulaRefusal::UnopenedBracket, "the \")\" at character 5 closes no bracket"},
  {"] with no [",                "H]",               FormulaRefusal::UnopenedBracket, "the \"]\" at character 2 closes no bracket"},
  {"[ closed by )",              "[Fe(CN)6)",        FormulaRefusal::WrongBracket, "the \")\" at character 9 closes the \"[\" at character 1"},
  {"{ closed by ]",              "{H2O]",            FormulaRefusal::WrongBracket, "the \"]\" at character 5 closes the \"{\" at character 1"},
  {"places count characters",    "H\u2082O(",        FormulaRefusal::UnclosedBracket, "the \"(\" at character 4 is never closed"},
};
// clang-format on

TEST(FormulaWeight, RefusesDecimalCountsAndBracketsThatDoNotMatch) {
  for (const RefusedCase& c : RefusedFormulas) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    FormulaResult r;
    weighFormula(c.line, r);
    EXPECT_EQ(r.formula.refusal, c.refusal);
    EXPECT_EQ(r.mass.precision, NoPrecision);
    EXPECT_EQ(r.percentCount, 0);
    char message[96];
    EXPECT_EQ(describeRefusal(r.formula, message, sizeof message), static_cast<int>(std::strlen(c.message)));
    EXPECT_STREQ(message, c.message);
    EXPECT_EQ(checkFormula(r.formula, r.mass).fault, FormulaFault::Refused);
  }
}

TEST(FormulaWeight, SaysWhatASetOrARangeWasWeighedAs) {
  struct Case {
    const char* line;
    const char* readings;
  };
  const Case cases[] = {
      {"H2O", ""},
      {"(Mg,Fe)7Si8O22(OH)2", "end member Mg"},
      {"(Ca,Na)(Mg,Fe,Al,Ti)(Si,Al)2O6", "end members Ca, Mg, Si"},
      {"Ca(UO2)2(PO4)2 10-12H2O", "count 10 of 10-12"},
      {"(Zn,Cu)5Si7-8O22", "end member Zn; count 7 of 7-8"},
      {"Fe+32-3O3", "count 2 of 2-3"},
      {"Si7-7.6", "count 7 of 7-7.6"},
      {"(Si7-7.6O22)", "count 7 of 7-7.6"},  // within a bracket no part starts
      {"(Ca,Na2,K2)Al2Si10O24 7H2O", "end member Ca"},
  };
  for (const Case& c : cases) {
    ParsedFormula f;
    weighFormulaLine(c.line, f);
    char text[160];
    EXPECT_EQ(describeReadings(f, c.line, text, sizeof text), static_cast<int>(std::strlen(c.readings))) << c.line;
    EXPECT_STREQ(text, c.readings) << c.line;
  }
  // Cut short, never within a character.
  const char* line = "(\u00C5\u00C5,Fe)";
  ParsedFormula f;
  weighFormulaLine(line, f);
  char text[15];  // "end member " and two two-byte letters need 16 with the end
  EXPECT_EQ(describeReadings(f, line, text, sizeof text), 13);
  EXPECT_STREQ(text, "end member \u00C5");
}

// The line is its first 79 characters, not bytes: subscript digits take
// three bytes each.
TEST(FormulaWeight, ReadsSeventyNineCharactersWhateverTheirBytes) {
  std::string line;
  for (int i = 0; i < 26; ++i) line += "H\u2082O";  // 78 characters, 130 bytes
  line += "H";
  line += "O";  // the 80th character
  EXPECT_EQ(formulaLineBytes(line.c_str()), 131);
  EXPECT_EQ(characterCount(line.c_str(), static_cast<int>(line.size())), 80);
  FormulaResult r;
  weighFormula(line.c_str(), r);
  EXPECT_EQ(weighedAtoms(r.formula), handAtoms("H53 O26"));
  EXPECT_EQ(characterBytes("\xE2\x82", 2), 1);  // cut short: a byte alone
  EXPECT_EQ(characterBytes("\xC3\xA5", 2), 2);
  EXPECT_EQ(characterBytes("\xFF", 1), 1);
}

TEST(FormulaWeight, EveryDotThatPartsAFormula) {
  struct Case {
    const char* line;
    int at;
    int bytes;
  };
  const Case cases[] = {
      {"a b", 1, 1},   {"a.b", 1, 1},     {"a*b", 1, 1},     {"a:b", 1, 1},           {"a\xC2\xB7", 2, 2},
      {"a\xB7", 1, 1}, {"a\u2022", 3, 3}, {"a\u2219", 3, 3}, {"a\u22C5", 3, 3},       {"a\xC3\xB7", 2, 0},
      {"a,b", 1, 0},   {"a\u2082", 3, 0}, {"a\u2023", 3, 0}, {"a\xE2\x80\xA2", 2, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(separatorBytesEndingAt(c.line, c.at), c.bytes) << c.line;
}

}  // namespace
