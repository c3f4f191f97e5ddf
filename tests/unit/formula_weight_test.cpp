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
  {"brackets ignored",               "[Fe(CN)6]",           {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
  {"hydrate with a blank",           "CuSO4 5H2O",          Hydrate,                                    2},
  {"hydrate with a point",           "CuSO4.5H2O",          Hydrate,                                    2},
  {"hydrate with an asterisk",       "CuSO4*5H2O",          Hydrate,                                    2},
  {"hydrate with a UTF-8 dot",       "CuSO4\xC2\xB7" "5H2O", Hydrate,                                   2},
  {"hydrate with a Latin-1 dot",     "CuSO4\xB7" "5H2O",    Hydrate,                                    2},
  {"group multiplier 0",             "Na(OH)0",             {{"Na", 1}},                                5},
  {"part multiplier 0",              "0H2O NaCl",           {{"Na", 1}, {"Cl", 1}},                     3},
  {"count 0 counts as 1",            "C0O2",                {{"C", 1}, {"O", 2}},                       3},
  {"third letter lost",              "Uue",                 {{"Uu", 1}},                                NoPrecision},
  {"( without )",                    "Ca(OH2",              {{"Ca", 1}, {"O", 1}, {"H", 2}},            2},
  {") without ( multiplies nothing", "CaOH)2",              {{"Ca", 1}, {"O", 1}, {"H", 1}},            2},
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
  {"digits after a bracket",         "[Fe(CN)6]2",          {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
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
  // Every weight is held exactly in millionths.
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
    {"NaCl(aq)",      FormulaFault::StrayLetter,    "a"},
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
