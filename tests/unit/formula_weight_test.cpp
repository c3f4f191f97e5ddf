// Formula weight: reading, multiplying, collecting, weighing, percentages.
//
// Expected weights and percentages are worked out here from the element
// table's atomic weights as doubles, apart from the code's exact arithmetic.
#include "calc/formula_weight.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element_record.h"
#include "support/table_edition.h"

namespace {

// A symbol with its count after collection; the defaulted == lets whole vectors be compared with
// EXPECT_EQ, and the operator<< below prints each one as "H:2" when a comparison fails.
struct Atoms {
  std::string symbol;
  AtomCount count;
  bool operator==(const Atoms&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Atoms& a) { return out << a.symbol << ":" << a.count; }

// One line to weigh, with the terms expected once duplicates are collected and the decimals the
// weight should carry. NoPrecision marks a line whose weight gets no precision, such as one with
// an unknown symbol.
struct FormulaCase {
  const char* what;
  std::string line;
  std::vector<Atoms> collected;  // symbols with non-zero counts, in formula order
  // Compared with r.mass.precision. For water it is 4, the decimals of 1.0079 and 15.9994, since
  // the figure keeps the decimals of its least precise weight.
  int precision;
};

// Every spelling of copper sulphate pentahydrate collects to the same terms. The sulphate's 4 O
// plus 5 × 1 O give 9, and 5 × 2 H give 10. Its precision of 2 follows from S's weight, 32.06.
const std::vector<Atoms> Hydrate = {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};

// clang-format off
const FormulaCase FormulaCases[] = {
  {"water",                          "H2O",                 {{"H", 2}, {"O", 1}},                       4},
  {"nested groups",                  "C(C(CH3)3)4",         {{"C", 17}, {"H", 36}},                     3},
  {"leading integer of one part",    "Fe2O3 3NH3",          {{"Fe", 2}, {"O", 3}, {"N", 3}, {"H", 9}},  3},
  {"two-digit counts",               "C12H22O11",           {{"C", 12}, {"H", 22}, {"O", 11}},          3},
  {"parts collected",                "NaCl NaCl",           {{"Na", 2}, {"Cl", 2}},                     3},
  {"unknown symbol shown unweighed", "Xx2",                 {{"Xx", 2}},                                NoPrecision},
  {"square brackets group",          "[Fe(CN)6]",           {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
  {"hydrate with a blank",           "CuSO4 5H2O",          Hydrate,                                    2},
  {"hydrate with a point",           "CuSO4.5H2O",          Hydrate,                                    2},
  {"hydrate with an asterisk",       "CuSO4*5H2O",          Hydrate,                                    2},
  {"hydrate with a UTF-8 dot",       "CuSO4\xC2\xB7" "5H2O", Hydrate,                                   2},
  {"hydrate with a Latin-1 dot",     "CuSO4\xB7" "5H2O",    Hydrate,                                    2},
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
  {"comma before a multiplier",      "CuSO4,5H2O",          Hydrate,                                    2},
  {"a hydrate count apart",          "CuSO4 \u00B7 5 H2O",  Hydrate,                                    2},
  {"a multiplier reaches into brackets", "2Ca(SO4\u20222H2O)", {{"Ca", 2}, {"S", 2}, {"O", 12}, {"H", 8}}, 2},
  {"nothing leaks past a bracket",   "Ca(SO4\u20222H2O)Mg", {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}, {"Mg", 1}}, 2},
  {"a multiplier within a bracket",  "Cl(3H2O)",            {{"Cl", 1}, {"H", 6}, {"O", 3}},            3},
  {"a charge inside a part",         "[Cu(H2O)6]2+SO4",     {{"Cu", 1}, {"H", 12}, {"O", 10}, {"S", 1}}, 2},
  // Subscript digits, as pasted, are digits.
  {"subscript count",                "H\u2082O",            {{"H", 2}, {"O", 1}},                       4},
  {"subscript two-digit counts",     "C\u2081\u2082H\u2082\u2082O\u2081\u2081", {{"C", 12}, {"H", 22}, {"O", 11}}, 3},
  {"every subscript digit",          "H\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089", {{"H", 123456789}}, 4},
  {"subscripts and digits mixed",    "Ca\u2083(PO4)2",      {{"Ca", 3}, {"P", 2}, {"O", 8}},            2},
  {"subscript group multiplier",     "Fe(CN)\u2086",        {{"Fe", 1}, {"C", 6}, {"N", 6}},            3},
  {"nine to the 19th by nesting",    [] { std::string s(18, '('); s += "H9"; for (int i = 0; i < 18; ++i) s += ")9"; return s; }(),
                                     {{"H", 1350851717672992089}},                                      4},
};

// Lines whose counts leave a signed 64-bit integer. Only tooLarge, the precision and the
// percentages are checked, so collected stays empty. 9223372036854775807 is the largest such
// integer: one more digit step, a part multiplier of 2, or a second H collected onto it all pass
// it. Nine to the 19th (about 1.35e18) fits and nine to the 20th (about 1.22e19) does not.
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
  // Terms are stored with the last symbol read at index 0, so walking down from termCount - 1
  // gives formula order. Terms that collection emptied hold 0 and are skipped, which leaves each
  // element once.
  for (int i = f.termCount - 1; i >= 0; --i)
    if (f.terms[i].count != 0) out.push_back({f.terms[i].symbol, f.terms[i].count});
  return out;
}

// Element data starts at index 1 and runs through ElementCount. A symbol found nowhere gives 0.0,
// so "Xx" adds nothing to the expected weight and gets no percentage.
double atomicWeight(const std::string& symbol) {
  for (int z = 1; z <= ElementCount; ++z)
    if (symbol == ElementTable[z].symbol) return ElementTable[z].weight;
  return 0.0;
}

// A plain double sum of count times weight. With counts as large as 2^26 or 9^19 it is not exact,
// which is why callers compare it with a tolerance.
double expectedWeight(const std::vector<Atoms>& atoms) {
  double total = 0.0;
  for (const Atoms& a : atoms) total += static_cast<double>(a.count) * atomicWeight(a.symbol);
  return total;
}

// A ScaledMass is a whole number of 1/MassScale units. For example scaledWeight("1.0079") is
// 1007900000, which comes back as 1.0079.
double asDouble(ScaledMass m) { return static_cast<double>(m) / static_cast<double>(MassScale); }

// For each case: weigh the line, compare the collected terms and the precision, check the total
// against the double sum, then check the percentage of each known element in formula order.
TEST(FormulaWeight, CollectsWeighsAndGivesPercentages) {
  for (const FormulaCase& c : FormulaCases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    // A case longer than the line the parser reads would test a shortened formula without saying
    // so.
    ASSERT_LE(c.line.size(), static_cast<size_t>(FormulaLineLength));
    FormulaResult r;
    weighFormula(c.line.c_str(), r);
    // An ASSERT inside the loop ends the whole test at the first case found too large, not just
    // that case.
    ASSERT_FALSE(r.formula.tooLarge);
    EXPECT_EQ(shownTerms(r.formula), c.collected);
    EXPECT_EQ(r.mass.precision, c.precision);
    const double weight = expectedWeight(c.collected);
    // The tolerance is relative, 1e-12 of the weight, because the code sums exactly in scaled
    // integers while the expectation is a double.
    EXPECT_NEAR(asDouble(r.mass.total), weight, weight * 1e-12);

    // Percentages cover only the symbols the table weighs, so "Xx2" expects none and a mixed line
    // expects fewer percentages than terms.
    std::vector<Atoms> known;
    for (const Atoms& a : c.collected)
      if (atomicWeight(a.symbol) > 0) known.push_back(a);
    // This also keeps the index into known within range in the loop below.
    ASSERT_EQ(r.percentCount, static_cast<int>(known.size()));
    for (int i = 0; i < r.percentCount; ++i) {
      EXPECT_EQ(r.percents[i].symbol, known[i].symbol);
      // Water's hydrogen gives 2 × 1.0079 / 18.0152 × 100 = 11.1894, which lround turns into 1119
      // hundredths, printed later as "11.19".
      const double percent = static_cast<double>(known[i].count) * atomicWeight(known[i].symbol) / weight * 100;
      EXPECT_EQ(r.percents[i].hundredths, std::lround(percent * 100)) << known[i].symbol;
    }
  }
}

// Each line here must set tooLarge, leave the mass without a precision and give no percentage
// lines.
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

// The terms as read, last symbol first, each multiplied by its groups and
// its part.
TEST(FormulaWeight, ReadsTermsMultipliedNumberedFromTheEnd) {
  // Without collection, C(C(CH3)3)4 reads as C, C, C, H and is stored in reverse. H is term 0 with
  // 3 × 3 × 4 = 36, the innermost C is term 1 with 3 × 4 = 12, the middle C has 4 and the leading
  // C has 1.
  ParsedFormula f = parseFormula("C(C(CH3)3)4");
  ASSERT_EQ(f.termCount, 4);
  EXPECT_STREQ(f.terms[0].symbol, "H");
  EXPECT_STREQ(f.terms[1].symbol, "C");
  EXPECT_STREQ(f.terms[3].symbol, "C");
  const AtomCount multiplied[] = {36, 12, 4, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.terms[i].count, multiplied[i]) << "term " << i;

  // The leading 3 multiplies only its own part: H gets 3 × 3 = 9 and N gets 3, while O keeps 3 and
  // Fe keeps 2.
  f = parseFormula("Fe2O3 3NH3");
  ASSERT_EQ(f.termCount, 4);
  const AtomCount parts[] = {9, 3, 3, 2};  // H, N, O, Fe
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f.terms[i].count, parts[i]) << "term " << i;

