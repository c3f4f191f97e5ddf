// The element data set: the sample records field by field, and the rules that
// every one of the 109 records keeps (texts, counts, marks, configurations).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "elements/element_record.h"

namespace {

const ElementRecord& element(int z) { return ElementTable[z]; }

std::vector<std::string> isotopeMasses(const ElementRecord& e) {
  return {e.isotopeMass, e.isotopeMass + e.isotopeCount};
}
std::vector<std::string> isotopeAbundances(const ElementRecord& e) {
  return {e.isotopeAbundance, e.isotopeAbundance + e.isotopeCount};
}
std::vector<int> oxidationStates(const ElementRecord& e) {
  return {e.oxidationStates, e.oxidationStates + e.oxidationStateCount};
}
struct IonicRow {
  int charge;
  int coordination;
  std::string radius;
  bool operator==(const IonicRow&) const = default;
};
void PrintTo(const IonicRow& r, std::ostream* os) {
  *os << "{" << r.charge << ", " << r.coordination << ", \"" << r.radius << "\"}";
}
std::vector<IonicRow> ionicRows(const ElementRecord& e) {
  std::vector<IonicRow> rows;
  for (int i = 0; i < e.ionicRadiusCount; ++i)
    rows.push_back({e.ionicCharge[i], e.coordinationNumber[i], e.ionicRadius[i]});
  return rows;
}

// The five sample records, field by field.
struct SampleRecord {
  int z;
  const char* name;
  const char* symbol;
  const char* weightText;
  const char* naturalState;
  std::vector<std::string> masses;
  std::vector<std::string> abundances;
  std::vector<int> oxidation;
  const char* density;
  const char* specificHeat;
  const char* boilingPoint;
  const char* meltingPoint;
  const char* ionizationEnergy;
  const char* covalentRadius;
  std::vector<IonicRow> ionic;
  double naturalAbundance;
  const char* configuration;
  const char* label;
  const char* pauling;
  const char* sanderson;
  const char* allredRochow;
  const char* crystalStructure;
};

// clang-format off
const SampleRecord Samples[] = {
    {1, "Hydrogen", "H", "1.0079", "Gas", {"1.007825", "2.0140"}, {"99.985", "0.015"}, {1, -1},
     "0.08988", "3.41 (H2)", "-252.87", "-259.14", "13.595", "0.78",
     {{1, 1, "-0.24"}, {1, 2, "-0.04"}}, 0.88, "1s1", "H", "2.20", "2.31", "2.20", "hexagonal"},
    {6, "Carbon", "C", "12.011", "Solid", {"12.000", "13.00355"}, {"98.89", "1.11"}, {4, 2, -4},
     "3.51", "0.124 (dia)", "4827", "3550", "11.256", "0.86",
     {{4, 3, "0.06"}, {4, 4, "0.29"}, {4, 6, "0.30"}}, 0.09, "1s2 2s2 2p2", "C", "2.55", "2.47",
     "2.50", "hexagonal"},
    {26, "Iron", "Fe", "55.847", "Solid", {"53.9396", "55.9349", "56.9354", "57.9333"},
     {"5.82", "91.66", "2.19", "0.33"}, {6, 3, 2, 0, -2}, "7.86", "0.106", "2750", "1553.", "7.87",
     "1.27",
     {{2, 4, "0.77"}, {2, 4, "0.78"}, {2, 6, "0.75"}, {2, 6, "0.92"}, {2, 8, "1.06"},
      {3, 4, "0.63"}, {3, 5, "0.72"}, {3, 6, "0.69"}, {3, 6, "0.785"}, {3, 8, "0.92"},
      {4, 6, "0.725"}, {6, 4, "0.39"}},
     4.7, "1s2 2s2 2p6 3s2 3p6 3d6 4s2", "Fe(II)", "1.83", "1.47", "1.64",
     "cubic, body centered"},
    // Uranium's +3 radius is Shannon's 1.165 angstrom (not 116.5).
    {92, "Uranium", "U", "238.029", "Solid", {"234", "235", "238"},
     {"0.005000", "0.720000", "99.275000"}, {6, 5, 4, 3}, "18.97", "0.0276", "3818", "1132.3",
     "6.08", "1.55",
     {{3, 6, "1.165"}, {4, 6, "1.03"}, {4, 7, "1.09"}, {4, 8, "1.14"}, {4, 9, "1.19"},
      {4, 12, "1.31"}, {5, 6, "0.90"}, {5, 7, "0.98"}, {6, 2, "0.59"}, {6, 4, "0.66"},
      {6, 6, "0.87"}, {6, 7, "0.95"}, {6, 8, "1.00"}},
     0.0003,
     "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f3 6d1 7s2", "U", "1.70",
     "    ", "1.22", "orthorombic"},
    {109, "Meitnerium", "Mt", "277", "Solid", {}, {}, {4, 5, 6}, "N/A ", "N.A.", "N.A.", "N.A.",
     "N.A.", "N.A.", {{0, 0, "N.A."}}, 0.0,
     "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 6d7 7s2", "", "", "",
     "", "Not Available"},
};
// clang-format on

// The element's name stands for the whole record in test names: ctest takes
// the printed parameter into the name, and the default printer shows bytes
// that hold pointers, different at every build.
void PrintTo(const SampleRecord& s, std::ostream* os) { *os << s.name; }

class SampleRecordTest : public testing::TestWithParam<SampleRecord> {};

TEST_P(SampleRecordTest, EveryFieldAsListed) {
  const SampleRecord& s = GetParam();
  const ElementRecord& e = element(s.z);
  EXPECT_EQ(e.atomicNumber, s.z);
  EXPECT_STREQ(e.name, s.name);
  EXPECT_STREQ(e.symbol, s.symbol);
  EXPECT_STREQ(e.weightText, s.weightText);
  EXPECT_EQ(e.weight, std::strtod(s.weightText, nullptr));
  EXPECT_STREQ(naturalStateName(e.naturalState), s.naturalState);
  EXPECT_EQ(isotopeMasses(e), s.masses);
  EXPECT_EQ(isotopeAbundances(e), s.abundances);
  EXPECT_EQ(oxidationStates(e), s.oxidation);
  EXPECT_STREQ(e.density, s.density);
  EXPECT_STREQ(e.specificHeat, s.specificHeat);
  EXPECT_STREQ(e.boilingPoint, s.boilingPoint);
  EXPECT_STREQ(e.meltingPoint, s.meltingPoint);
  EXPECT_STREQ(e.ionizationEnergy, s.ionizationEnergy);
  EXPECT_STREQ(e.covalentRadius, s.covalentRadius);
  EXPECT_EQ(ionicRows(e), s.ionic);
  EXPECT_EQ(e.naturalAbundance, s.naturalAbundance);
  EXPECT_STREQ(e.electronConfiguration, s.configuration);
  EXPECT_STREQ(e.electronegativityLabel, s.label);
  EXPECT_STREQ(e.electronegativityPauling, s.pauling);
  EXPECT_STREQ(e.electronegativitySanderson, s.sanderson);
  EXPECT_STREQ(e.electronegativityAllredRochow, s.allredRochow);
  EXPECT_STREQ(e.crystalStructure, s.crystalStructure);
}

INSTANTIATE_TEST_SUITE_P(ElementData, SampleRecordTest, testing::ValuesIn(Samples));

// --- rules over all records -------------------------------------------------

TEST(ElementData, PromethiumBoilingPointKeepsItsNoteAndLeavesMeltingPointAlone) {
  const ElementRecord& pm = element(61);
  EXPECT_STREQ(pm.boilingPoint, "2700 (est.)");
  EXPECT_STREQ(pm.meltingPoint, "1042");
}

TEST(ElementData, RecordZeroIsBlank) {
  const ElementRecord& e = element(0);
  EXPECT_EQ(e.atomicNumber, 0);
  EXPECT_EQ(e.isotopeCount + e.oxidationStateCount + e.ionicRadiusCount, 0);
  EXPECT_STREQ(e.electronConfiguration, "");
  EXPECT_STREQ(e.crystalStructure, "");
}

TEST(ElementData, WeightIsTheValueOfItsText) {
  for (int z = 1; z <= ElementCount; ++z)
    EXPECT_EQ(element(z).weight, std::strtod(element(z).weightText, nullptr)) << z;
}

TEST(ElementData, CountedGroupsStayWithinTheirSlots) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    EXPECT_TRUE(e.isotopeCount >= 0 && e.isotopeCount <= 10) << z;
    EXPECT_TRUE(e.oxidationStateCount >= 0 && e.oxidationStateCount <= 7) << z;
    EXPECT_TRUE(e.ionicRadiusCount >= 1 && e.ionicRadiusCount <= GroupSlots) << z;
    for (int state : oxidationStates(e)) {
      EXPECT_TRUE(state >= -4 && state <= 8) << z;
    }
  }
}

