// The element categories the table colours by: derived again here from the
// named groups of the groups screen, they must be the model's; the groups
// that name a category hold only its members; the mouse finds an element
// by the places its cell covers; and the palettes read on their backgrounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "../support/colour_science.h"
#include "elements/element_categories.h"
#include "elements/element_record.h"
#include "reference/element_groups.h"
#include "reference/group_categories.h"
#include "table/category_colours.h"
#include "table/cursor.h"
#include "ui/background.h"
#include "ui/terminal.h"

namespace {

bool inGroupNamed(const char* trimmedName, int z) {
  for (const ElementGroup& group : ElementGroups) {
    std::string name(group.name);
    name.erase(0, name.find_first_not_of(' '));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name != trimmedName) continue;
    for (const int member : group.members)
      if (member == z) return true;
    return false;
  }
  ADD_FAILURE() << "no group named " << trimmedName;
  return false;
}

// The elements whose category parts from the groups screen's lists, as
// most tables have them: selenium a nonmetal, not a semi-conductor;
// lanthanum and actinium the first of the lanthanoids and actinoids, not
// transition metals.
struct CategoryApartFromTheGroups {
  int z;
  ElementCategory category;
};
constexpr CategoryApartFromTheGroups CategoriesApartFromTheGroups[] = {
    {34, ElementCategory::OtherNonmetal},
    {57, ElementCategory::Lanthanide},
    {89, ElementCategory::Actinide},
};

// The category from the groups alone, the rules in their order: a
// semi-conducting element before the metals that also list it, group 2
// whole as the alkaline earths.
ElementCategory categoryFromGroups(int z) {
  if (z >= 110) return ElementCategory::UnknownProperties;
  for (const CategoryApartFromTheGroups& apart : CategoriesApartFromTheGroups)
    if (apart.z == z) return apart.category;
  if (inGroupNamed("Semi-conducting elements", z)) return ElementCategory::Metalloid;
  if (inGroupNamed("Alkali Metals", z)) return ElementCategory::AlkaliMetal;
  if (inGroupNamed("Beryllium Group", z)) return ElementCategory::AlkalineEarthMetal;
  if (inGroupNamed("Halogens", z)) return ElementCategory::Halogen;
  if (inGroupNamed("Inert Gases", z)) return ElementCategory::NobleGas;
  if (inGroupNamed("Lanthanides", z)) return ElementCategory::Lanthanide;
  if (inGroupNamed("Actinides", z)) return ElementCategory::Actinide;
  if (inGroupNamed("Transition Metals", z)) return ElementCategory::TransitionMetal;
  if (inGroupNamed("Metals", z)) return ElementCategory::OtherMetal;
  if (inGroupNamed("Non-metals", z)) return ElementCategory::OtherNonmetal;
  ADD_FAILURE() << "element " << z << " is in no group that makes a category";
  return ElementCategory::UnknownProperties;
}

TEST(ElementCategories, AgreeWithTheNamedGroups) {
  for (int z = 1; z <= ElementCount; ++z) EXPECT_EQ(elementCategory(z), categoryFromGroups(z)) << ElementTable[z].name;
}

TEST(ElementCategories, EveryElementInOneCategoryAndTheSuperheavyUnknown) {
  std::set<int> listed;
  for (const ElementCategoryMembers& category : ElementCategories)
    for (const int z : category.members) EXPECT_TRUE(listed.insert(z).second) << z << " listed twice";
  EXPECT_EQ(listed.size(), 109u);
  EXPECT_EQ(*listed.begin(), 1);
  EXPECT_EQ(*listed.rbegin(), 109);
  // The elements of the 118-element table go by number, whatever the count.
  for (int z = 110; z <= 118; ++z) EXPECT_EQ(elementCategory(z), ElementCategory::UnknownProperties) << z;
  for (const ElementCategoryMembers& category : ElementCategories)
    EXPECT_LE(std::strlen(category.name), static_cast<std::size_t>(CategoryNameWidth)) << category.name;
}