  // NaCl NaCl: the first occurrence in the formula keeps the total.
  f = parseFormula("NaCl NaCl");
  // Stored from index 0 as Cl, Na, Cl, Na. The first Na in the formula is index 3 and the first Cl
  // is index 2, so those two take the totals and the later repeats drop to 0.
  collectTerms(f);
  EXPECT_EQ(f.terms[3].count, 2);
  EXPECT_EQ(f.terms[2].count, 2);
  EXPECT_EQ(f.terms[1].count, 0);
  EXPECT_EQ(f.terms[0].count, 0);

  // Isotopes are terms of their own, with their element and mass number.
  f = parseFormula("CDCl3");
  ASSERT_EQ(f.termCount, 3);
  EXPECT_STREQ(f.terms[1].symbol, "D");
  EXPECT_EQ(f.terms[1].element, 1);
  EXPECT_EQ(f.terms[1].massNumber, 2);
  EXPECT_EQ(f.terms[0].element, 17);
  EXPECT_EQ(f.terms[0].massNumber, 0);
}

// Edge lengths. 79 one-letter symbols fill the term list exactly. 39 openings, H and 39 closings
// also make 79 characters but only one term. 79 closings are refused at the first bracket that
// closes nothing. 79 blanks give no terms and no refusal.
TEST(FormulaWeight, LongestLinesFillTheListsWithoutPassingThem) {
  ParsedFormula f = parseFormula(std::string(79, 'H').c_str());
  EXPECT_EQ(f.termCount, MaxFormulaTerms);
  f = parseFormula((std::string(39, '(') + "H" + std::string(39, ')')).c_str());
  EXPECT_EQ(f.termCount, 1);
  f = parseFormula(std::string(79, ')').c_str());
  EXPECT_EQ(f.refusal, FormulaRefusal::UnopenedBracket);
  f = parseFormula(std::string(79, ' ').c_str());
  EXPECT_EQ(f.termCount, 0);
  EXPECT_EQ(f.refusal, FormulaRefusal::None);
  // Nothing past 79 characters is read.
  f = parseFormula((std::string(79, 'H') + "O").c_str());
  EXPECT_EQ(f.termCount, 79);
  EXPECT_STREQ(f.terms[0].symbol, "H");
}

// isPartSeparator is given the index of the dot's last byte. The byte B7 is the middle dot after
// C2 (UTF-8), or alone as Latin-1, but not after C3. A comma and a bracket are not separators.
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

// U+2080 to U+2089 are E2 82 80 to E2 82 89 in UTF-8. With only two bytes available the character
// is cut short and gives -1, as does any other character.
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

// weightDecimals counts every digit after the point, trailing zeros included, and a weight with no
// point has 0. scaledWeight turns the text into billionths: 266 becomes 266 × 10^9.
TEST(FormulaWeight, PrecisionComesFromTheWeightTexts) {
  EXPECT_EQ(weightDecimals("15.9994"), 4);
  EXPECT_EQ(weightDecimals("4.00260"), 5);
  EXPECT_EQ(weightDecimals("266"), 0);
  EXPECT_EQ(scaledWeight("1.0079"), 1007900000);
  EXPECT_EQ(scaledWeight("266"), 266000000000);
  // Every weight is held exactly in billionths.
  for (int z = 1; z <= ElementCount; ++z) {
    EXPECT_LE(weightDecimals(ElementTable[z].weightText), MassDecimals) << ElementTable[z].symbol;
    // The text of each weight must also agree with the double weight the same element record
    // carries.
    EXPECT_DOUBLE_EQ(asDouble(scaledWeight(ElementTable[z].weightText)), ElementTable[z].weight)
        << ElementTable[z].symbol;
  }
}

// Weighs a line with the screen's routine and returns the screen's text for the weight; 64 bytes
// hold every expected text here.
std::string weightText(const char* line) {
  FormulaResult r;
  weighFormula(line, r);
  char text[64];
  formatFormulaWeight(r.mass, text, sizeof text);
  return text;
}

TEST(FormulaWeight, PrintsTheWeightWithItsPrecision) {
  // Short figures are padded on the left to nine columns: 2 × 1.0079 + 15.9994 = 18.0152, printed
  // with the four decimals of those weights. F2 keeps F's six decimals, and Rf has none.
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
  // 100789998.9921 takes 14 characters and 10078998.9921 takes 13, so both become seven
  // significant digits in e-notation. The 12 characters of 1007898.9921 below still fit.
  EXPECT_EQ(weightText("H99999999"), " 1.007900e+08 a.m.u.");
  EXPECT_EQ(weightText("H9999999"), " 1.007900e+07 a.m.u.");
  EXPECT_EQ(weightText("U9223372036854775807"), " 2.195430e+21 a.m.u.");
  // The widest figures that still fit stay as they are, a blank before them.
  EXPECT_EQ(weightText("H999999"), " 1007898.9921 a.m.u.");
  EXPECT_EQ(weightText("H99999"), " 100788.9921 a.m.u.");
  // Halves round up.
  char text[64];
  // 16042500000 billionths is 16.0425. At three decimals the half rounds up to 16.043, and one
  // billionth less rounds down to 16.042.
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
  // Every weighing in the rest of this test is made while this object lives, and the expected
  // figures are those of the modern weights.
  const ShownTableEdition modern(TableEdition::Modern);
  EXPECT_EQ(weightText("H2O"), "   18.015 a.m.u.");
  EXPECT_EQ(weightText("NaCl"), "    58.44 a.m.u.");  // 58.43976928
  EXPECT_EQ(weightText("F2"), " 37.996806324 a.m.u.");
  EXPECT_EQ(weightText("Og"), "      295 a.m.u.");
  FormulaResult r;
  weighFormula("NaCl", r);
  // 22.98976928 + 35.45 in billionths: 22989769280 + 35450000000 = 58439769280, held exactly.
  EXPECT_EQ(r.mass.total, ScaledMass{58439769280});
  ASSERT_EQ(r.percentCount, 2);
  // 22.98976928 / 58.43976928 is 0.39339, which rounds to 3934 hundredths.
  EXPECT_EQ(r.percents[0].hundredths, 3934);  // 22.98976928 / 58.43976928
  EXPECT_EQ(checkFormula(r.formula, r.mass).fault, FormulaFault::None);
}

// Og is weighed on the modern table above but is unknown here, so checkFormula reports it by name
// as the unknown symbol.
TEST(FormulaWeight, NoElementPastTheClassicTableIsWeighedThere) {
  FormulaResult r;
  weighFormula("OgF2", r);
  const FormulaCheck check = checkFormula(r.formula, r.mass);
  EXPECT_EQ(check.fault, FormulaFault::UnknownSymbol);
  EXPECT_STREQ(check.text, "Og");
}

// Hundredths are printed with two decimals: 1119 gives 11.19, 5 gives 0.05 and 10000 gives 100.00.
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
  // Each line has the fixed-notation figure it should give. The last one keeps all its digits, far
  // past the width where the screen turns to e-notation.
  const char* const lines[] = {"H2O",        "C(C(CH3)3)4", "F2",        "Rf",
                               "CuSO4.5H2O", "H99999",      "H99999999", "U9223372036854775807"};
  const char* const figures[] = {"18.0152", "240.471",     "37.996806",      "267",
                                 "249.68",  "100788.9921", "100789998.9921", "2195430022560505430564.403"};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(lines[i], f);
    char figure[64];
    // formatWeightFigure returns the length it wrote, which must equal the figure's length.
    EXPECT_EQ(formatWeightFigure(mass, figure, sizeof figure), static_cast<int>(std::strlen(figures[i])));
    EXPECT_STREQ(figure, figures[i]) << lines[i];
    char screen[64];
    formatFormulaWeight(mass, screen, sizeof screen);
    // Only figures that fit the screen's width can be compared with the screen text, which is the
    // same figure after its leading blanks plus " a.m.u.". Wider figures appear in e-notation
    // there.
    if (std::strlen(figure) <= FormulaWeightWidth) {
      std::string shown = screen;
      shown = shown.substr(shown.find_first_not_of(' '));
      EXPECT_EQ(shown, std::string(figure) + " a.m.u.") << lines[i];
    }
  }
  char small[4];
  // "18.0152" needs 8 bytes with its end, and 4 are given.
  EXPECT_EQ(formatWeightFigure({18015200, 4}, small, sizeof small), 0);  // no room: nothing, cut nowhere
  EXPECT_STREQ(small, "");
}