TEST(ElementData, StatedCounts) {
  EXPECT_EQ(element(50).isotopeCount, 10);      // tin
  EXPECT_EQ(element(25).ionicRadiusCount, 15);  // manganese
  for (int z : {2, 10, 18}) {
    EXPECT_EQ(element(z).oxidationStateCount, 0) << z;
  }
  int single = 0;
  for (int z = 1; z <= ElementCount; ++z) single += element(z).isotopeCount == 1;
  EXPECT_EQ(single, 20);
}

TEST(ElementData, IsotopeAbundancesAddUpToAHundred) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    if (e.isotopeCount == 0) continue;
    double sum = 0;
    for (const auto& a : isotopeAbundances(e)) sum += std::strtod(a.c_str(), nullptr);
    EXPECT_NEAR(sum, 100.0, 0.2) << e.name;
  }
}

TEST(ElementData, IsotopeMassesAreNumbersExceptTheListedGaps) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    for (int i = 0; i < e.isotopeCount; ++i) {
      const std::string mass = e.isotopeMass[i];
      const bool gap = (z == 36 && i < 3 && mass == "Unknown") || (z == 50 && i == 2 && mass == "unknown") ||
                       ((z == 63 || z == 77 || z == 81) && i == 1 && mass.empty());
      if (gap) continue;
      char* end = nullptr;
      const double value = std::strtod(mass.c_str(), &end);
      EXPECT_TRUE(*end == '\0' && !mass.empty()) << e.name << " " << mass;
      // every natural isotope lies within a dozen units of the element's weight
      EXPECT_NEAR(value, e.weight, 12.0) << e.name << " " << mass;
    }
  }
  EXPECT_STREQ(element(36).isotopeMass[2], "Unknown");
  EXPECT_STREQ(element(50).isotopeMass[2], "unknown");
  for (int z : {63, 77, 81}) {
    EXPECT_STREQ(element(z).isotopeMass[1], "") << z;
  }
}

