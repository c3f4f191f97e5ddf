// The category of each element that the table colours it by: the families a
// student looks for at a glance. Drawn from the named groups that the groups
// screen lights (the groups data and this list are held in agreement by a
// unit test): a semi-conducting element is a metalloid even where the metals
// list it, a halogen or an inert gas is no "other nonmetal", and a metal of
// no family of its own is an "other metal". Three elements part from the
// groups, as most tables and IUPAC have them: selenium is a nonmetal though
// the groups count it among the semi-conductors, and lanthanum and actinium
// open the lanthanoids (La-Lu) and actinoids (Ac-Lr), as the "Long Form"
// page lists them, though the groups count them with the transition metals. The alkaline earths are the
// whole of group 2, beryllium and magnesium too, as a student expects; the
// groups screen's "Alkaline Earths metals" keep the old narrow sense.
// Elements past meitnerium are of unknown properties, by their number alone,
// whatever the length of the table.
#pragma once

#include <span>

enum class ElementCategory {
  AlkaliMetal,
  AlkalineEarthMetal,
  TransitionMetal,
  Lanthanide,
  Actinide,
  OtherMetal,
  Metalloid,
  OtherNonmetal,
  Halogen,
  NobleGas,
  UnknownProperties,
};
inline constexpr int ElementCategoryCount = 11;

// The first element whose properties are unknown: every element from here on.
inline constexpr int FirstOfUnknownProperties = 110;

struct ElementCategoryMembers {
  ElementCategory category;
  const char* name;     // as the legend shows it, at most CategoryNameWidth
  const char* keyName;  // as the colour key shows it: all eleven on one row
  std::span<const int> members;
};
inline constexpr int CategoryNameWidth = 20;

namespace element_categories {

// clang-format off
inline constexpr int AlkaliMetals[] = {3, 11, 19, 37, 55, 87};
inline constexpr int AlkalineEarthMetals[] = {4, 12, 20, 38, 56, 88};
inline constexpr int TransitionMetals[] = {
  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 72, 73, 74, 75, 76, 77, 78,
  79, 80, 104, 105, 106, 107, 108, 109,
};
inline constexpr int Lanthanides[] = {57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
inline constexpr int Actinides[] = {89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103};
inline constexpr int OtherMetals[] = {13, 31, 49, 50, 81, 82, 83, 84};
inline constexpr int Metalloids[] = {5, 14, 32, 33, 51, 52};
inline constexpr int OtherNonmetals[] = {1, 6, 7, 8, 15, 16, 34};
inline constexpr int Halogens[] = {9, 17, 35, 53, 85};
inline constexpr int NobleGases[] = {2, 10, 18, 36, 54, 86};
// clang-format on

}  // namespace element_categories

// In the order of ElementCategory; the unknown properties list no members,
// they go by number.
// clang-format off
inline constexpr ElementCategoryMembers ElementCategories[] = {
  {ElementCategory::AlkaliMetal,        "Alkali metal",         "Alkali",    element_categories::AlkaliMetals},
  {ElementCategory::AlkalineEarthMetal, "Alkaline earth metal", "Alk.earth", element_categories::AlkalineEarthMetals},
  {ElementCategory::TransitionMetal,    "Transition metal",     "Trans.",    element_categories::TransitionMetals},
  {ElementCategory::Lanthanide,         "Lanthanide",           "Lan.",      element_categories::Lanthanides},
  {ElementCategory::Actinide,           "Actinide",             "Act.",      element_categories::Actinides},
  {ElementCategory::OtherMetal,         "Other metal",          "Metal",     element_categories::OtherMetals},
  {ElementCategory::Metalloid,          "Metalloid",            "Metalloid", element_categories::Metalloids},
  {ElementCategory::OtherNonmetal,      "Other nonmetal",       "Nonmetal",  element_categories::OtherNonmetals},
  {ElementCategory::Halogen,            "Halogen",              "Halogen",   element_categories::Halogens},
  {ElementCategory::NobleGas,           "Noble gas",            "Noble",     element_categories::NobleGases},
  {ElementCategory::UnknownProperties,  "Unknown properties",   "Unkn.",     {}},
};
// clang-format on
static_assert(std::size(ElementCategories) == ElementCategoryCount);

constexpr bool categoriesStandInTheirOrder() {
  for (int i = 0; i < ElementCategoryCount; ++i)
    if (static_cast<int>(ElementCategories[i].category) != i) return false;
  return true;
}
static_assert(categoriesStandInTheirOrder());

// The category of element `atomicNumber` (1 or more).
constexpr ElementCategory elementCategory(int atomicNumber) {
  if (atomicNumber >= FirstOfUnknownProperties) return ElementCategory::UnknownProperties;
  for (const ElementCategoryMembers& category : ElementCategories)
    for (const int z : category.members)
      if (z == atomicNumber) return category.category;
  return ElementCategory::UnknownProperties;  // no element below 110 is left out: the unit test holds it
}

constexpr const char* elementCategoryName(ElementCategory category) {
  return ElementCategories[static_cast<int>(category)].name;
}
