// The reference screens' data, checked by computing rather than restating:
// the physical constants read back from their lines against CODATA 2018
// typed again here, the ions weighed by the formula reader, the
// electronegativity rows against the element table, the drawings counted
// element by element, and every text within the 80 columns of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/formula_weight.h"
#include "elements/element_record.h"
#include "reference/anions.h"
#include "reference/cations.h"
#include "reference/electronegativity_rows.h"
#include "reference/ion_rows.h"
#include "reference/metal_attributes.h"
#include "reference/metric_units.h"
#include "reference/periodic_table_forms.h"
#include "reference/physical_constants.h"
#include "reference/reference_screens.h"

namespace {

// ----- physical constants

// A value as the page shows it: the mantissa on its line, and the power of
// ten raised on the line above, just after the "10".
struct ShownValue {
  int line;
  std::string mantissa;
  double value;
  std::string uncertainty;  // the ppm column
};

constexpr std::size_t ValueColumn = 30, UncertaintyColumn = 68;

std::string wordAt(std::string_view line, std::size_t column) {
  if (column >= line.size()) return "";
  const std::size_t end = line.find(' ', column);
  return std::string(line.substr(column, end == std::string_view::npos ? std::string_view::npos : end - column));
}

std::vector<ShownValue> shownValues() {
  std::vector<ShownValue> values;
  for (std::size_t i = 0; i < std::size(PhysicalConstants); ++i) {
    const std::string_view line = PhysicalConstants[i];
    const std::string mantissa = wordAt(line, ValueColumn);
    if (mantissa.empty()) continue;
    double value = std::strtod(mantissa.c_str(), nullptr);
    const std::size_t times = ValueColumn + mantissa.size();
    if (line.substr(times, 5) == " X 10") {
      const std::string exponent = i > 0 ? wordAt(PhysicalConstants[i - 1], times + 5) : "";
      EXPECT_FALSE(exponent.empty()) << "line " << i << " has no exponent over its 10";
      value *= std::pow(10.0, std::atoi(exponent.c_str()));
    }
    values.push_back({static_cast<int>(i), mantissa, value, wordAt(line, UncertaintyColumn)});
  }
  return values;
}

// Half a unit of the last digit the mantissa shows, relative to its value.
double halfLastDigit(const std::string& mantissa) {
  const std::size_t point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  return 0.5 * std::pow(10.0, -decimals) / std::fabs(std::strtod(mantissa.c_str(), nullptr));
}

TEST(PhysicalConstants, EveryValueIsCodata2018) {
  constexpr double R = 8.314462618;
  struct Codata {
    const char* quantity;
    double value;
    double uncertainty;  // standard uncertainty; 0 for exact
  };
  // The CODATA 2018 table, typed again; the values R has in L atm and cal
  // follow from the exact atmosphere and thermochemical calorie.
  // clang-format off
  const Codata codata[] = {
      {"speed of light in vacuum",     299792458.0,        0},
      {"Planck constant",              6.62607015e-34,     0},
      {"elementary charge",            1.602176634e-19,    0},
      {"Boltzmann constant",           1.380649e-23,       0},
      {"Avogadro constant",            6.02214076e23,      0},
      {"molar gas constant",           R,                  0},
      {"  in L atm/(mol K)",           R / 101.325,        0},
      {"  in cal/(mol K)",             R / 4.184,          0},
      {"Faraday constant",             96485.33212,        0},
      {"atomic mass constant",         1.66053906660e-27,  0.00000000050e-27},
      {"electron mass",                9.1093837015e-31,   0.0000000028e-31},
      {"proton mass",                  1.67262192369e-27,  0.00000000051e-27},
      {"neutron mass",                 1.67492749804e-27,  0.00000000095e-27},
      {"electron charge to mass",     -1.75882001076e11,   0.00000000053e11},
      {"fine-structure constant",      7.2973525693e-3,    0.0000000011e-3},
      {"Rydberg constant",             10973731.568160,    0.000021},
      {"Bohr radius",                  5.29177210903e-11,  0.00000000080e-11},
      {"Hartree energy",               4.3597447222071e-18, 0.0000000000085e-18},
      {"electron volt",                1.602176634e-19,    0},
      {"Compton wavelength",           2.42631023867e-12,  0.00000000073e-12},
      {"Bohr magneton",                9.2740100783e-24,   0.0000000028e-24},
      {"nuclear magneton",             5.0507837461e-27,   0.0000000015e-27},
      {"electron magnetic moment",    -9.2847647043e-24,   0.0000000028e-24},
      {"proton magnetic moment",       1.41060679736e-26,  0.00000000060e-26},
      {"Newtonian constant of grav.",  6.67430e-11,        0.00015e-11},
      {"molar volume of ideal gas",    22.41396954e-3,     0},
      {"vacuum electric permittivity", 8.8541878128e-12,   0.0000000013e-12},
      {"vacuum magnetic permeability", 1.25663706212e-6,   0.00000000019e-6},
      {"Stefan-Boltzmann constant",    5.670374419e-8,     0},
      {"first radiation constant",     3.741771852e-16,    0},
      {"second radiation constant",    1.438776877e-2,     0},
  };
  // clang-format on
  const std::vector<ShownValue> shown = shownValues();
  ASSERT_EQ(shown.size(), std::size(codata));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Codata& c = codata[i];
    const ShownValue& s = shown[i];
    SCOPED_TRACE(std::string(c.quantity) + " on line " + std::to_string(s.line));
    // The digits shown are the value's, rounded in the last one at most.
    EXPECT_LE(std::fabs(s.value - c.value) / std::fabs(c.value), halfLastDigit(s.mantissa) * 1.000001) << s.mantissa;
    if (c.uncertainty == 0) {
      EXPECT_EQ(s.uncertainty, "exact");
    } else {
      // CODATA's relative uncertainties, to two figures, in ppm; within the
      // rounding of the two-figure standard uncertainty typed above.
      const double ppm = 1e6 * c.uncertainty / std::fabs(c.value);
      EXPECT_NEAR(std::strtod(s.uncertainty.c_str(), nullptr), ppm, 0.05 * ppm) << s.uncertainty;
    }
  }
}