std::set<int> elementsWhere(bool (*test)(const ElementRecord&)) {
  std::set<int> found;
  for (int z = 1; z <= ElementCount; ++z)
    if (test(element(z))) found.insert(z);
  return found;
}
std::set<int> range(int from, int to, std::set<int> more = {}) {
  for (int z = from; z <= to; ++z) more.insert(z);
  return more;
}
bool is(const char* field, const char* text) { return std::strcmp(field, text) == 0; }

// Where no figure is given, the marks stand exactly at these elements.
TEST(ElementData, MarksForMissingDataStandWhereNoFigureIsGiven) {
  std::set<int> noIsotopes = range(84, 109, {43, 61});
  noIsotopes.erase(92);
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return e.isotopeCount == 0; }), noIsotopes);
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.density, "N/A "); }), range(99, 109, {85, 87}));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.density, "N/A"); }), std::set<int>{61});
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.specificHeat, "....."); }),
            range(95, 103, {24, 85, 87, 89, 93}));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.specificHeat, "...."); }), std::set<int>{94});
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.specificHeat, "N.A."); }), range(104, 109));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.boilingPoint, "N.A."); }), range(96, 109, {91}));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.meltingPoint, "N.A."); }), range(99, 109));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.ionizationEnergy, "N.A."); }),
            range(95, 109, {91, 93}));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.covalentRadius, "....."); }),
            range(96, 100, {54, 61, 85, 86, 87, 88, 102, 103}));
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.covalentRadius, "N.A."); }), range(104, 109, {101}));
  // No figure for Tc, Pm, At, Fr and the elements past uranium, whose crust
  // holds none that is measured.
  std::set<int> noAbundance = range(93, 109, {43, 61, 85, 87});
  EXPECT_EQ(noAbundance.size(), 21u);
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return e.naturalAbundance == 0.0; }), noAbundance);
  EXPECT_EQ(elementsWhere([](const ElementRecord& e) { return is(e.crystalStructure, "Not Available"); }),
            range(93, 109, {9, 43, 85, 88, 89, 91}));
}