// What keeps a formula from an answer outside the screen, which weighs
// what it can.
TEST(FormulaWeight, ChecksWhatTheScreenPassesOver) {
  // A line, the fault checkFormula should report, and the text it names with that fault, which is
  // empty unless a symbol is named.
  struct Case {
    const char* line;
    FormulaFault fault;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
    {"H2O",           FormulaFault::None,           ""},
    {"CuSO4.5H2O",    FormulaFault::None,           ""},
    {"SO4^2-",        FormulaFault::None,           ""},   // a charge weighs nothing
    {"Na(OH)0",       FormulaFault::Refused,        ""},   // a count of 0 leaves nothing
    {"Xx2",           FormulaFault::UnknownSymbol,  "Xx"},
    {"CuXx2Yy",       FormulaFault::UnknownSymbol,  "Xx"},  // the first in the formula
    {"Uue",           FormulaFault::Refused,        ""},   // a third letter belongs to no symbol
    {"(Xx)0H2O",      FormulaFault::Refused,        ""},
    {"Nacl",          FormulaFault::Refused,        ""},
    {"NaCl(aq)",      FormulaFault::None,           ""},   // a state label
    {"N2a",           FormulaFault::Refused,        ""},   // a letter apart from its capital
    {"NaC(s)l",       FormulaFault::Refused,        ""},
    {"Fe0.947O",      FormulaFault::None,           ""},
    {"Ca(OH2",        FormulaFault::Refused,        ""},
    {"xH2O",          FormulaFault::Refused,        ""},
    {"h2o",           FormulaFault::Refused,        ""},
    {"",              FormulaFault::NothingToWeigh, ""},
    {"  ",            FormulaFault::NothingToWeigh, ""},
    {"(H2O)0",        FormulaFault::Refused,        ""},
    {"[]+-",          FormulaFault::Refused,        ""},
    {"H99999999999999999999", FormulaFault::TooLarge, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    ParsedFormula f;
    // weighFormulaLine fills f and returns the mass without percentages; checkFormula then decides
    // from both whether an answer can be given.
    const FormulaMass mass = weighFormulaLine(c.line, f);
    const FormulaCheck check = checkFormula(f, mass);
    EXPECT_EQ(check.fault, c.fault) << c.line;
    EXPECT_STREQ(check.text, c.text) << c.line;
  }
}

TEST(FormulaWeight, WeighingALineIsWhatTheScreenWeighs) {
  // The lines include a hydrate, a part multiplier, an unknown symbol and nested groups, so each
  // path of the reader is weighed by both routines.
  for (const char* line : {"H2O", "K4[Fe(CN)6].3H2O", "Fe2O3 3NH3", "Xx2", "C(C(CH3)3)4"}) {
    FormulaResult screen;
    weighFormula(line, screen);
    ParsedFormula f;
    const FormulaMass mass = weighFormulaLine(line, f);
    // Both the total and the precision must match, so an answer given outside the screen never
    // differs from the screen's figure.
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
  // The count is a double because hand counts may be decimals or halves, such as O4.5.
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
    // A symbol is a capital, or a bracketed isotope through its ']', plus any small letters after
    // it. The count runs from there to the next blank, so "[13C]1" gives "[13C]" and 1, and "O4.5"
    // gives "O" and 4.5. Every symbol in a hand count must carry its count.
    std::size_t end = i + 1;
    if (flat[i] == '[') end = flat.find(']', i) + 1;  // an isotope: [13C]
    while (end < flat.size() && std::islower(static_cast<unsigned char>(flat[end]))) ++end;
    std::size_t next = flat.find(' ', end);
    if (next == std::string::npos) next = flat.size();
    out.push_back({flat.substr(i, end - i), std::stod(flat.substr(end, next - end))});
    i = next;
  }
  return out;
}

// Counts are whole numbers of 1/countUnit. For Fe0.947O the unit is 1000, so Fe's stored 947
// divides back to 0.947.
std::vector<HandCount> weighedAtoms(const ParsedFormula& f) {
  std::vector<HandCount> out;
  for (int i = f.termCount - 1; i >= 0; --i)
    if (f.terms[i].count != 0)
      out.push_back({f.terms[i].symbol, static_cast<double>(f.terms[i].count) / static_cast<double>(f.countUnit)});
  return out;
}

// One written formula, its flat hand count, and when summed by hand, the figure formatWeightFigure
// must print.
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
  // hydrates as written: a count apart, every separator, fractions
  {"a separator in a bracket",   "Ca(SO4\u20222H2O)Mg", "Ca1 S1 O6 H4 Mg1",       "196.47"},
  {"a hydrate count apart",      "CuSO4 \u00B7 5 H2O",  "Cu1 S1 O9 H10",          "249.68"},
  {"a sodium sulphide hydrate",  "Na2S\u00B79 H2O",     "Na2 S1 H18 O9",          "240.18"},
  {"a count after a blank",      "CuSO4 5 H2O",         "Cu1 S1 O9 H10",          "249.68"},
  {"times",                      "CuSO4\u00D75H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"an x",                       "CuSO4 x 5H2O",        "Cu1 S1 O9 H10",          "249.68"},
  {"a plus",                     "Na2S+9H2O",           "Na2 S1 H18 O9",          "240.18"},
  {"a katakana middle dot",      "CuSO4\u30FB5H2O",     "Cu1 S1 O9 H10",          "249.68"},
  {"a semicolon",                "CuSO4;5H2O",          "Cu1 S1 O9 H10",          "249.68"},
  {"a half",                     "CaSO4\u00B71/2H2O",   "Ca1 S1 O4.5 H1",         "145.15"},
  {"a half sign",                "CaSO4\u00B7\u00BDH2O", "Ca1 S1 O4.5 H1",        "145.15"},
  {"three halves",               "K2CO3\u00B73/2H2O",   "K2 C1 O4.5 H3",          ""},
  {"a half of a symbol",         "Fe1/2O",              "Fe0.5 O1",               ""},
  // decimal counts, and the point before a hydrate's water
  {"a decimal count",            "Fe0.947O",            "Fe0.947 O1",             "68.887"},
  {"a decimal after a symbol",   "Cu1.8S",              "Cu1.8 S1",               "146.44"},
  {"a half-integer oxygen",      "YBa2Cu3O6.5",         "Y1 Ba2 Cu3 O6.5",        ""},
  {"two decimal counts",         "La1.85Sr0.15CuO4",    "La1.85 Sr0.15 Cu1 O4",   ""},
  {"decimals in a series",       "PbZr0.52Ti0.48O3",    "Pb1 Zr0.52 Ti0.48 O3",   ""},
  {"a decimal before a symbol",  "Fe2.95O4",            "Fe2.95 O4",              ""},
  {"a decimal hydrate",          "CaSO4\u00B70.5H2O",   "Ca1 S1 O4.5 H1",         "145.15"},
  {"a point then a decimal",     "K2CO3.1.5H2O",        "K2 C1 O4.5 H3",          ""},
  {"a point before a solvate",   "Al2O3.2SiO2.2H2O",    "Al2 O9 Si2 H4",          ""},
  {"elbaite written flat",       "NaLi1.5Al7.5B3O31Si6H4", "Na1 Li1.5 Al7.5 B3 O31 Si6 H4", "936.72"},
  // isotopes, with the masses of the isotope table
  {"deuterium",                  "D2O",                 "D2 O1",                  "20.0274"},
  {"a labelled carbon",          "[13C]O2",             "[13C]1 O2",              ""},
  {"a superscript mass number",  "\u00B9\u00B3CO2",     "[13C]1 O2",              ""},
  // charges weigh nothing, in every spelling
  {"a superscript charge",       "CO\u2083\u00B2\u207B", "C1 O3",                 ""},
  {"a charge in brackets",       "CO3(2-)",             "C1 O3",                  ""},
  {"a charge in braces",         "CO3^{2-}",            "C1 O3",                  ""},
  {"a sign then its digits",     "CO3-2",               "C1 O3",                  ""},
  {"signs repeated",             "Al+++",               "Al1",                    ""},
  {"a charge apart",             "Br -",                "Br1",                    ""},
  {"a label after a charge",     "OH-(aq)",             "O1 H1",                  ""},
  {"a label after a caret",      "SO4^2-(aq)",          "S1 O4",                  ""},
  {"a decimal after a mark",     "Ni+20.2H(aq)",        "Ni0.2 H1",               ""},
  {"a label in capitals",        "NaCl(AQ)",            "Na1 Cl1",                ""},
  {"a group of one capital",     "Fe(C)2(S)",           "Fe1 C2 S1",              ""},
  {"a complex's sign first",     "[Fe(CN)6]-4",         "Fe1 C6 N6",              ""},
  {"a charge is no multiplier",  "[Cu(H2O)6]2+",        "Cu1 H12 O6",             ""},
  {"a charge before a label",    "[Fe(CN)6]3-(aq)",     "Fe1 C6 N6",              ""},
  // decimals where nothing else can be read: within a bracket
  {"decimals in a bracket",      "Na(Li1.5Al1.5)Al6(BO3)3Si6O18(OH)4", "Na1 Li1.5 Al7.5 B3 O31 Si6 H4", "936.72"},
  {"a decimal multiplied",       "Fe(Li0.25)2",         "Fe1 Li0.5",              ""},
  // the reading of old kept as it was
  {"leading integer of a part",  "Fe2O3 3NH3",          "Fe2 O3 N3 H9",           ""},
  {"unknown symbol",             "Xx2",                 "Xx2",                    ""},
  {"a comma outside brackets",   "CuSO4,5H2O",          "Cu1 S1 O9 H10",          "249.68"},
};
// clang-format on

// The isotope masses the cases name, typed again from the isotope table.
double handIsotopeMass(const std::string& symbol) {
  // Only the two isotope spellings the cases use have a mass. Every other symbol gives 0 here and
  // gets its weight, if any, from the element table in handWeight.
  if (symbol == "D") return 2.0140;
  if (symbol == "[13C]") return 13.00355;
  return 0.0;
}

// Each symbol adds its isotope mass and its element weight, and a symbol that matches neither,
// such as Xx, adds nothing.
double handWeight(const std::vector<HandCount>& atoms) {
  double total = 0.0;
  for (const HandCount& a : atoms) {
    total += a.count * handIsotopeMass(a.symbol);
    for (int z = 1; z <= ElementCount; ++z)
      if (a.symbol == ElementTable[z].symbol) total += a.count * ElementTable[z].weight;
  }
  return total;
}

// Every written line must read with no refusal and give exactly the hand count. Its total must be
// within a millionth of an a.m.u. of the hand sum, and where a figure is given it must print
// exactly.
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
    // Each percentage is rounded by itself, so the sum may miss 10000 hundredths by up to half a
    // hundredth per element; a tolerance of one per element covers that.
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
  // One count with a single decimal makes every count in the formula tenths. Na is 10, Li is 15,
  // and Al is 15 + 60 = 75.
  EXPECT_EQ(r.formula.countUnit, 10);
  char text[24];
  const char* const expected[] = {"1", "1.5", "7.5"};  // Na, Li, Al in formula order
  int shown = 0;
  for (int i = r.formula.termCount - 1; i >= 0; --i) {
    if (r.formula.terms[i].count == 0) continue;
    // formatTermCount divides by the unit again, dropping the decimals when the count is whole.
    formatTermCount(r.formula, r.formula.terms[i].count, text, sizeof text);
    ASSERT_LT(shown, 3);
    EXPECT_STREQ(text, expected[shown++]);
  }
  // (Li0.25) has one term, at index 0, counted in hundredths and written back as 0.25.
  weighFormula("(Li0.25)", r);
  formatTermCount(r.formula, r.formula.terms[0].count, text, sizeof text);
  EXPECT_STREQ(text, "0.25");
  weighFormula("H2O", r);
  formatTermCount(r.formula, 2, text, sizeof text);
  EXPECT_STREQ(text, "2");
}