// 29 blocks, each ended by a line " "; every page's last line (the row the
// reference prompt covers) is one of those, so the prompt hides nothing.
TEST(PhysicalConstants, BlocksEndOnEveryPageBreak) {
  int blocks = 0;
  for (const char* line : PhysicalConstants) blocks += std::string_view(line) == " ";
  EXPECT_EQ(blocks, 29);
  const Pager pager = physicalConstantsPager();
  for (int last = slotsPerPage(pager.slots) - 1; last < pager.entryCount; last += slotsPerPage(pager.slots))
    EXPECT_STREQ(PhysicalConstants[last], " ") << "line " << last;
}

// ----- ions

TEST(Ions, FormulasAreElementsAndChargesAreNotZero) {
  struct List {
    const char* kind;
    std::span<const IonRecord> ions;
  };
  for (const List& list : {List{"cation", Cations}, List{"anion", Anions}}) {
    std::set<std::string> names;
    for (const IonRecord& ion : list.ions) {
      SCOPED_TRACE(std::string(list.kind) + " " + ion.name);
      EXPECT_TRUE(names.insert(ion.name).second) << "named twice";
      EXPECT_GT(ion.charge, 0);
      EXPECT_LE(std::strlen(ion.formula), 9u);  // room before the charge column
      FormulaResult weighed;
      weighFormula(ion.formula, weighed);
      EXPECT_FALSE(weighed.formula.tooLarge);
      ASSERT_GT(weighed.formula.termCount, 0);
      for (int t = 0; t < weighed.formula.termCount; ++t)
        EXPECT_NE(findElementBySymbol(weighed.formula.terms[t].symbol), nullptr) << weighed.formula.terms[t].symbol;
      EXPECT_GT(weighed.mass.total, 0);
    }
  }
  // A few whose counts the reader must get right.
  struct Weight {
    const char* formula;
    double amu;
  };
  for (const Weight& w : {Weight{"CH3CO2", 59.04}, Weight{"Cr2O7", 215.99}, Weight{"Hg2", 401.18}}) {
    FormulaResult weighed;
    weighFormula(w.formula, weighed);
    EXPECT_NEAR(static_cast<double>(weighed.mass.total) / MassScale, w.amu, 0.02) << w.formula;
  }
}