TEST(ElementCategories, AFewElementsAsAStudentKnowsThem) {
  struct Case {
    int z;
    ElementCategory category;
  };
  // clang-format off
  const Case cases[] = {
    {1,  ElementCategory::OtherNonmetal},  {2,   ElementCategory::NobleGas},        {4,  ElementCategory::AlkalineEarthMetal},
    {11, ElementCategory::AlkaliMetal},    {14,  ElementCategory::Metalloid},       {26, ElementCategory::TransitionMetal},
    {32, ElementCategory::Metalloid},      {53,  ElementCategory::Halogen},         {82, ElementCategory::OtherMetal},
    {60, ElementCategory::Lanthanide},     {92,  ElementCategory::Actinide},        {109, ElementCategory::TransitionMetal},
    {118, ElementCategory::UnknownProperties},
    // Se with S, La with Ce and Ac with Th, as most tables and IUPAC.
    {34, ElementCategory::OtherNonmetal},  {57,  ElementCategory::Lanthanide},      {89, ElementCategory::Actinide},
    {52, ElementCategory::Metalloid},      {39,  ElementCategory::TransitionMetal}, {71, ElementCategory::Lanthanide},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(elementCategory(c.z), c.category) << c.z;
}

TEST(GroupCategories, EveryMemberOfSuchAGroupIsOfItsCategory) {
  std::set<ElementCategory> named;
  for (const GroupCategory& known : GroupCategories) {
    ASSERT_GE(known.group, 1);
    ASSERT_LE(known.group, ElementGroupCount);
    named.insert(known.category);
    // The superheavy members of a column are shown as of unknown properties:
    // their chemistry is only predicted.
    for (const int z : ElementGroups[known.group - 1].members) {
      if (z >= FirstOfUnknownProperties) continue;
      // The groups' lists stay as they were where the table's colours part
      // from them (selenium, lanthanum, actinium).
      if (std::ranges::any_of(CategoriesApartFromTheGroups, [z](const auto& apart) { return apart.z == z; })) continue;
      EXPECT_EQ(elementCategory(z), known.category) << ElementGroups[known.group - 1].name << ": " << z;
    }
  }
  EXPECT_EQ(named.size(), 8u);             // all but the other metals, the other nonmetals and the unknown
  EXPECT_EQ(categoryOfGroup(1), nullptr);  // the metals are no category
  ASSERT_NE(categoryOfGroup(7), nullptr);
  EXPECT_EQ(*categoryOfGroup(7), ElementCategory::Halogen);
}

TEST(TableClick, FindsTheElementOfEitherLineOfItsCell) {
  struct Case {
    int row, column, element;
  };
  // Iron's symbol at (10, 34), its number above it; the cell is three wide.
  // clang-format off
  const Case cases[] = {
    {10, 34, 26}, {10, 33, 26}, {10, 35, 26}, {9, 33, 26}, {9, 35, 26},
    {10, 37, 27}, {10, 31, 25}, {10, 32, 0}, {11, 34, 44}, {8, 34, 0},
    {4, 6, 1},    {3, 5, 1},    {4, 74, 2},   {0, 0, 0},   {5, 30, 0},
    {20, 18, 58}, {22, 70, 103}, {16, 18, 104}, {23, 79, 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(elementAtScreenPlace(c.row, c.column), c.element) << c.row << ", " << c.column;
  for (int z = 1; z <= ElementCount; ++z)
    EXPECT_EQ(elementAtScreenPlace(ScreenPosition[z].row, ScreenPosition[z].column), z) << z;
}

TEST(Colours, WantedByTheChoiceTheTerminalAndNoColor) {
  struct Case {
    ColourChoice choice;
    int colours;
    const char* noColor;
    bool wanted;
  };
  // clang-format off
  const Case cases[] = {
    {ColourChoice::Auto,   256, nullptr, true},  {ColourChoice::Auto,   8,   nullptr, true},
    {ColourChoice::Auto,   256, "",      true},  {ColourChoice::Auto,   256, "1",     false},
    {ColourChoice::Auto,   256, "0",     false},  // any value at all, as the convention has it
    {ColourChoice::Auto,   -1,  nullptr, false}, {ColourChoice::Auto,   2,   nullptr, false},
    {ColourChoice::Always, 256, "1",     true},  {ColourChoice::Always, -1,  nullptr, false},
    {ColourChoice::Never,  256, nullptr, false}, {ColourChoice::Never,  256, "",      false},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(coloursWanted(c.choice, c.colours, c.noColor), c.wanted)
        << static_cast<int>(c.choice) << " " << c.colours << " " << (c.noColor ? c.noColor : "(unset)");
}

// ----- the palettes and the background
//
// The category palettes read on the background they are for: every colour's
// contrast with it (WCAG, 4.5:1 for text) in xterm's palette and, for 8
// colours, the Linux console's; categories that touch on the table apart
// with normal sight and, in 256 colours, under simulated deuteranopia and
// protanopia (Machado, Oliveira and Fernandes 2009, full severity) by a
// CIE76 colour difference of 10 or more. And the background as the
// terminal's answer, COLORFGBG and --background decide it.

using namespace colour_science;

// The pairs of categories whose elements touch on the table of 118: beside
// each other in a row, or one above the other.
std::set<std::pair<int, int>> touchingCategories() {
  std::set<std::pair<int, int>> pairs;
  for (int a = 1; a <= ModernElementCount; ++a)
    for (int b = 1; b <= ModernElementCount; ++b) {
      const ScreenPlace &pa = ScreenPosition[a], &pb = ScreenPosition[b];
      const bool beside = pa.row == pb.row && pb.column - pa.column == 4;
      const bool below = pa.column == pb.column && pb.row - pa.row == 2;
      const int ca = static_cast<int>(elementCategory(a)), cb = static_cast<int>(elementCategory(b));
      if ((beside || below) && ca != cb) pairs.insert({std::min(ca, cb), std::max(ca, cb)});
    }
  return pairs;
}

std::string categoryPairName(const std::pair<int, int>& pair) {
  return std::string(ElementCategories[pair.first].name) + " / " + ElementCategories[pair.second].name;
}

// What a basic colour looks like: bold draws it bright in both terminals.
Rgb basicColour(const TextColour& colour, Rgb (*palette)(int)) {
  return palette(colour.basic + (colour.basicBold ? 8 : 0));
}

struct PaletteCase {
  const char* what;
  std::span<const TextColour> colours;
  Rgb background;
};

const PaletteCase PaletteCases[] = {
    {"on black", CategoryColoursOnDark, {0, 0, 0}},
    {"on white", CategoryColoursOnLight, {255, 255, 255}},
};

TEST(CategoryPalettes, EveryColourReadableOnItsBackgroundIn256And8Colours) {
  for (const PaletteCase& c : PaletteCases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < ElementCategoryCount; ++i) {
      const TextColour& colour = c.colours[static_cast<std::size_t>(i)];
      SCOPED_TRACE(ElementCategories[i].name);
      EXPECT_GE(contrastRatio(xtermColour(colour.rich), c.background), 4.5) << colour.rich;
      EXPECT_GE(contrastRatio(basicColour(colour, xtermColour), c.background), 4.5) << "xterm " << colour.basic;
      EXPECT_GE(contrastRatio(basicColour(colour, linuxConsoleColour), c.background), 4.5)
          << "Linux console " << colour.basic;
    }
  }
}

// Without red or green cones, neighbouring families still differ; with
// normal sight more than that, and no two categories anywhere look alike.
TEST(CategoryPalettes, TouchingCategoriesApartForEveryEyeIn256Colours) {
  const std::set<std::pair<int, int>> touching = touchingCategories();
  ASSERT_GE(touching.size(), 15u);
  EXPECT_TRUE(touching.count({static_cast<int>(ElementCategory::AlkalineEarthMetal),
                              static_cast<int>(ElementCategory::Lanthanide)}));  // Ba beside La
  struct Sight {
    const char* what;
    const Simulation& simulation;
    double least;
  };
  const Sight sights[] = {
      {"normal sight", NormalSight, 20}, {"deuteranopia", Deuteranopia, 10}, {"protanopia", Protanopia, 10}};
  for (const PaletteCase& c : PaletteCases) {
    SCOPED_TRACE(c.what);
    const auto rich = [&c](int category) { return xtermColour(c.colours[static_cast<std::size_t>(category)].rich); };
    for (const Sight& sight : sights)
      for (const auto& pair : touching)
        EXPECT_GE(colourDifference(simulated(rich(pair.first), sight.simulation),
                                   simulated(rich(pair.second), sight.simulation)),
                  sight.least)
            << sight.what << ": " << categoryPairName(pair);
    for (int a = 0; a < ElementCategoryCount; ++a)
      for (int b = a + 1; b < ElementCategoryCount; ++b)
        EXPECT_GE(colourDifference(rich(a), rich(b)), 12) << categoryPairName({a, b});
  }
}

// With 8 colours, touching categories differ in colour or in bold, but for
// the other metals and the superheavy elements on white, where four hues are
// all that can be read.
TEST(CategoryPalettes, TouchingCategoriesDifferIn8ColoursWhereTheyCan) {
  const std::pair<int, int> sharing = {static_cast<int>(ElementCategory::OtherMetal),
                                       static_cast<int>(ElementCategory::UnknownProperties)};
  for (const PaletteCase& c : PaletteCases) {
    SCOPED_TRACE(c.what);
    for (const auto& pair : touchingCategories()) {
      const TextColour& a = c.colours[static_cast<std::size_t>(pair.first)];
      const TextColour& b = c.colours[static_cast<std::size_t>(pair.second)];
      const bool alike = a.basic == b.basic && a.basicBold == b.basicBold;
      if (c.colours.data() == CategoryColoursOnLight && pair == sharing) continue;
      EXPECT_FALSE(alike) << categoryPairName(pair);
    }
    // On white, bold would brighten the colour past its contrast.
    if (c.colours.data() == CategoryColoursOnLight) {
      for (const TextColour& colour : c.colours) EXPECT_FALSE(colour.basicBold);
    }
  }
}

TEST(Background, FromColorFgBg) {
  struct Case {
    const char* value;
    FoundBackground found;
  };
  // clang-format off
  const Case cases[] = {
    {"0;15", FoundBackground::Light},    {"15;0", FoundBackground::Dark},     {"0;default;15", FoundBackground::Light},
    {"7;0", FoundBackground::Dark},      {"0;7", FoundBackground::Light},     {"15;8", FoundBackground::Dark},
    {"0;9", FoundBackground::Light},     {"12;6", FoundBackground::Dark},
    {nullptr, FoundBackground::Untold}, {"", FoundBackground::Untold},      {"15", FoundBackground::Untold},
    {"0;", FoundBackground::Untold},    {"0;default", FoundBackground::Untold}, {"0;16", FoundBackground::Untold},
    {"0;1x", FoundBackground::Untold},  {"0;99999999999", FoundBackground::Untold},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(backgroundOfColorFgBg(c.value), c.found) << (c.value ? c.value : "(unset)");
}

TEST(Background, FromTheTerminalsAnswer) {
  struct Case {
    std::string reply;
    FoundBackground found;
  };
  const Case cases[] = {
      {"\x1b]11;rgb:ffff/ffff/ffff\x1b\\", FoundBackground::Light},
      {"\x1b]11;rgb:0000/0000/0000\x07", FoundBackground::Dark},
      {"\x1b]11;rgb:ff/ff/dd\x07\x1b[?1;2c", FoundBackground::Light},  // with the attributes after it
      {"\x1b]11;rgb:1e1e/1e1e/2e2e\x1b\\\x1b[?64;1c", FoundBackground::Dark},
      {"\x1b]11;rgb:f/f/f\x07", FoundBackground::Light},
      {"\x1b]11;rgb:8080/8080/8080\x07", FoundBackground::Light},  // mid grey: black reads better on it
      {"\x1b]11;rgb:5050/5050/5050\x07", FoundBackground::Dark},
      {"\x1b]11;rgb:0000/ffff/0000\x07", FoundBackground::Light},  // green is light
      {"\x1b]11;rgb:0000/0000/ffff\x07", FoundBackground::Dark},   // blue is dark
      {"\x1b[?1;2c", FoundBackground::Untold},                     // the attributes alone: no answer
      {"", FoundBackground::Untold},
      {"\x1b]11;rgb:ffff/ffff\x07", FoundBackground::Untold},
      {"\x1b]11;rgb:ffff/ffff/ffff", FoundBackground::Untold},  // cut short
      {"\x1b]11;rgb:fffff/ffff/ffff\x07", FoundBackground::Untold},
      {"\x1b]11;rgb:gg/ff/ff\x07", FoundBackground::Untold},
      {"\x1b]10;rgb:ffff/ffff/ffff\x07", FoundBackground::Untold},  // the foreground's
  };
  for (const Case& c : cases) {
    const auto bytes = reinterpret_cast<const unsigned char*>(c.reply.data());
    EXPECT_EQ(backgroundOfColourReply(std::span<const unsigned char>(bytes, c.reply.size())), c.found)
        << testing::PrintToString(c.reply);
  }
}

TEST(Background, TheChoiceThenTheAnswerThenColorFgBgThenDark) {
  using F = FoundBackground;
  struct Case {
    BackgroundChoice choice;
    F reply, colorFgBg;
    Background decided;
  };
  // clang-format off
  const Case cases[] = {
    {BackgroundChoice::Find,  F::Untold, F::Untold, Background::Dark},
    {BackgroundChoice::Find,  F::Light,   F::Dark,    Background::Light},
    {BackgroundChoice::Find,  F::Dark,    F::Light,   Background::Dark},
    {BackgroundChoice::Find,  F::Untold, F::Light,   Background::Light},
    {BackgroundChoice::Dark,  F::Light,   F::Light,   Background::Dark},
    {BackgroundChoice::Light, F::Dark,    F::Untold, Background::Light},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(decideBackground(c.choice, c.reply, c.colorFgBg), c.decided)
        << static_cast<int>(c.choice) << " " << static_cast<int>(c.reply) << " " << static_cast<int>(c.colorFgBg);
}

}  // namespace
