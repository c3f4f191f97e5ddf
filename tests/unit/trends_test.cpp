// The trends' computing: each element's value of each property read from
// its record, the steps of the map computed again here from the records'
// texts, the states of matter at a temperature, the temperatures and years
// a person types, and the elements known by a year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "../support/table_edition.h"
#include "elements/element_record.h"
#include "trends/discovery.h"
#include "trends/discovery_years.h"
#include "trends/matter_states.h"
#include "trends/trend_properties.h"

namespace {

// Searches atomic numbers 1 to ModernElementCount for an exact symbol match, whichever edition is
// shown. An unknown symbol records a non-fatal failure and returns entry 0, so the calling test
// carries on.
const ElementRecord& recordOf(const char* symbol) {
  for (int z = 1; z <= ModernElementCount; ++z)
    if (std::string(ElementTable[static_cast<std::size_t>(z)].symbol) == symbol)
      return ElementTable[static_cast<std::size_t>(z)];
  ADD_FAILURE() << "no element " << symbol;
  return ElementTable[0];
}

// Lists the properties walked by the loops below. The static_assert stops the build when the
// number listed differs from TrendPropertyCount.
constexpr TrendProperty AllTrendProperties[] = {
    TrendProperty::Electronegativity, TrendProperty::IonizationEnergy, TrendProperty::CovalentRadius,
    TrendProperty::Density,           TrendProperty::MeltingPoint,     TrendProperty::BoilingPoint,
    TrendProperty::SpecificHeat,      TrendProperty::AtomicWeight,     TrendProperty::CrustalAbundance,
    TrendProperty::DiscoveryYear,
};
static_assert(std::size(AllTrendProperties) == TrendPropertyCount);

// The record's figure read here on its own: the leading number of the text,
// when the text starts with one; what follows it is a note.
std::optional<double> leadingNumber(const std::string& text) {
  // Leading blanks are skipped. The first character that is neither '-' nor '.' must be a digit,
  // at most two places past the start. So "-7.3" and "-.5" pass, while "(1.2)" and "....." (where
  // no such character exists) give nothing.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return std::nullopt;
  const std::size_t digit = text.find_first_not_of("-.", start);
  if (digit == std::string::npos || digit > start + 2 || !std::isdigit(static_cast<unsigned char>(text[digit])))
    return std::nullopt;
  // std::stod reads as much as forms a number and ignores the rest, so "614 (subl.)" gives 614.
  return std::stod(text.substr(start));
}

// The value each property means, from the record's fields, apart from the
// property table.
std::optional<double> valueReadHere(const ElementRecord& e, TrendProperty property) {
  switch (property) {
    case TrendProperty::Electronegativity: return leadingNumber(e.electronegativityPauling);
    case TrendProperty::IonizationEnergy: return leadingNumber(e.ionizationEnergy);
    case TrendProperty::CovalentRadius: return leadingNumber(e.covalentRadius);
    case TrendProperty::Density: {
      const auto d = leadingNumber(e.density);
      // Gas densities are recorded in g/l and divided by 1000. Hydrogen's 0.08988 becomes
      // 0.00008988, the figure the lookup cases expect.
      if (d && e.naturalState == NaturalState::Gas) return *d / 1000;  // g/l to g/cm3
      return d;
    }
    case TrendProperty::MeltingPoint: return leadingNumber(e.meltingPoint);
    case TrendProperty::BoilingPoint: return leadingNumber(e.boilingPoint);
    case TrendProperty::SpecificHeat: return leadingNumber(e.specificHeat);
    // The weight is read from the text the shown edition prints, not from a fixed field.
    case TrendProperty::AtomicWeight: return leadingNumber(shownWeightText(e));
    case TrendProperty::CrustalAbundance:
      // An abundance of zero or less counts as no value.
      return e.naturalAbundance > 0 ? std::optional<double>(e.naturalAbundance) : std::nullopt;
    // Comes from the table indexed by atomic number, and may be the Antiquity marker rather than a
    // year.
    case TrendProperty::DiscoveryYear: return DiscoveryYears[static_cast<std::size_t>(e.atomicNumber)];
  }
  // Reached only for a value outside the enumerators handled above.
  return std::nullopt;
}

// For both editions, every element on the table and every property: trendValue and the independent
// reading must agree on whether there is a value. The ASSERT ends the test at the first
// disagreement. Values are then compared with EXPECT_DOUBLE_EQ, which allows only a few units in
// the last place.
TEST(TrendValues, EveryElementAsItsRecordWritesIt) {
  for (const TableEdition edition : {TableEdition::Classic, TableEdition::Modern}) {
    ShownTableEdition shown(edition);
    for (const TrendProperty property : AllTrendProperties)
      for (int z = 1; z <= elementsOnTable(); ++z) {
        const ElementRecord& e = ElementTable[static_cast<std::size_t>(z)];
        const std::optional<double> value = trendValue(e, property);
        const std::optional<double> expected = valueReadHere(e, property);
        ASSERT_EQ(value.has_value(), expected.has_value()) << trendPropertyInfo(property).name << " of " << e.name;
        if (value) {
          EXPECT_DOUBLE_EQ(*value, *expected) << trendPropertyInfo(property).name << " of " << e.name;
        }
      }
  }
}

// Each value must match within 1e-12 and print exactly as given into a 32-byte buffer. Hydrogen's
// density prints in exponent form, "8.988e-05", and an Antiquity year prints as "antiquity".
TEST(TrendValues, AFewAsAChemistLooksThemUp) {
  struct Case {
    const char* symbol;
    TrendProperty property;
    std::optional<double> value;
    const char* printed;
  };
  const Case cases[] = {
      {"F", TrendProperty::Electronegativity, 3.98, "3.98"},
      {"He", TrendProperty::Electronegativity, std::nullopt, ""},
      {"He", TrendProperty::IonizationEnergy, 24.5874, "24.5874"},
      {"Fe", TrendProperty::Density, 7.86, "7.86"},
      {"H", TrendProperty::Density, 0.00008988, "8.988e-05"},  // 0.08988 g/l
      {"H", TrendProperty::MeltingPoint, -259.14, "-259.14"},
      {"As", TrendProperty::BoilingPoint, 614, "614"},  // "614 (subl.)"
      {"Lu", TrendProperty::BoilingPoint, 3402, "3402"},
      {"Tb", TrendProperty::BoilingPoint, 3230, "3230"},
      {"Ho", TrendProperty::Density, 8.79, "8.79"},
      {"H", TrendProperty::SpecificHeat, 3.41, "3.41"},       // "3.41 (H2)"
      {"Cr", TrendProperty::SpecificHeat, std::nullopt, ""},  // "....."
      {"O", TrendProperty::CrustalAbundance, 49.4, "49.4"},
      {"C", TrendProperty::AtomicWeight, 12.011, "12.011"},
      {"Fe", TrendProperty::DiscoveryYear, Antiquity, "antiquity"},
      {"Co", TrendProperty::DiscoveryYear, 1735, "1735"},
      {"Po", TrendProperty::DiscoveryYear, 1898, "1898"},
      {"Fm", TrendProperty::IonizationEnergy, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = trendValue(recordOf(c.symbol), c.property);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.symbol << " " << trendPropertyInfo(c.property).name;
    if (!value) continue;
    EXPECT_NEAR(*value, *c.value, 1e-12) << c.symbol;
    char out[32];
    formatTrendValue(c.property, *value, out, sizeof out);
    EXPECT_STREQ(out, c.printed) << c.symbol;
  }
}

// The cases show lookup ignoring surrounding blanks and case, taking '_' for a blank, and
// accepting a start that fits one name only. "d" starts two names and finds none, and "densityx"
// runs past a name and finds none.
TEST(TrendProperties, FoundByNameOrTheStartOfOne) {
  struct Case {
    const char* typed;
    std::optional<TrendProperty> found;
  };
  const Case cases[] = {
      {"electronegativity", TrendProperty::Electronegativity},
      {"Density", TrendProperty::Density},
      {" density ", TrendProperty::Density},
      {"melting point", TrendProperty::MeltingPoint},
      {"melting_point", TrendProperty::MeltingPoint},
      {"melt", TrendProperty::MeltingPoint},
      {"ion", TrendProperty::IonizationEnergy},
      {"abundance", TrendProperty::CrustalAbundance},
      {"discovery", TrendProperty::DiscoveryYear},
      {"d", std::nullopt},  // density and discovery
      {"", std::nullopt},
      {"colour", std::nullopt},
      {"densityx", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(findTrendProperty(c.typed), c.found) << '"' << c.typed << '"';
  // Every name finds its own property, and the steps go round all of them.
  TrendProperty p = TrendProperty::Electronegativity;
  // next must step through TrendPropertyCount distinct names and come back to the start, with
  // previous undoing each step; each name must also find its own property.
  for (int i = 0; i < TrendPropertyCount; ++i) {
    EXPECT_EQ(findTrendProperty(trendPropertyInfo(p).name), p);
    EXPECT_EQ(previousTrendProperty(nextTrendProperty(p)), p);
    p = nextTrendProperty(p);
  }
  EXPECT_EQ(p, TrendProperty::Electronegativity);
}

// The step of every element, computed again from its value: the range of
// the values on the table cut in equal parts (of the logarithm on a log
// scale), the years of antiquity below every part.
TEST(TrendSteps, EveryElementComputedAgainFromTheData) {
  // For each edition and property, the least and greatest scaled values (log10 on a log scale) are
  // taken over the elements with a value. Each element's part is then (scaled − least) / (greatest
  // − least) × TrendSteps, and its step is floor(part) + 1, clamped to 1..TrendSteps. A value 0.3
  // of the way up gives part 0.3 × TrendSteps. The greatest value gives part TrendSteps, which the
  // clamp puts on the top step.
  for (const TableEdition edition : {TableEdition::Classic, TableEdition::Modern}) {
    ShownTableEdition shown(edition);
    for (const TrendProperty property : AllTrendProperties) {
      const bool log = trendPropertyInfo(property).logScale;
      const auto scaled = [log](double v) { return log ? std::log10(v) : v; };
      double least = INFINITY;
      double greatest = -INFINITY;
      for (int z = 1; z <= elementsOnTable(); ++z) {
        const auto v = valueReadHere(ElementTable[static_cast<std::size_t>(z)], property);
        // Antiquity is a marker, not a year, so it takes no part in the range.
        if (!v || *v == Antiquity) continue;
        least = std::min(least, scaled(*v));
        greatest = std::max(greatest, scaled(*v));
      }
      const TrendScale scale = trendScale(property);
      // Index 0 counts the elements without a value; indices 1 to TrendSteps count the steps.
      int perStep[TrendSteps + 1] = {};
      for (int z = 1; z <= elementsOnTable(); ++z) {
        const ElementRecord& e = ElementTable[static_cast<std::size_t>(z)];
        const auto v = valueReadHere(e, property);
        const int step = elementTrendStep(scale, e);
        ++perStep[step];
        if (!v) {
          EXPECT_EQ(step, 0) << e.name;
          continue;
        }
        // Antiquity is given part 0, which puts it on step 1 below every dated value.
        const double part = (*v == Antiquity ? 0.0 : (scaled(*v) - least) / (greatest - least)) * TrendSteps;
        // A value that lies on an inner edge, up to rounding, may fall either side.
        if (std::fabs(part - std::round(part)) < 1e-9 && part > 0.5 && part < TrendSteps - 0.5) continue;
        const int expected = std::clamp(static_cast<int>(std::floor(part)) + 1, 1, TrendSteps);
        EXPECT_EQ(step, expected) << trendPropertyInfo(property).name << " of " << e.name << ": " << *v;
      }
      // The lowest and highest steps must each hold at least one element, as the least and
      // greatest values place them there.
      EXPECT_GT(perStep[1], 0) << trendPropertyInfo(property).name;
      EXPECT_GT(perStep[TrendSteps], 0) << trendPropertyInfo(property).name;
    }
  }
}

TEST(TrendSteps, FluorineAtTheTopOfElectronegativityAndAnAlkaliMetalAtTheFoot) {
  const TrendScale scale = trendScale(TrendProperty::Electronegativity);
  EXPECT_EQ(elementTrendStep(scale, recordOf("F")), TrendSteps);
  // edges holds TrendSteps + 1 values, and the top edge equals fluorine's own value.
  EXPECT_DOUBLE_EQ(scale.edges[TrendSteps], 3.98);
  EXPECT_EQ(elementTrendStep(scale, recordOf("Cs")), 1);
  EXPECT_EQ(elementTrendStep(scale, recordOf("Fr")), 1);
  EXPECT_EQ(elementTrendStep(scale, recordOf("He")), 0);
  // The edges rise, and a log scale's by equal ratios.
  for (const TrendProperty property : AllTrendProperties) {
    const TrendScale s = trendScale(property);
    // Edges must rise strictly for every property; equal neighbouring edges would leave a step
    // that no value can fall on.
    for (int i = 0; i < TrendSteps; ++i) EXPECT_LT(s.edges[i], s.edges[i + 1]) << trendPropertyInfo(property).name;
  }
  const TrendScale abundance = trendScale(TrendProperty::CrustalAbundance);
  // The ratio of edges 2 to 1 must match that of edges 6 to 5 within 1e-6, as equal steps of the
  // logarithm give.
  EXPECT_NEAR(abundance.edges[2] / abundance.edges[1], abundance.edges[6] / abundance.edges[5], 1e-6);
}

TEST(TrendSteps, EdgesPrintShort) {
  struct Case {
    double edge;
    const char* printed;
  };
  // The cases round to two significant figures, as 1.234 gives "1.2", 13.6 gives "14" and -259.14
  // gives "-259", while 1669 stays whole. Small values print in a short exponent form with no zero
  // padding, such as "2e-5", and 0.0099 rounds up to "1e-2".
  const Case cases[] = {{0.79, "0.79"},   {1.234, "1.2"},     {13.6, "14"},     {-259.14, "-259"}, {1669, "1669"},
                        {2.4e-5, "2e-5"}, {8.988e-5, "9e-5"}, {4e-17, "4e-17"}, {0.0099, "1e-2"},  {0.012, "0.012"},
                        {0, "0"}};
  for (const Case& c : cases) {
    char out[16];
    formatScaleEdge(c.edge, out, sizeof out);
    EXPECT_STREQ(out, c.printed);
  }
}

TEST(RecordFigures, ReadAsTheRecordsWriteThem) {
  struct Case {
    const char* text;
    bool read;
    double value;
  };
  // A figure is read when the text starts with a number, including "1553." and "5e-06", and when
  // only a note in parentheses follows it. Placeholders, blanks, a parenthesised number, "inf" and
  // "12 x" are refused. value starts at -1 and is checked only when the read succeeds.
  const Case cases[] = {
      {"13.595", true, 13.595},    {"1553.", true, 1553},       {"-7.3", true, -7.3}, {"614 (subl.)", true, 614},
      {"2700 (est.)", true, 2700}, {"N/A ", false, 0},          {"N.A.", false, 0},   {".....", false, 0},
      {"....", false, 0},          {"Not Available", false, 0}, {"    ", false, 0},   {"", false, 0},
      {"(1.2)", false, 0},         {"inf", false, 0},           {"12 x", false, 0},   {"5e-06", true, 5e-6},
  };
  for (const Case& c : cases) {
    double value = -1;
    EXPECT_EQ(readRecordFigure(c.text, value), c.read) << '"' << c.text << '"';
    if (c.read) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(MatterStates, AtMinusFortyTwentyFiveAndThirtyCelsius) {
  using enum MatterState;
  struct Case {
    const char* symbol;
    MatterState atMinus40, at25, at30;
  };
  const Case cases[] = {
      {"H", Gas, Gas, Gas},          {"Hg", Solid, Liquid, Liquid},
      {"Br", Solid, Liquid, Liquid}, {"Ga", Solid, Solid, Liquid},
      {"Cs", Solid, Solid, Liquid},  {"Fe", Solid, Solid, Solid},
      {"N", Gas, Gas, Gas},          {"Cl", Liquid, Gas, Gas},
      {"Xe", Gas, Gas, Gas},         {"Fm", NotKnown, NotKnown, NotKnown},
  };
  for (const Case& c : cases) {
    const ElementRecord& e = recordOf(c.symbol);
    // stateAt takes kelvin, so 233.15, 298.15 and 303.15 are -40, 25 and 30 °C. Gallium and
    // caesium change between the last two, and chlorine is already liquid at -40.
    EXPECT_EQ(stateAt(e, 233.15), c.atMinus40) << c.symbol << " at -40 C";
    EXPECT_EQ(stateAt(e, 298.15), c.at25) << c.symbol << " at 25 C";
    EXPECT_EQ(stateAt(e, 303.15), c.at30) << c.symbol << " at 30 C";
  }
}

TEST(MatterStates, AtTwentyFiveCelsiusTheLiquidsAndTheGasesAreTheFamiliarOnes) {
  std::string liquids, gases;
  // The loop runs up the atomic numbers, so each expected string fixes both the set and its order;
  // no edition is set here.
  for (int z = 1; z <= elementsOnTable(); ++z) {
    const ElementRecord& e = ElementTable[static_cast<std::size_t>(z)];
    const MatterState state = stateAt(e, 298.15);
    if (state == MatterState::Liquid) liquids += std::string(e.symbol) + " ";
    if (state == MatterState::Gas) gases += std::string(e.symbol) + " ";
  }
  EXPECT_EQ(liquids, "Br Hg ");
  EXPECT_EQ(gases, "H He N O F Ne Cl Ar Kr Xe Rn ");
}

TEST(MatterStates, ArsenicSublimesWithNoLiquidRange) {
  const ElementRecord& as = recordOf("As");
  EXPECT_TRUE(sublimes(as));
  EXPECT_FALSE(sublimes(recordOf("Hg")));
  // The sweep runs from -100 to 1495 °C in steps of 5 and must never see a liquid. At 600 °C
  // arsenic is still solid and at 620 °C it is gas.
  for (double celsius = -100; celsius < 1500; celsius += 5)
    EXPECT_NE(stateAt(as, celsius + 273.15), MatterState::Liquid) << celsius;
  EXPECT_EQ(stateAt(as, 600 + 273.15), MatterState::Solid);
  EXPECT_EQ(stateAt(as, 620 + 273.15), MatterState::Gas);
  EXPECT_STREQ(matterStateName(MatterState::Liquid), "liquid");
}

TEST(Temperatures, ReadAsTheUnitConverterReadsThem) {
  struct Case {
    const char* typed;
    std::optional<double> kelvin;
  };
  // A bare number is taken as kelvin ("300" gives 300). 77F gives (77 − 32) / 1.8 + 273.15 =
  // 298.15. Anything below 0 K, an unknown or lone unit, empty text, nan and an overflowing figure
  // give nothing.
  const Case cases[] = {
      {"25C", 298.15},         {"298.15K", 298.15},     {"77F", 298.15},      {"25 °C", 298.15},
      {"-40c", 233.15},        {"-40F", 233.15},        {"300", 300},         {"0 kelvin", 0},
      {"25 celsius", 298.15},  {"25 celcius", 298.15},  {"100 degC", 373.15}, {"-1K", std::nullopt},
      {"-300C", std::nullopt}, {"25X", std::nullopt},   {"C", std::nullopt},  {"", std::nullopt},
      {"nan", std::nullopt},   {"1e999", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> kelvin = readTemperature(c.typed);
    ASSERT_EQ(kelvin.has_value(), c.kelvin.has_value()) << '"' << c.typed << '"';
    if (!kelvin) continue;
    EXPECT_NEAR(*kelvin, *c.kelvin, 1e-9) << c.typed;
    // Every accepted reading must also convert consistently: Fahrenheit equals Celsius × 1.8 + 32.
    EXPECT_NEAR(fahrenheitOf(*kelvin), celsiusOf(*kelvin) * 1.8 + 32, 1e-9);
  }
}

// Counted by hand from the two data sets, taking for the 14 elements where
// they differ the years docs/data-sources.md names.
TEST(KnownBy, TheCountsOfFourYears) {
  struct Case {
    int year, known;
  };
  // These run before any edition is set. -5000 counts only the elements known in antiquity, and
  // 2026 counts 109 here against 118 under the modern edition below.
  const Case cases[] = {{1700, 14}, {1800, 32}, {1869, 62}, {1900, 83}, {-5000, 13}, {2026, 109}};
  for (const Case& c : cases) EXPECT_EQ(countKnownBy(c.year), c.known) << c.year;
  // The modern edition holds for the rest of the test; the count for 1869 stays at 62 under it.
  ShownTableEdition modern(TableEdition::Modern);
  EXPECT_EQ(countKnownBy(1869), 62);
  EXPECT_EQ(countKnownBy(2026), 118);
  EXPECT_EQ(countKnownBy(2009), 117);  // tennessine came in 2010
}

TEST(KnownBy, AntiquityIsKnownInEveryYearAndADiscoveryFromItsYear) {
  // An element of antiquity is known at any year, however early, and a discovery counts from its
  // own year onward. Atomic numbers 0 and 119 are never known.
  EXPECT_TRUE(knownBy(26, -100000));  // iron
  EXPECT_FALSE(knownBy(15, 1668));    // phosphorus, 1669
  EXPECT_TRUE(knownBy(15, 1669));
  EXPECT_FALSE(knownBy(0, 2000));
  EXPECT_FALSE(knownBy(119, 2000));
  int year = 0;
  // readYear accepts surrounding blanks and a minus sign. It refuses trailing letters, empty text
  // and an eleven-digit figure.
  EXPECT_TRUE(readYear("1869", year));
  EXPECT_EQ(year, 1869);
  EXPECT_TRUE(readYear(" -500 ", year));
  EXPECT_EQ(year, -500);
  EXPECT_FALSE(readYear("1869a", year));
  EXPECT_FALSE(readYear("", year));
  EXPECT_FALSE(readYear("99999999999", year));
}

}  // namespace