TEST(ElementData, SynthesisedElementsHaveASingleMarkedIonicRow) {
  // Shannon lists no ion of these; the noble gases he lists none of either.
  const std::set<int> dotted = {2, 10, 18, 36, 86, 99, 100, 101, 103};
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    const char* mark = z >= 104 ? "N.A." : dotted.count(z) ? "....." : nullptr;
    if (!mark) {
      for (int i = 0; i < e.ionicRadiusCount; ++i) EXPECT_GT(e.coordinationNumber[i], 0) << e.name;
      continue;
    }
    EXPECT_EQ(ionicRows(e), (std::vector<IonicRow>{{0, 0, mark}})) << e.name;
  }
}

// Both columns of Shannon's table (Acta Cryst. A32, 751, 1976), typed
// again from it: sodium's seven rows and the oxide ion's five. The crystal
// radius is the larger for a cation, the effective ionic radius for an anion.
TEST(ElementData, IonicRadiiGiveShannonsCrystalAndEffectiveRadii) {
  struct Row {
    int charge, coordination;
    std::string crystal, effective;
    bool operator==(const Row&) const = default;
  };
  const auto rowsOf = [](const ElementRecord& e) {
    std::vector<Row> rows;
    for (int i = 0; i < e.ionicRadiusCount; ++i)
      rows.push_back({e.ionicCharge[i], e.coordinationNumber[i], e.ionicRadius[i], e.effectiveIonicRadius[i]});
    return rows;
  };
  const std::vector<Row> sodium = {{1, 4, "1.13", "0.99"}, {1, 5, "1.14", "1.00"}, {1, 6, "1.16", "1.02"},
                                   {1, 7, "1.26", "1.12"}, {1, 8, "1.32", "1.18"}, {1, 9, "1.38", "1.24"},
                                   {1, 12, "1.53", "1.39"}};
  const std::vector<Row> oxygen = {{-2, 2, "1.21", "1.35"},
                                   {-2, 3, "1.22", "1.36"},
                                   {-2, 4, "1.24", "1.38"},
                                   {-2, 6, "1.26", "1.40"},
                                   {-2, 8, "1.28", "1.42"}};
  EXPECT_TRUE(rowsOf(element(11)) == sodium);
  EXPECT_TRUE(rowsOf(element(8)) == oxygen);
  // Shannon set the two 0.14 apart; his one row that differs is N(+5) in
  // three-fold coordination, 0.044 against -0.104, as printed.
  int rows = 0;
  for (int z = 1; z <= ModernElementCount; ++z) {
    const ElementRecord& e = element(z);
    for (int i = 0; i < e.ionicRadiusCount; ++i) {
      const std::string crystal = e.ionicRadius[i];
      if (crystal == "....." || crystal == "N.A.") {
        EXPECT_EQ(std::string(e.effectiveIonicRadius[i]), crystal) << e.name;
        continue;
      }
      ++rows;
      const double difference =
          std::strtod(e.ionicRadius[i], nullptr) - std::strtod(e.effectiveIonicRadius[i], nullptr);
      const double expected = z == 7 && e.ionicCharge[i] == 5 && e.coordinationNumber[i] == 3 ? 0.148
                              : e.ionicCharge[i] > 0                                          ? 0.14
                                                                                              : -0.14;
      EXPECT_NEAR(difference, expected, 1e-9) << e.name << " " << e.ionicCharge[i] << " " << e.coordinationNumber[i];
    }
  }
  EXPECT_GT(rows, 450);
}

