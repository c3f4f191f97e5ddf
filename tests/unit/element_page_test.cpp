// The detail page's typed properties: every element's value of every
// property has its property's kind or is a known missing form, prints as
// the record writes it, and carries the figure it shows; the names and
// units the answers use; the list items of a configuration.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "detail/element_page.h"
#include "elements/element_record.h"
#include "support/table_edition.h"

namespace {

constexpr ElementProperty AllProperties[] = {
    ElementProperty::Name,
    ElementProperty::Symbol,
    ElementProperty::AtomicNumber,
    ElementProperty::AtomicWeight,
    ElementProperty::NaturalState,
    ElementProperty::MeltingPoint,
    ElementProperty::BoilingPoint,
    ElementProperty::Density,
    ElementProperty::IonizationEnergy,
    ElementProperty::CovalentRadius,
    ElementProperty::SpecificHeat,
    ElementProperty::CrystalStructure,
    ElementProperty::NaturalAbundance,
    ElementProperty::ElectronConfiguration,
};
static_assert(std::size(AllProperties) == ElementPropertyCount);

std::string printed(const PropertyValue& value) {
  char out[PlacedTextCapacity];
  formatPropertyValue(value, out, sizeof out);
  return out;
}

// What the page has always printed for a property: the record's own text,
// the atomic number in decimal, the abundance as "%f" prints it.
std::string recordText(const ElementRecord& e, ElementProperty property) {
  char abundance[32];
  switch (property) {
    case ElementProperty::Name: return e.name;
    case ElementProperty::Symbol: return e.symbol;
    case ElementProperty::AtomicNumber: return std::to_string(e.atomicNumber);
    case ElementProperty::AtomicWeight: return e.weightText;
    case ElementProperty::NaturalState: return naturalStateName(e.naturalState);
    case ElementProperty::MeltingPoint: return e.meltingPoint;
    case ElementProperty::BoilingPoint: return e.boilingPoint;
    case ElementProperty::Density: return e.density;
    case ElementProperty::IonizationEnergy: return e.ionizationEnergy;
    case ElementProperty::CovalentRadius: return e.covalentRadius;
    case ElementProperty::SpecificHeat: return e.specificHeat;
    case ElementProperty::CrystalStructure: return e.crystalStructure;
    case ElementProperty::NaturalAbundance:
      std::snprintf(abundance, sizeof abundance, "%f", e.naturalAbundance);
      return abundance;
    case ElementProperty::ElectronConfiguration: return e.electronConfiguration;
  }
  return "?";
}

TEST(ElementPropertyTest, JsonNamesAreTheWordsJoinedByUnderscores) {
  for (ElementProperty property : AllProperties) {
    const PropertyInfo& info = propertyInfo(property);
    std::string words = info.words;
    for (char& c : words)
      if (c == ' ') c = '_';
    EXPECT_EQ(info.jsonName, words);
    EXPECT_NE(info.kind, ValueKind::NotAvailable) << info.words << ": a property's kind is that of a given value";
  }
}

TEST(ElementPropertyTest, OnlyTheDensityHasAGasUnitOfItsOwn) {
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    const bool gas = e.naturalState == NaturalState::Gas;
    EXPECT_STREQ(propertyUnit(ElementProperty::Density, e), gas ? "g/l" : "kg/l") << e.name;
    for (ElementProperty property : AllProperties)
      if (property != ElementProperty::Density) {
        EXPECT_STREQ(propertyUnit(property, e), propertyInfo(property).unit) << e.name;
      }
  }
}