// A line the reader refuses, the refusal kind, and the whole message describeRefusal must write.
// Positions in the messages count characters from 1, not bytes, as the subscript case shows.
struct RefusedCase {
  const char* what;
  const char* line;
  FormulaRefusal refusal;
  const char* message;
};

// clang-format off
const RefusedCase RefusedFormulas[] = {
  {"a character of no formula",  "CuSO4\u00F75H2O",  FormulaRefusal::UnknownCharacter, "\"\u00F7\" at character 6 is no part of a formula"},
  {"a question mark",            "H2O?",             FormulaRefusal::UnknownCharacter, "\"?\" at character 4 is no part of a formula"},
  {"a letter of no symbol",      "Nacl",             FormulaRefusal::StrayLetter, "the small letter \"c\" at character 3 belongs to no symbol"},
  {"a count written as n",       "Fe2O3\u00B7nH2O",  FormulaRefusal::StrayLetter, "the small letter \"n\" at character 7 belongs to no symbol"},
  {"a count of 0",               "H0O",              FormulaRefusal::ZeroCount, "a count of 0 leaves nothing: \"0\" at character 2"},
  {"a group count of 0",         "Na(OH)0",          FormulaRefusal::ZeroCount, "a count of 0 leaves nothing: \"0\" at character 7"},
  {"a part multiplier of 0",     "0H2O NaCl",        FormulaRefusal::ZeroCount, "a count of 0 leaves nothing: \"0\" at character 1"},
  {"carbon, none of it",         "C0",               FormulaRefusal::ZeroCount, "a count of 0 leaves nothing: \"0\" at character 2"},
  {"a number after the formula", "H2O 5",            FormulaRefusal::MultipliesNothing, "the number \"5\" at character 5 multiplies nothing"},
  {"a number after a dot",       "Hg\u00B786",       FormulaRefusal::MultipliesNothing, "the number \"86\" at character 4 multiplies nothing"},
  {"a half of nothing",          "H2O\u00B7\u00BD",  FormulaRefusal::MultipliesNothing, "the number \"\u00BD\" at character 5 multiplies nothing"},
  {"a decimal comma",            "Fe0,947O",         FormulaRefusal::DecimalComma, "\"0,947\" at character 4: write a decimal count with a point"},
  {"a decimal comma at the end", "YBa2Cu3O6,5",      FormulaRefusal::DecimalComma, "\"6,5\" at character 10: write a decimal count with a point"},
  {"a decimal comma in brackets", "(Li1,5Al1,5)",    FormulaRefusal::DecimalComma, "\"1,5\" at character 5: write a decimal count with a point"},
  {"one element before a point", "Fe2.5H2O",         FormulaRefusal::TwoReadings, "\"2.5\" at character 4 reads two ways: a decimal count, or a part 5H2O"},
  {"a point after a symbol",     "Th.75PO4",         FormulaRefusal::TwoReadings, "\".75\" at character 3 reads two ways: a decimal count, or a part 75PO4"},
  {"a ligand abbreviation",      "Fe(acac)3",        FormulaRefusal::LigandAbbreviation, "ligand abbreviation \"acac\" is not a formula: write it out (C5H7O2)"},
  {"ethylenediamine",            "[Co(en)3]Cl3",     FormulaRefusal::LigandAbbreviation, "ligand abbreviation \"en\" is not a formula: write it out (C2H8N2)"},
  {"phenyl",                     "PPh3",             FormulaRefusal::LigandAbbreviation, "ligand abbreviation \"Ph\" is not a formula: write it out (C6H5)"},
  {"a group of small letters",   "Ni(dmg)2",         FormulaRefusal::NotAFormula, "\"(dmg)\" at character 3 is not a formula"},
  {"an isotope not in the table", "C-14",            FormulaRefusal::UnknownIsotope, "the isotope table has no mass for C-14 (character 1)"},
  {"a mass the table rounds",    "U-235",            FormulaRefusal::UnknownIsotope, "the isotope table has no mass for U-235 (character 1)"},
  {"tritium",                    "T2O",              FormulaRefusal::UnknownIsotope, "the isotope table has no mass for T (H-3) (character 1)"},
  {"capitals only",              "ND3",              FormulaRefusal::LetterCase, "\"D\" at character 2 reads two ways in capitals: a hydrogen isotope, or Nd"},
  {"a mass number or a count",   "13CO2",            FormulaRefusal::MassOrCount, "\"13C\" at character 1 reads two ways, a mass number or a count: write [13C] for the isotope"},
  {"heavy oxygen water",         "H218O",            FormulaRefusal::MassOrCount, "\"18O\" at character 3 reads two ways, a mass number or a count: write [18O] for the isotope"},
  {"a locant",                   "3-(CH3)C6H4COOH",  FormulaRefusal::Locant, "\"3-\" at character 1 is a locant, no part of a formula"},
  {"a blank inside a formula",   "H2 O",             FormulaRefusal::BlankInFormula, "a blank at character 3 parts one element from the rest: write it without"},
  {"a superscript count",        "H\u00B2O",         FormulaRefusal::UnknownIsotope, "the isotope table has no mass for O-2 (character 3)"},
  {"a charge mid-formula",       "CO3(2-)H",         FormulaRefusal::Misplaced, "\"(2-)\" at character 4 stands where the formula goes on"},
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

TEST(FormulaWeight, RefusesWhatItCannotReadAndSaysWhere) {
  for (const RefusedCase& c : RefusedFormulas) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.line);
    FormulaResult r;
    weighFormula(c.line, r);
    // Each refusal also gives the mass no precision and no percentages, and checkFormula reports
    // it as Refused.
    EXPECT_EQ(r.formula.refusal, c.refusal);
    EXPECT_EQ(r.mass.precision, NoPrecision);
    EXPECT_EQ(r.percentCount, 0);
    // 160 bytes hold the longest expected message with its end.
    char message[160];
    EXPECT_EQ(describeRefusal(r.formula, message, sizeof message), static_cast<int>(std::strlen(c.message)));
    EXPECT_STREQ(message, c.message);
    EXPECT_EQ(checkFormula(r.formula, r.mass).fault, FormulaFault::Refused);
  }
}