TEST(ElementData, NaturalStates) {
  const std::set<int> gases = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86};
  const std::set<int> liquids = {35, 80};
  for (int z = 1; z <= ElementCount; ++z) {
    const char* expected = gases.count(z) ? "Gas" : liquids.count(z) ? "Liq" : "Solid";
    EXPECT_STREQ(naturalStateName(element(z).naturalState), expected) << z;
  }
}

TEST(ElementData, CrustalAbundancesAddUpToAboutAHundred) {
  double sum = 0;
  for (int z = 1; z <= ElementCount; ++z) sum += element(z).naturalAbundance;
  EXPECT_NEAR(sum, 100.0, 0.5);
  EXPECT_EQ(element(8).naturalAbundance, 49.4);
  EXPECT_EQ(element(14).naturalAbundance, 25.8);
  // The trace figures below a millionth of a percent stand as the source
  // gives them, not raised to what six decimals can show.
  EXPECT_EQ(element(44).naturalAbundance, 1e-7);     // Ru
  EXPECT_EQ(element(52).naturalAbundance, 1e-7);     // Te
  EXPECT_EQ(element(76).naturalAbundance, 1.5e-7);   // Os
  EXPECT_EQ(element(83).naturalAbundance, 8.5e-7);   // Bi
  EXPECT_EQ(element(91).naturalAbundance, 1.4e-10);  // Pa
}

// The thirteen elements the classic table left at 0: the crustal abundances
// of the CRC Handbook in mg/kg, as the reference lists them, made per cent
// here (1 mg/kg is 10^-4 %).
TEST(ElementData, RareCrustalElementsHaveTheHandbooksFigure) {
  struct Figure {
    int z;
    double milligramsPerKilogram;
  };
  const Figure figures[] = {{2, 0.008},  {10, 0.005}, {36, 0.0001}, {54, 3e-05}, {45, 0.001}, {75, 0.0007}, {77, 0.001},
                            {78, 0.005}, {79, 0.004}, {84, 2e-10},  {86, 4e-13}, {88, 9e-07}, {89, 5.5e-10}};
  for (const Figure& f : figures) {
    const double percent = f.milligramsPerKilogram / 10000;
    EXPECT_NEAR(element(f.z).naturalAbundance, percent, percent * 1e-9) << element(f.z).name;
  }
  // Gold, the figure a reader is likeliest to look up: 4 parts per billion.
  EXPECT_NEAR(element(79).naturalAbundance, 4e-7, 1e-15);
}

// Parses "1s2 2s2 2p6" into (subshell, count) pairs; empty on a malformed text.
std::vector<std::pair<std::string, int>> subshells(const char* text) {
  std::vector<std::pair<std::string, int>> out;
  const std::string s = text;
  std::size_t at = 0;
  while (at < s.size()) {
    std::size_t end = s.find(' ', at);
    if (end == std::string::npos) end = s.size();
    const std::string part = s.substr(at, end - at);
    if (part.size() < 3 || !std::isdigit(static_cast<unsigned char>(part[0])) || !std::strchr("spdf", part[1]))
      return {};
    out.emplace_back(part.substr(0, 2), std::atoi(part.c_str() + 2));
    at = end + 1;
    if (end < s.size() && at >= s.size()) return {};  // trailing blank
  }
  return out;
}