// Every value of every element: its property's kind, or missing exactly
// where the record writes one of the missing forms; a figure's number is the
// record's figure; and the text printed from the typed value is the text the
// page has always printed.
TEST(ElementPropertyTest, EveryValueOfEveryElementHasItsKindAndPrintsAsTheRecordWritesIt) {
  int missing = 0, figures = 0, belowSixDecimals = 0;
  for (int z = 1; z <= ElementCount; ++z) {
    const ElementRecord& e = ElementTable[z];
    for (ElementProperty property : AllProperties) {
      const PropertyInfo& info = propertyInfo(property);
      SCOPED_TRACE(std::string(e.name) + " " + info.words);
      const PropertyValue value = elementPropertyValue(e, property);
      const std::string written = recordText(e, property);
      // An abundance below a ten-thousandth of a per cent, which six
      // decimals would show with one digit or none, is printed with two
      // significant figures in exponent form instead, in less room.
      if (property == ElementProperty::NaturalAbundance && e.naturalAbundance > 0 && e.naturalAbundance < 0.0001) {
        ++belowSixDecimals;
        const std::string shown = printed(value);
        EXPECT_LT(shown.size(), written.size()) << shown;
        ASSERT_EQ(shown.size(), 7u) << shown;  // "8.5e-07"
        EXPECT_TRUE(std::isdigit(shown[0]) && shown[1] == '.' && std::isdigit(shown[2])) << shown;
        EXPECT_EQ(shown.substr(3, 2), "e-") << shown;
        EXPECT_NEAR(std::strtod(shown.c_str(), nullptr), e.naturalAbundance, 0.05 * e.naturalAbundance) << shown;
        continue;
      }
      EXPECT_EQ(printed(value), written);
      if (isNotAvailableForm(written)) {
        EXPECT_EQ(value.kind, ValueKind::NotAvailable);
        EXPECT_EQ(value.text, written);
        ++missing;
        continue;
      }
      ASSERT_EQ(value.kind, info.kind) << written;
      switch (value.kind) {
        case ValueKind::Integer:
          EXPECT_EQ(value.integer, z);
          EXPECT_EQ(value.number, z);
          break;
        case ValueKind::Number: {
          ++figures;
          // The abundance is a number in the record, printed with six
          // decimals; every other figure is the record's text, a note after
          // it.
          if (property == ElementProperty::NaturalAbundance) {
            EXPECT_EQ(value.number, e.naturalAbundance);
            break;
          }
          const std::string figure = written.substr(0, written.find(" ("));
          char* end = nullptr;
          EXPECT_EQ(value.number, std::strtod(figure.c_str(), &end));
          EXPECT_EQ(*end, '\0') << figure;
          break;
        }
        case ValueKind::Text:
        case ValueKind::List:
          EXPECT_EQ(value.text, written);
          EXPECT_FALSE(written.empty());
          break;
        case ValueKind::NotAvailable: ADD_FAILURE() << "missing without a missing form"; break;
      }
    }
    // The weight the calculator uses is the figure the page shows.
    EXPECT_EQ(elementPropertyValue(e, ElementProperty::AtomicWeight).number, e.weight) << e.name;
  }
  // The data holds both: a test that saw none would prove nothing.
  EXPECT_GT(missing, 100);
  EXPECT_GT(figures, 700);
  // Sixteen traces of the classic table (Se, Ru, Pd, ... Pa) and the thirteen
  // it left at 0 (He, Ne, ... Ac).
  EXPECT_EQ(belowSixDecimals, 29);
}