TEST(Ions, RowsPairTheListsUntilEachEnds) {
  PlacedText texts[IonRowTexts];
  ASSERT_EQ(composeIonRow(0, 5, texts), 6);
  EXPECT_STREQ(texts[0].text, "aluminum");
  EXPECT_EQ(texts[1].column, 26);
  EXPECT_STREQ(texts[2].text, "3+");
  EXPECT_EQ(texts[2].column, 36);
  EXPECT_STREQ(texts[3].text, "acetate");
  EXPECT_EQ(texts[3].column, 41);
  EXPECT_STREQ(texts[4].text, "CH3CO2");
  EXPECT_EQ(texts[4].column, 66);
  EXPECT_STREQ(texts[5].text, "1-");
  EXPECT_EQ(texts[5].column, 76);
  const int last = static_cast<int>(std::size(Cations)) - 1;
  ASSERT_EQ(composeIonRow(last, 20, texts), 3);  // no anion is left for the last cation
  EXPECT_STREQ(texts[0].text, Cations[last].name);
  EXPECT_EQ(texts[0].row, 20);
  EXPECT_EQ(ionsPager().entryCount, last + 1);  // a row for each cation, the longer list
}

// ----- electronegativities

TEST(Electronegativities, RowsAreElementsOneTo108InOrder) {
  const Pager pager = electronegativityPager();
  ASSERT_EQ(pager.entryCount, 108);
  for (int entry = 0; entry < pager.entryCount; ++entry) {
    const ElementRecord& e = ElementTable[entry + 1];
    SCOPED_TRACE(e.name);
    PlacedText texts[ElectronegativityRowTexts];
    composeElectronegativityRow(entry, 7, texts);
    // The label is the element's symbol, with an oxidation state after it;
    // the elements from 103 on have no figures and a blank row.
    const std::string_view label = texts[0].text;
    if (entry + 1 >= 103) {
      EXPECT_EQ(label, "");
    } else {
      ASSERT_TRUE(label.starts_with(e.symbol)) << label;
      const std::string_view after = label.substr(std::strlen(e.symbol));
      EXPECT_TRUE(after.empty() || after.starts_with("(")) << label;
    }
    EXPECT_STREQ(texts[1].text, e.electronegativityPauling);
    EXPECT_STREQ(texts[2].text, e.electronegativitySanderson);
    EXPECT_STREQ(texts[3].text, e.electronegativityAllredRochow);
    const int columns[] = {2, 22, 42, 64};
    for (int i = 0; i < ElectronegativityRowTexts; ++i) {
      EXPECT_EQ(texts[i].row, 7);
      EXPECT_EQ(texts[i].column, columns[i]);
    }
  }
}

// ----- metals

TEST(Metals, NamesAreElementsAndGravityIsTheirDensity) {
  for (const char* line : MetalAttributes) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    const ElementRecord* element = nullptr;
    for (int z = 1; z <= ElementCount; ++z)
      if (name == ElementTable[z].name) element = &ElementTable[z];
    ASSERT_NE(element, nullptr) << name;
    const double gravity = std::strtod(std::string(std::string_view(line).substr(46, 6)).c_str(), nullptr);
    EXPECT_NEAR(gravity, std::strtod(element->density, nullptr), 0.006) << name;
  }
}

// The published temperature coefficients of resistance (per degree C near
// 20 C), typed again from the pages named on the references screen; 0 where
// a page gives none. Cobalt has none: rfcafe's two tables give 0.0033 and
// 0.0070.
struct PublishedCoefficients {
  const char* metal;
  double blog;      // electronics-electrical-engineering.blogspot.com
  double preproom;  // preproom.org's info library
  double rfcafe;    // rfcafe.com
  double toolbox;   // engineeringtoolbox.com
  double scribd;    // the table reproduced on id.scribd.com
};