// A configuration that is not measured is written over the radon core
// ("[Rn] 5f14 6d2 7s2") and ends in its standing ("(predicted)"): in the
// modern table from lawrencium on, in the classic one only past its last
// element, 109, which it writes out in full.
TEST(ElementData, ConfigurationsCountZElectronsInTheFixedSubshellOrder) {
  for (const bool modern : {false, true}) {
    const std::vector<std::string> order = {"1s", "2s", "2p", "3s", "3p", "3d", "4s", "4p", "4d", "5s",
                                            "5p", "4f", "5d", "6s", "6p", "5f", "6d", "7s", "7p"};
    const std::map<char, int> capacity = {{'s', 2}, {'p', 6}, {'d', 10}, {'f', 14}};
    const std::string core = "[Rn] ";
    for (int z = 1; z <= ModernElementCount; ++z) {
      std::string text = modern ? element(z).electronConfiguration2021 : element(z).electronConfiguration;
      SCOPED_TRACE(text);
      EXPECT_LE(text.size(), 76u);
      const bool overCore = text.starts_with(core);
      EXPECT_EQ(overCore, z >= (modern ? 103 : 110));
      if (overCore) {
        const std::string standing = z == 103 ? " (tentative)" : " (predicted)";
        ASSERT_TRUE(text.ends_with(standing));
        text = text.substr(core.size(), text.size() - core.size() - standing.size());
      }
      const auto parts = subshells(text.c_str());
      ASSERT_FALSE(parts.empty());
      int sum = overCore ? 86 : 0;
      std::size_t previous = 0;
      bool first = true;
      for (const auto& [name, count] : parts) {
        const auto at = std::find(order.begin(), order.end(), name);
        ASSERT_NE(at, order.end());
        const std::size_t index = at - order.begin();
        if (!first) {
          EXPECT_GT(index, previous);
        }
        first = false;
        previous = index;
        EXPECT_LE(count, capacity.at(name[1]));
        sum += count;
      }
      EXPECT_EQ(sum, z);
    }
  }
}

// Typed from the sources: lawrencium's 7p1 from its first ionisation energy
// (Sato et al., Nature 520, 209, 2015), pymatgen's "[Rn].5f14.7s2.7p1
// (tentative)"; 104 to 109 the predictions of the mendeleev database; Ds and
// Rg the relativistic predictions 6d8 7s2 and 6d9 7s2.
TEST(ElementData, ConfigurationsThatAreNotMeasuredSaySo) {
  const std::map<int, const char*> configurations = {
      {103, "[Rn] 5f14 7s2 7p1 (tentative)"}, {104, "[Rn] 5f14 6d2 7s2 (predicted)"},
      {105, "[Rn] 5f14 6d3 7s2 (predicted)"}, {106, "[Rn] 5f14 6d4 7s2 (predicted)"},
      {107, "[Rn] 5f14 6d5 7s2 (predicted)"}, {108, "[Rn] 5f14 6d6 7s2 (predicted)"},
      {109, "[Rn] 5f14 6d7 7s2 (predicted)"}, {110, "[Rn] 5f14 6d8 7s2 (predicted)"},
      {111, "[Rn] 5f14 6d9 7s2 (predicted)"}, {112, "[Rn] 5f14 6d10 7s2 (predicted)"}};
  for (const auto& [z, configuration] : configurations)
    EXPECT_STREQ(element(z).electronConfiguration2021, configuration);
  // Nobelium, the last before it, is measured and written out in full.
  EXPECT_EQ(std::strchr(element(102).electronConfiguration2021, '('), nullptr);
  // The classic table keeps its own full forms up to its last element.
  EXPECT_STREQ(element(103).electronConfiguration,
               "1s2 2s2 2p6 3s2 3p6 3d10 4s2 4p6 4d10 5s2 5p6 4f14 5d10 6s2 6p6 5f14 6d1 7s2");
  EXPECT_STREQ(element(110).electronConfiguration, "[Rn] 5f14 6d8 7s2 (predicted)");
}