TEST(ElementPropertyTest, SpotValues) {
  constexpr int Fe = 26, Mt = 109, Pm = 61, H = 1, As = 33, Cu = 29, Se = 34, Hg = 80, At = 85, Pu = 94, F = 9, Cr = 24,
                Pa = 91, Ru = 44, Bi = 83, Mo = 42, Pd = 46, Au = 79, Os = 76;
  struct Case {
    int z;
    ElementProperty property;
    ValueKind kind;
    double number;
    int decimals;
    const char* note;  // Number: its note; otherwise the text
    const char* printed;
  };
  using P = ElementProperty;
  using K = ValueKind;
  // clang-format off
  const Case cases[] = {
    {Fe, P::AtomicNumber,          K::Integer,      26,       0, "",                     "26"},
    {Fe, P::AtomicWeight,          K::Number,       55.847,   3, "",                     "55.847"},
    {Fe, P::MeltingPoint,          K::Number,       1553,     0, "",                     "1553."},
    {Fe, P::NaturalState,          K::Text,         0,        0, "Solid",                "Solid"},
    {Fe, P::CrystalStructure,      K::Text,         0,        0, "cubic, body centered", "cubic, body centered"},
    {Fe, P::NaturalAbundance,      K::Number,       4.7,      6, "",                     "4.700000"},
    {Fe, P::ElectronConfiguration, K::List,         0,        0, "1s2 2s2 2p6 3s2 3p6 3d6 4s2",
                                                                 "1s2 2s2 2p6 3s2 3p6 3d6 4s2"},
    {Mt, P::MeltingPoint,          K::NotAvailable, 0,        0, "N.A.",                 "N.A."},
    {Mt, P::Density,               K::NotAvailable, 0,        0, "N/A ",                 "N/A "},
    {Mt, P::CrystalStructure,      K::NotAvailable, 0,        0, "Not Available",        "Not Available"},
    {Mt, P::AtomicWeight,          K::Number,       277,      0, "",                     "277"},
    {Pm, P::BoilingPoint,          K::Number,       2700,     0, "est.",                 "2700 (est.)"},
    {Pm, P::Density,               K::NotAvailable, 0,        0, "N/A",                  "N/A"},
    {Pm, P::CovalentRadius,        K::NotAvailable, 0,        0, ".....",                "....."},
    {Pu, P::SpecificHeat,          K::NotAvailable, 0,        0, "....",                 "...."},
    {At, P::Density,               K::NotAvailable, 0,        0, "N/A ",                 "N/A "},
    {F,  P::CrystalStructure,      K::NotAvailable, 0,        0, "Not Available",        "Not Available"},
    {Cr, P::SpecificHeat,          K::NotAvailable, 0,        0, ".....",                "....."},
    {H,  P::SpecificHeat,          K::Number,       3.41,     2, "H2",                   "3.41 (H2)"},
    {H,  P::MeltingPoint,          K::Number,       -259.14,  2, "",                     "-259.14"},
    {As, P::BoilingPoint,          K::Number,       614,      0, "subl.",                "614 (subl.)"},
    {Cu, P::SpecificHeat,          K::Number,       0.092,    4, "",                     "0.0920"},
    {Mo, P::NaturalAbundance,      K::Number,       0.00012,  6, "",                     "0.000120"},
    {Se, P::NaturalAbundance,      K::Number,       5e-06,    6, "",                     "5.0e-06"},
    {Pd, P::NaturalAbundance,      K::Number,       1.5e-06,  6, "",                     "1.5e-06"},
    {Bi, P::NaturalAbundance,      K::Number,       8.5e-07,  6, "",                     "8.5e-07"},
    {Au, P::NaturalAbundance,      K::Number,       4e-07,    6, "",                     "4.0e-07"},
    {Os, P::NaturalAbundance,      K::Number,       1.5e-07,  6, "",                     "1.5e-07"},
    {Ru, P::NaturalAbundance,      K::Number,       1e-07,    6, "",                     "1.0e-07"},
    {Pa, P::NaturalAbundance,      K::Number,       1.4e-10,  6, "",                     "1.4e-10"},
    {Hg, P::MeltingPoint,          K::Number,       -38.83,   2, "",                     "-38.83"},
    {Hg, P::NaturalState,          K::Text,         0,        0, "Liq",                  "Liq"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const PropertyValue value = elementPropertyValue(ElementTable[c.z], c.property);
    SCOPED_TRACE(std::string(ElementTable[c.z].name) + " " + propertyInfo(c.property).words);
    EXPECT_EQ(value.kind, c.kind);
    EXPECT_EQ(printed(value), c.printed);
    if (c.kind == K::Number || c.kind == K::Integer) {
      EXPECT_EQ(value.number, c.number);
      EXPECT_EQ(value.decimals, c.decimals);
      EXPECT_EQ(value.note, c.note);
    } else {
      EXPECT_EQ(value.text, c.note);
    }
  }
  EXPECT_TRUE(elementPropertyValue(ElementTable[Fe], ElementProperty::MeltingPoint).trailingPoint);
  EXPECT_FALSE(elementPropertyValue(ElementTable[Fe], ElementProperty::AtomicWeight).trailingPoint);
}

// In the modern table an element without a standard atomic weight shows the
// mass number of its longest-lived isotope in brackets: a number still, so
// that it weighs, but marked; the classic table's figure is unmarked.
TEST(ElementPropertyTest, AMassNumberStandingForAWeightPrintsInBrackets) {
  constexpr int Es = 99, Lr = 103, Og = 118, U = 92;
  const PropertyValue classic = elementPropertyValue(ElementTable[Es], ElementProperty::AtomicWeight);
  EXPECT_FALSE(classic.massNumber);
  EXPECT_EQ(printed(classic), "254.0");
  const ShownTableEdition modern(TableEdition::Modern);
  const std::pair<int, const char*> cases[] = {{Es, "[252]"}, {Lr, "[266]"}, {Og, "[295]"}};
  for (const auto& [z, shown] : cases) {
    const PropertyValue value = elementPropertyValue(ElementTable[z], ElementProperty::AtomicWeight);
    EXPECT_EQ(value.kind, ValueKind::Number) << z;
    EXPECT_TRUE(value.massNumber) << z;
    EXPECT_EQ(value.number, std::strtod(shown + 1, nullptr)) << z;
    EXPECT_EQ(printed(value), shown);
  }
  const PropertyValue uranium = elementPropertyValue(ElementTable[U], ElementProperty::AtomicWeight);
  EXPECT_FALSE(uranium.massNumber);
  EXPECT_EQ(printed(uranium), "238.02891");
}

// Figures as a record could write them: which read as numbers, which stay
// text, which are missing; every one prints again exactly as written.
TEST(ElementPropertyTest, AFigureIsADecimalWithAnOptionalNote) {
  struct Case {
    const char* written;
    ValueKind kind;
    double number;
    const char* note;
  };
  using K = ValueKind;
  // clang-format off
  const Case cases[] = {
    {"12.5",             K::Number,       12.5,  ""},
    {"-0.5",             K::Number,       -0.5,  ""},
    {"7.",               K::Number,       7,     ""},
    {"0.00",             K::Number,       0,     ""},
    {"2700 (est.)",      K::Number,       2700,  "est."},
    {"-1.5 (a b)",       K::Number,       -1.5,  "a b"},
    {".5",               K::Text,         0,     ""},   // would print again as "0.5"
    {"-.5",              K::Text,         0,     ""},
    {"1.2.3",            K::Text,         0,     ""},
    {"1e5",              K::Text,         0,     ""},
    {"+5",               K::Text,         0,     ""},
    {"- 5",              K::Text,         0,     ""},
    {"-",                K::Text,         0,     ""},
    {"5 ",               K::Text,         0,     ""},
    {"12 (est.",         K::Text,         0,     ""},
    {"12 ()",            K::Text,         0,     ""},
    {"12 (a) (b)",       K::Text,         0,     ""},
    {"12(est.)",         K::Text,         0,     ""},
    {"(est.)",           K::Text,         0,     ""},
    {"",                 K::Text,         0,     ""},
    {"1234567890.123",   K::Number,       1234567890.123, ""},
    {"N.A.",             K::NotAvailable, 0,     ""},
    {"N/A",              K::NotAvailable, 0,     ""},
    {"N/A  ",            K::NotAvailable, 0,     ""},
    {".....",            K::NotAvailable, 0,     ""},
    {"....",             K::NotAvailable, 0,     ""},
    {"Not Available",    K::NotAvailable, 0,     ""},
    {"...",              K::Text,         0,     ""},
    {"n.a.",             K::Text,         0,     ""},
    {" N/A",             K::Text,         0,     ""},
  };
  // clang-format on
  ElementRecord e{};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.written + "\"");
    std::snprintf(e.specificHeat, sizeof e.specificHeat, "%s", c.written);
    ASSERT_STREQ(e.specificHeat, c.written) << "the case fits its field";
    const PropertyValue value = elementPropertyValue(e, ElementProperty::SpecificHeat);
    EXPECT_EQ(value.kind, c.kind);
    EXPECT_EQ(printed(value), c.written);
    if (c.kind == K::Number) {
      EXPECT_EQ(value.number, c.number);
      EXPECT_EQ(value.note, c.note);
    }
    // A text property keeps its kind whatever it holds, unless it is missing.
    std::snprintf(e.crystalStructure, sizeof e.crystalStructure, "%s", c.written);
    const PropertyValue text = elementPropertyValue(e, ElementProperty::CrystalStructure);
    EXPECT_EQ(text.kind, c.kind == K::NotAvailable ? K::NotAvailable : K::Text);
    EXPECT_EQ(printed(text), c.written);
  }
}