// clang-format off
const PublishedCoefficients CoefficientPages[] = {
  {"Aluminum",   0.004308, 0.0039,  0.0039,  0.0038,  0.0039},
  {"Antimony",   0,        0,       0.0036,  0,       0},
  {"Bismuth",    0,        0,       0.004,   0,       0},
  {"Cadmium",    0,        0,       0.0038,  0,       0},
  {"Chromium",   0,        0,       0,       0,       0},
  {"Cobalt",     0,        0,       0,       0,       0},
  {"Copper",     0.004041, 0.0039,  0.00404, 0.00429, 0.0039},
  {"Gold",       0.003715, 0.0034,  0.0034,  0,       0.0034},
  {"Iridium",    0,        0,       0,       0,       0},
  {"Iron",       0.005671, 0.005,   0,       0.00641, 0.005},
  {"Lead",       0,        0.0039,  0,       0,       0.0039},
  {"Magnesium",  0,        0,       0,       0,       0},
  {"Molybdenum", 0.004579, 0,       0,       0,       0},
  {"Nickel",     0.005866, 0.006,   0,       0.00641, 0.006},
  {"Palladium",  0,        0,       0,       0,       0},
  {"Platinum",   0.003729, 0.00392, 0,       0,       0.00392},
  {"Silver",     0.003819, 0.0038,  0,       0,       0.0038},
  {"Tantalum",   0,        0,       0,       0,       0},
  {"Tin",        0,        0.0045,  0,       0,       0.0045},
  {"Tungsten",   0.004403, 0.0045,  0,       0,       0.0045},
  {"Zinc",       0.003847, 0.0037,  0,       0,       0.0037},
};
// clang-format on

// Two figures agree when each is within 5 % of the other.
bool coefficientsAgree(double a, double b) { return std::fabs(a - b) <= 0.05 * std::min(a, b); }

// The figure the metals table must show for these independent figures: the
// median of the largest set of them that agree pair by pair, to two
// significant figures, where that set holds two or more; "" otherwise.
std::string agreedCoefficient(const std::vector<double>& figures) {
  const unsigned n = static_cast<unsigned>(figures.size());
  std::vector<double> best;
  bool tied = false;
  for (unsigned set = 1; set < (1u << n); ++set) {
    std::vector<double> members;
    bool agree = true;
    for (unsigned i = 0; i < n; ++i) {
      if (!(set & (1u << i))) continue;
      for (double other : members) agree = agree && coefficientsAgree(figures[i], other);
      members.push_back(figures[i]);
    }
    if (!agree || members.size() < best.size()) continue;
    tied = members.size() == best.size();
    if (!tied) best = members;
  }
  if (best.size() < 2) return "";
  EXPECT_FALSE(tied) << "two sets of agreeing figures: the rule does not decide";
  std::sort(best.begin(), best.end());
  const std::size_t m = best.size() / 2;
  const double median = best.size() % 2 ? best[m] : (best[m - 1] + best[m]) / 2;
  const int decimals = 1 - static_cast<int>(std::floor(std::log10(median)));
  char text[16];
  std::snprintf(text, sizeof text, "%.*f", decimals, median);
  return text;
}