// describeReadings says where the weight took one reading of several. That covers the first end
// member of a substitution set, the low end of a count range, trailing digits and a sign taken as
// a charge, and a leading multiplier that binds one element only. Several readings are joined with
// "; ", and the text is empty when there was no choice.
TEST(FormulaWeight, SaysWhatASetARangeOrAChargeWasWeighedAs) {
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
      // digits and a sign that end a part: a count or a charge
      {"Fe(CN)63-", "Fe(CN)6, charge 3-"},
      {"[Fe(CN)6]3-", "[Fe(CN)6], charge 3-"},
      {"Fe3+", "Fe, charge 3+"},
      {"CO32-", "CO3, charge 2-"},
      {"NO3-", "NO3, charge -"},
      {"Al(OH)4-", "Al(OH)4, charge -"},
      {"CO3 2-", "CO3, charge 2-"},
      {"Cd(CHO2)3-", "Cd(CHO2)3, charge -"},
      {"[Cu(H2O)6]2+SO4", "[Cu(H2O)6], charge 2+"},
      {"[Fe(CN)6]^3-", ""},  // a caret says it is a charge
      {"OH-", ""},
      // a multiplier of one element before another part
      {"2Na.C2H4O2", "2 multiplies Na only"},
      {"3/2 C \u00B7 [H(H,He)]", "end member H; 3/2 multiplies C only"},  // told past a bracket's own parts
      {"2CaSO4.H2O", ""},
  };
  for (const Case& c : cases) {
    ParsedFormula f;
    // The line is passed again because the readings quote pieces of it, such as "Fe(CN)6".
    weighFormulaLine(c.line, f);
    char text[160];
    EXPECT_EQ(describeReadings(f, c.line, text, sizeof text), static_cast<int>(std::strlen(c.readings))) << c.line;
    EXPECT_STREQ(text, c.readings) << c.line;
  }
  // Cut short, never within a character.
  const char* line = "(Mg\u2082\u2082,Fe)";
  ParsedFormula f;
  weighFormulaLine(line, f);
  // "end member Mg" is 13 bytes and the first subscript makes 16. The second would need 19 plus
  // the end, so only the first fits, and the return is the 16 bytes written.
  char text[17];  // "end member Mg" and two three-byte digits need 20 with the end
  EXPECT_EQ(describeReadings(f, line, text, sizeof text), 16);
  EXPECT_STREQ(text, "end member Mg\u2082");
}