TEST(ElementData, EmptySubshellsWrittenWithZeroWhereTheShellIsLeftEmpty) {
  const std::map<int, const char*> zeros = {{46, "5s0"}, {59, "5d0"}, {63, "5d0"}, {65, "5d0"}, {70, "5d0"},
                                            {90, "5f0"}, {94, "6d0"}, {95, "6d0"}, {97, "6d0"}, {102, "6d0"}};
  for (const auto& [z, zero] : zeros) EXPECT_NE(std::strstr(element(z).electronConfiguration, zero), nullptr) << z;
  EXPECT_STREQ(element(19).electronConfiguration, "1s2 2s2 2p6 3s2 3p6 4s1");
  const std::string californium = element(98).electronConfiguration;
  EXPECT_EQ(californium.substr(californium.size() - 12), "5f10 6d0 7s2");
  // Pd; Pr-Eu and Tb-Yb; Th; Pu, Am and Bk-No
  int zeroCounts = 0;
  for (int z = 1; z <= ElementCount; ++z)
    for (const auto& [name, count] : subshells(element(z).electronConfiguration)) zeroCounts += count == 0;
  EXPECT_EQ(zeroCounts, 1 + 5 + 6 + 1 + 2 + 6);
}

TEST(ElementData, ElectronegativityLabelsAndMarks) {
  const std::map<int, const char*> withState = {
      {22, "Ti(III)"}, {23, "V(II)"},  {24, "Cr(II)"}, {25, "Mn(II)"},  {26, "Fe(II)"}, {27, "Co(II)"},
      {28, "Ni(II)"},  {29, "Cu(I)"},  {30, "Zn(II)"}, {31, "Ga(III)"}, {32, "Ge(IV)"}, {33, "As(III)"},
      {40, "Zr(II)"},  {42, "Mo(IV)"}, {50, "Sn(IV)"}, {81, "Tl(I)"},   {82, "Pb(IV)"}};
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    if (z >= 103) {
      EXPECT_STREQ(e.electronegativityLabel, "") << z;
      EXPECT_STREQ(e.electronegativityPauling, "") << z;
      EXPECT_STREQ(e.electronegativitySanderson, "") << z;
      EXPECT_STREQ(e.electronegativityAllredRochow, "") << z;
      continue;
    }
    const auto state = withState.find(z);
    EXPECT_STREQ(e.electronegativityLabel, state != withState.end() ? state->second : e.symbol);
    if (z >= 84) {
      EXPECT_STREQ(e.electronegativitySanderson, "    ") << z;
    }
  }
  for (int z : {2, 61, 63, 65}) {
    EXPECT_STREQ(element(z).electronegativityPauling, "    ") << z;
  }
  EXPECT_STREQ(element(70).electronegativityPauling, "   ");
  EXPECT_STREQ(element(38).electronegativityPauling, "----");
  EXPECT_STREQ(element(38).electronegativitySanderson, "----");
  EXPECT_STREQ(element(38).electronegativityAllredRochow, "-----");
  // Nobelium's estimate is the same as its neighbours', with a point.
  for (int z = 95; z <= 102; ++z) {
    EXPECT_STREQ(element(z).electronegativityAllredRochow, "(1.2)") << z;
  }
}