// A field of a metals line, blanks around it dropped.
std::string metalField(std::string_view line, std::size_t column, std::size_t width) {
  const std::string_view text = line.substr(column, width);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The preproom and scribd tables print the same figure for every metal: one
// table copied, so one source, counted once.
TEST(Metals, TwoOfThePagesPrintOneTable) {
  for (const PublishedCoefficients& p : CoefficientPages) EXPECT_EQ(p.preproom, p.scribd) << p.metal;
}

TEST(Metals, ATemperatureCoefficientOnlyWhereTwoSourcesAgree) {
  ASSERT_EQ(std::size(CoefficientPages), std::size(MetalAttributes));
  int given = 0;
  for (std::size_t i = 0; i < std::size(MetalAttributes); ++i) {
    const PublishedCoefficients& p = CoefficientPages[i];
    const std::string_view line = MetalAttributes[i];
    SCOPED_TRACE(p.metal);
    ASSERT_TRUE(line.starts_with(std::string(p.metal) + " "));
    std::vector<double> figures;
    for (double figure : {p.blog, p.preproom, p.rfcafe, p.toolbox})
      if (figure > 0) figures.push_back(figure);
    const std::string expected = agreedCoefficient(figures);
    EXPECT_EQ(metalField(line, 29, 17), expected) << line;
    given += !expected.empty();
    // Tensile strength stays blank.
    EXPECT_EQ(metalField(line, 58, 14), "") << line;
  }
  EXPECT_EQ(given, 7);
  // The classic table's aluminum row reads 0.0039 too.
  EXPECT_EQ(metalField(MetalAttributes[0], 29, 17), "0.0039");
}

// ----- forms of the table

// The symbols of the current table, 1 to 118: the element table's to 103,
// then the names given since.
std::map<std::string, int> currentSymbols() {
  std::map<std::string, int> symbols;
  for (int z = 1; z <= 103; ++z) symbols[ElementTable[z].symbol] = z;
  const char* later[] = {"Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
  for (int i = 0; i < 15; ++i) symbols[later[i]] = 104 + i;
  return symbols;
}

// The atomic numbers of the element symbols among the words of `lines`, in
// reading order.
std::vector<int> elementsIn(std::span<const char* const> lines) {
  const std::map<std::string, int> symbols = currentSymbols();
  std::vector<int> found;
  for (const char* line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;)
      if (const auto it = symbols.find(word); it != symbols.end()) found.push_back(it->second);
  }
  return found;
}

TEST(TableForms, TheCurrentTableHoldsEveryElementOnce) {
  const std::vector<int> found = elementsIn(LongForm);
  EXPECT_EQ(std::multiset<int>(found.begin(), found.end()).size(), 118u);
  EXPECT_EQ(std::set<int>(found.begin(), found.end()).size(), 118u);
  EXPECT_STREQ(LongForm[0], "                   Long Form of the Current Periodic Table");
  EXPECT_NE(std::string_view(ReformattedViews[0]).find("Reformatted Veiws of The Current Periodic Table"),
            std::string_view::npos);
}

// Read row by row, the elements by m(s) come in the order of atomic number:
// the filling order the page claims. By m(l), each cell holds the element
// with m(s) = +1/2 and the one 2l + 1 later.
TEST(TableForms, QuantumNumberPagesFollowTheFillingOrder) {
  std::vector<int> bySpin = elementsIn(BySpinQuantumNumber);
  ASSERT_EQ(bySpin.size(), 118u);
  for (int i = 0; i < 118; ++i) EXPECT_EQ(bySpin[i], i + 1);

  int next = 1;
  for (const char* line : ByMagneticQuantumNumber) {
    const std::vector<int> row = elementsIn(std::span(&line, 1));
    if (row.empty()) continue;
    const int orbitals = static_cast<int>(row.size()) / 2;
    for (int m = 0; m < orbitals; ++m) {
      EXPECT_EQ(row[2 * m], next + m) << line;
      EXPECT_EQ(row[2 * m + 1], next + orbitals + m) << line;
    }
    next += 2 * orbitals;
  }
  EXPECT_EQ(next, 119);
}

// Newlands numbered 56 places; each number stands once. Mendeleev's weights
// rise through his table, read row by row.
TEST(TableForms, HistoricalTablesAreComplete) {
  std::multiset<int> numbers;
  for (int line = 6; line < 13; ++line) {
    std::istringstream in(OctavesOf1865[line]);
    for (std::string word; in >> word;)
      if (std::isdigit(static_cast<unsigned char>(word[0]))) numbers.insert(std::atoi(word.c_str()));
  }
  ASSERT_EQ(numbers.size(), 56u);
  for (int n = 1; n <= 56; ++n) EXPECT_EQ(numbers.count(n), 1u) << n;

  double last = 0;
  int weights = 0;
  for (const char* line : MendeleevTableOf1872) {
    for (const char* at = std::strchr(line, '='); at; at = std::strchr(at + 1, '=')) {
      std::string number(at + 1);
      number = number.substr(0, number.find_first_of(" )"));
      while (!number.empty() && (number.back() == ',' || number.back() == '.')) number.pop_back();
      if (const std::size_t comma = number.find(','); comma != std::string::npos) number[comma] = '.';
      const double weight = std::strtod(number.c_str(), nullptr);
      EXPECT_GE(weight, last) << line;
      last = weight;
      ++weights;
    }
  }
  EXPECT_EQ(weights, 70);
}

// ----- units and prefixes

// The prefixes of the SI brochure from atto to exa, each with its symbol
// and power of ten as the page writes them: "micro(u)" for the micro sign
// the terminal may not have, and femto as the page has always spelt it,
// "fempto".
TEST(MetricUnits, ThePrefixesFromAttoToExaWithTheirPowers) {
  const std::map<std::string, int> expected = {
      {"atto(a)", -18}, {"fempto(f)", -15}, {"pico(p)", -12}, {"nano(n)", -9}, {"micro(u)", -6}, {"milli(m)", -3},
      {"centi(c)", -2}, {"deci(d)", -1},    {"deka(da)", 1},  {"hecto(h)", 2}, {"kilo(k)", 3},   {"mega(M)", 6},
      {"giga(G)", 9},   {"tera(T)", 12},    {"peta(P)", 15},  {"exa(E)", 18},
  };
  // Each line of the prefixes' box holds two of them: a name, then "10 E"
  // and the power.
  std::map<std::string, int> shown;
  for (const char* line : MetricUnits) {
    std::string text = line;
    std::replace(text.begin(), text.end(), '|', ' ');
    std::istringstream in(text);
    std::string name, ten, e;
    int power = 0;
    while (in >> name >> ten >> e >> power)
      if (ten == "10" && e == "E") shown[name] = power;
  }
  EXPECT_EQ(shown, expected);
}

// ----- what every screen places

void expectWithinScreen(const char* what, int row, int column, std::string_view text) {
  EXPECT_GE(row, 0) << what << ": " << text;
  EXPECT_LT(row, 24) << what << ": " << text;
  EXPECT_LE(column + static_cast<int>(text.size()), 80) << what << " row " << row << ": " << text;
}

TEST(ReferenceScreens, EveryTextFitsTheScreen) {
  for (Pager (*member)() : {metalAttributesPager, physicalConstantsPager, electronegativityPager, ionsPager,
                            unitsAndPrefixesPager, tableFormsPager}) {
    const Pager pager = member();
    for (const PlacedText& t : pager.header) expectWithinScreen("header", t.row, t.column, t.text);
    if (pager.references)
      for (const PlacedText& t : pager.references->lines) expectWithinScreen("references", t.row, t.column, t.text);
    if (!pager.lines) continue;
    for (int entry = 0; entry < pager.entryCount; ++entry) {
      const SlotPlace place = slotPlace(pager.slots, entry % slotsPerPage(pager.slots));
      expectWithinScreen("line", place.row, place.column, pager.lines[entry]);
    }
  }
  for (const FormPage& page : PeriodicTableForms)
    for (std::size_t i = 0; i < page.lines.size(); ++i)
      expectWithinScreen("drawing", page.firstRow + static_cast<int>(i), page.column, page.lines[i]);
  PlacedText texts[IonRowTexts];
  for (int entry = 0; entry < ionsPager().entryCount; ++entry) {
    const int count = composeIonRow(entry, 5, texts);
    for (int i = 0; i < count; ++i) expectWithinScreen("ion", texts[i].row, texts[i].column, texts[i].text);
    for (int i = 1; i < count; ++i) {
      const int end = texts[i - 1].column + static_cast<int>(std::strlen(texts[i - 1].text));
      EXPECT_LT(end, texts[i].column) << texts[i - 1].text << " runs into " << texts[i].text;
    }
  }
}

}  // namespace