// The line is its first 79 characters, not bytes: subscript digits take
// three bytes each.
TEST(FormulaWeight, ReadsSeventyNineCharactersWhateverTheirBytes) {
  std::string line;
  // Each "H₂O" is 3 characters in 5 bytes, so 26 of them make 78 characters in 130 bytes.
  for (int i = 0; i < 26; ++i) line += "H\u2082O";  // 78 characters, 130 bytes
  line += "H";
  line += "O";  // the 80th character
  // The bytes of the first 79 characters: 130 plus the last H gives 131. characterCount counts all
  // 80 characters of the line.
  EXPECT_EQ(formulaLineBytes(line.c_str()), 131);
  EXPECT_EQ(characterCount(line.c_str(), static_cast<int>(line.size())), 80);
  FormulaResult r;
  weighFormula(line.c_str(), r);
  // With the O dropped, H is 26 × 2 + 1 = 53 and O is 26.
  EXPECT_EQ(weighedAtoms(r.formula), handAtoms("H53 O26"));
  // characterBytes gives the length of the character at the start within the bytes available; a
  // character cut short or an invalid byte counts as one byte alone.
  EXPECT_EQ(characterBytes("\xE2\x82", 2), 1);  // cut short: a byte alone
  EXPECT_EQ(characterBytes("\xC3\xA5", 2), 2);
  EXPECT_EQ(characterBytes("\xFF", 1), 1);
}