// A figure is a decimal text with two decimals, a parenthesised estimate, or
// a mark of blanks or dashes; the decimal mark is a point throughout.
TEST(ElementData, ElectronegativityTextsAreFiguresOrMarks) {
  auto wellFormed = [](const std::string& t) {
    if (t.find_first_not_of(' ') == std::string::npos || t.find_first_not_of('-') == std::string::npos) return true;
    std::string body = t;
    if (body.front() == '(' && body.back() == ')') {  // an estimate, one decimal: "(1.2)"
      body = body.substr(1, body.size() - 2);
      return body.size() == 3 && std::isdigit(static_cast<unsigned char>(body[0])) && body[1] == '.' &&
             std::isdigit(static_cast<unsigned char>(body[2]));
    }
    if (body.ends_with("(d)")) body.resize(body.size() - 3);
    return body.size() == 4 && std::isdigit(static_cast<unsigned char>(body[0])) && body[1] == '.' &&
           std::isdigit(static_cast<unsigned char>(body[2])) && std::isdigit(static_cast<unsigned char>(body[3]));
  };
  for (int z = 1; z <= 102; ++z) {
    const ElementRecord& e = element(z);
    EXPECT_TRUE(wellFormed(e.electronegativityPauling)) << z << " " << e.electronegativityPauling;
    EXPECT_TRUE(wellFormed(e.electronegativitySanderson)) << z << " " << e.electronegativitySanderson;
    EXPECT_TRUE(wellFormed(e.electronegativityAllredRochow)) << z << " " << e.electronegativityAllredRochow;
  }
}

TEST(ElementData, CrystalStructureTallies) {
  std::map<std::string, std::set<int>> tally;
  for (int z = 1; z <= ElementCount; ++z) tally[element(z).crystalStructure].insert(z);
  EXPECT_EQ(tally["hexagonal"].size(), 32u);
  EXPECT_EQ(tally["cubic, face centered"].size(), 17u);
  EXPECT_EQ(tally["cubic, body centered"].size(), 15u);
  EXPECT_EQ(tally["rhombohedral"].size(), 5u);
  EXPECT_EQ(tally["cubic"].size(), 4u);
  EXPECT_EQ(tally["orthorhombic"].size(), 5u);
  EXPECT_EQ(tally["tetragonal"].size(), 3u);
  EXPECT_EQ(tally["Cubic, face centered"], (std::set<int>{10, 20}));
  EXPECT_EQ(tally["diamond"], (std::set<int>{14, 32}));
  EXPECT_EQ(tally["orthorombic"], (std::set<int>{92}));
  EXPECT_EQ(tally["Not Available"].size(), 23u);
  EXPECT_EQ(tally.size(), 11u) << "an unexpected structure text";
  EXPECT_STREQ(element(84).crystalStructure, "cubic");  // alpha-polonium, simple cubic
}

// Figures that are plain decimals where they are not marks: catches a
// misplaced decimal point or a unit slip in the generated tables.
TEST(ElementData, NumericTextsLieInPlausibleRanges) {
  auto value = [](const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text;
  };
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = element(z);
    SCOPED_TRACE(e.name);
    double v;
    if (value(e.density, v)) {
      EXPECT_TRUE(v > 0.05 && v < 23.0);
    }
    if (value(e.specificHeat, v)) {
      EXPECT_TRUE(v > 0.02 && v < 3.5);
    }
    if (value(e.boilingPoint, v)) {
      EXPECT_TRUE(v > -270 && v < 6000);
    }
    if (value(e.meltingPoint, v)) {
      EXPECT_TRUE(v > -273 && v < 3600);
    }
    // arsenic sublimes below its melting point (which needs pressure)
    if (value(e.boilingPoint, v) && value(e.meltingPoint, v) && z != 33) {
      EXPECT_GT(std::strtod(e.boilingPoint, nullptr), std::strtod(e.meltingPoint, nullptr));
    }
    if (value(e.ionizationEnergy, v)) {
      EXPECT_TRUE(v > 3.5 && v < 25.0);
    }
    if (value(e.covalentRadius, v)) {
      EXPECT_TRUE(v > 0.2 && v < 2.7);
    }
    for (int i = 0; i < e.ionicRadiusCount; ++i) {
      if (value(e.ionicRadius[i], v)) {
        EXPECT_TRUE(v > -0.3 && v < 2.3) << e.ionicRadius[i];
      }
      if (value(e.effectiveIonicRadius[i], v)) {
        EXPECT_TRUE(v > -0.4 && v < 2.3) << e.effectiveIonicRadius[i];
      }
    }
    EXPECT_TRUE(e.naturalAbundance >= 0 && e.naturalAbundance <= 49.4);
  }
}

}  // namespace
