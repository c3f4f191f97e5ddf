// The element categories the table colours by: derived again here from the
// named groups of the groups screen, they must be the model's; the groups
// that name a category hold only its members; and the mouse finds an element
// by the places its cell covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "elements/element_categories.h"
#include "elements/element_record.h"
#include "reference/element_groups.h"
#include "reference/group_categories.h"
#include "table/cursor.h"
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

}  // namespace