// separatorBytesEndingAt gives the byte length of a part separator whose last byte is at the given
// index, or 0. The index must fall on a character's last byte: a lead byte, a middle byte, the
// division sign, a comma and a subscript digit all give 0.
TEST(FormulaWeight, EveryDotThatPartsAFormula) {
  struct Case {
    const char* line;
    int at;
    int bytes;
  };
  const Case cases[] = {
      {"a b", 1, 1},
      {"a.b", 1, 1},
      {"a*b", 1, 1},
      {"a:b", 1, 1},
      {"a\xC2\xB7", 2, 2},
      {"a\xB7", 1, 1},
      {"a\u2022", 3, 3},
      {"a\u2219", 3, 3},
      {"a\u22C5", 3, 3},
      {"a\xC3\xB7", 2, 0},
      {"a,b", 1, 0},
      {"a\u2082", 3, 0},
      {"a\u2023", 3, 0},
      {"a\xE2\x80\xA2", 2, 0},
      // the look-alikes of the dot, the multiplication sign, and the ASCII
      // characters that only part
      {"a\u00D7", 2, 2},
      {"a\u0387", 2, 2},
      {"a\u30FB", 3, 3},
      {"a\u2024", 3, 3},
      {"a\u2027", 3, 3},
      {"a;b", 1, 1},
      {"a_b", 1, 1},
      {"a&b", 1, 1},
      {"a~b", 1, 1},
      {"a#b", 1, 1},
      {"a\xC3\x97", 1, 0},  // the first byte of a character that ends later
      {"a\xB7\xB7", 2, 1},  // a Latin-1 dot after another: both stand alone
  };
  // The second B7 of "a\xB7\xB7" follows a B7, not C2, so it is a Latin-1 dot of one byte.
  for (const Case& c : cases) EXPECT_EQ(separatorBytesEndingAt(c.line, c.at), c.bytes) << c.line;
}

}  // namespace