TEST(ElementPropertyTest, APrintedValueIsCutToItsBuffer) {
  const PropertyValue weight = elementPropertyValue(ElementTable[26], ElementProperty::AtomicWeight);
  const PropertyValue structure = elementPropertyValue(ElementTable[26], ElementProperty::CrystalStructure);
  char out[5];
  formatPropertyValue(weight, out, sizeof out);
  EXPECT_STREQ(out, "55.8");
  formatPropertyValue(structure, out, sizeof out);
  EXPECT_STREQ(out, "cubi");
}

TEST(ElementPropertyTest, AConfigurationListsItsSubshells) {
  std::string_view items[20];
  const PropertyValue iron = elementPropertyValue(ElementTable[26], ElementProperty::ElectronConfiguration);
  ASSERT_EQ(splitListItems(iron.text, items), 7);
  EXPECT_EQ(items[0], "1s2");
  EXPECT_EQ(items[5], "3d6");
  EXPECT_EQ(items[6], "4s2");
  // Blanks anywhere, and a span too short: the count is whole, the span filled.
  std::string_view two[2];
  EXPECT_EQ(splitListItems("  1s2   2s2 2p1 ", two), 3);
  EXPECT_EQ(two[0], "1s2");
  EXPECT_EQ(two[1], "2s2");
  EXPECT_EQ(splitListItems("", items), 0);
  EXPECT_EQ(splitListItems("   ", items), 0);
  // Every element's items, joined again, are its configuration.
  for (int z = 1; z <= ElementCount; ++z) {
    const PropertyValue value = elementPropertyValue(ElementTable[z], ElementProperty::ElectronConfiguration);
    const int n = splitListItems(value.text, items);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, static_cast<int>(std::size(items)));
    std::string joined;
    for (int i = 0; i < n; ++i) joined += (i == 0 ? "" : " ") + std::string(items[i]);
    EXPECT_EQ(joined, value.text) << z;
  }
}

}  // namespace