namespace {

// The ligand abbreviations refused with the formula to write instead, typed
// again here from their structures: ethane-1,2-diamine, pentane-2,4-dionato,
// pyridine, 2,2'-bipyridine (twice), 1,10-phenanthroline, oxalato, EDTA's
// tetra-anion, diethylenetriamine, tris(2-aminoethyl)amine, glycinato,
// phenyl, methyl, ethyl.
TEST(FormulaWeight, LigandAbbreviationsAreRefusedWithTheirFormulas) {
  // Each abbreviation with the formula the refusal must offer in its place.
  const std::pair<const char*, const char*> ligands[] = {
      {"en", "C2H8N2"},    {"acac", "C5H7O2"}, {"py", "C5H5N"},        {"bipy", "C10H8N2"}, {"bpy", "C10H8N2"},
      {"phen", "C12H8N2"}, {"ox", "C2O4"},     {"edta", "C10H12N2O8"}, {"dien", "C4H13N3"}, {"tren", "C6H18N4"},
      {"gly", "C2H4NO2"},  {"Ph", "C6H5"},     {"Me", "CH3"},          {"Et", "C2H5"},
  };
  for (const auto& [abbreviation, formula] : ligands) {
    // Small-letter ligands go in a group multiplied by 3 on cobalt, and capitalised groups such as
    // Ph follow P, as in PPh3.
    const std::string line = std::islower(static_cast<unsigned char>(abbreviation[0]))
                                 ? "Co(" + std::string(abbreviation) + ")3"
                                 : "P" + std::string(abbreviation) + "3";
    SCOPED_TRACE(line);
    ParsedFormula f;
    weighFormulaLine(line.c_str(), f);
    EXPECT_EQ(f.refusal, FormulaRefusal::LigandAbbreviation);
    // refusalText holds the abbreviation as written and refusalOther holds the formula to write
    // instead.
    EXPECT_STREQ(f.refusalText, abbreviation);
    EXPECT_STREQ(f.refusalOther, formula);
    // What it says to write is weighed.
    const FormulaMass mass = weighFormulaLine(formula, f);
    EXPECT_EQ(checkFormula(f, mass).fault, FormulaFault::None);
  }
}

// What the equation balancer reads: each element or isotope once, with its
// total count, by atomic number.
TEST(FormulaWeight, AmountsOfEachElementAndIsotope) {
  // One total: element is the atomic number, massNumber is 0 for the natural element, and count is
  // in units of the formula's countUnit.
  struct Amount {
    int element, massNumber;
    AtomCount count;
    bool operator==(const Amount&) const = default;
  };
  struct Case {
    const char* line;
    AtomCount unit;
    std::vector<Amount> amounts;
  };
  // The expected amounts come in the order each element or isotope first appears, not by atomic
  // number. H and D stay apart. Fe0.947O has a unit of 1000, so O is 1000. The half hydrate has a
  // unit of 2, so O is 8 + 1 = 9 and H is 2.
  const Case cases[] = {
      {"CuSO4\u00B75H2O", 1, {{29, 0, 1}, {16, 0, 1}, {8, 0, 9}, {1, 0, 10}}},
      {"CDCl3", 1, {{6, 0, 1}, {1, 2, 1}, {17, 0, 3}}},
      {"HDO", 1, {{1, 0, 1}, {1, 2, 1}, {8, 0, 1}}},
      {"[13C]O2", 1, {{6, 13, 1}, {8, 0, 2}}},
      {"Fe0.947O", 1000, {{26, 0, 947}, {8, 0, 1000}}},
      {"CaSO4\u00B71/2H2O", 2, {{20, 0, 2}, {16, 0, 2}, {8, 0, 9}, {1, 0, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ParsedFormula f;
    FormulaAmounts amounts;
    // formulaAmounts weighs the line into f and fills amounts, returning false when it gives none.
    ASSERT_TRUE(formulaAmounts(c.line, f, amounts));
    EXPECT_EQ(amounts.countUnit, c.unit);
    std::vector<Amount> got;
    for (int i = 0; i < amounts.amountCount; ++i)
      got.push_back({amounts.amounts[i].element, amounts.amounts[i].massNumber, amounts.amounts[i].count});
    EXPECT_EQ(got, c.amounts);
  }
  ParsedFormula f;
  FormulaAmounts amounts;
  // f and amounts are reused across these lines. A refusal, an unknown symbol, an empty line and a
  // ligand abbreviation each return false with amountCount at 0.
  for (const char* refused : {"H0O", "Xx2", "", "Fe(acac)3"}) {
    EXPECT_FALSE(formulaAmounts(refused, f, amounts)) << refused;
    EXPECT_EQ(amounts.amountCount, 0) << refused;
  }
}

// Thirds have no decimals: the collected formula writes them as fractions.
TEST(FormulaWeight, CountsOfThirdsAreWrittenAsFractions) {
  FormulaResult r;
  // The vulgar third (U+2153) makes countUnit 3: Fe is 1 third and O is 3.
  weighFormula("Fe\u2153O", r);
  ASSERT_EQ(r.formula.refusal, FormulaRefusal::None);
  EXPECT_EQ(r.formula.countUnit, 3);
  char text[24];
  // Terms are stored last first, so terms[1] is Fe and terms[0] is O.
  formatTermCount(r.formula, r.formula.terms[1].count, text, sizeof text);
  EXPECT_STREQ(text, "1/3");
  formatTermCount(r.formula, r.formula.terms[0].count, text, sizeof text);
  EXPECT_STREQ(text, "1");
  // 55.847 / 3 + 15.9994 = 34.6151 to Fe's three decimals.
  char figure[64];
  formatWeightFigure(r.mass, figure, sizeof figure);
  EXPECT_STREQ(figure, "34.615");
}

}  // namespace
