// The named groups of the groups screen that are element categories, by
// their number in ElementGroups (from 1): the lit name takes the category's
// colour. A unit test holds every member of such a group to its category.
#pragma once

#include "elements/element_categories.h"

struct GroupCategory {
  int group;
  ElementCategory category;
};

// clang-format off
inline constexpr GroupCategory GroupCategories[] = {
  {3,  ElementCategory::Metalloid},           // Semi-conducting elements
  {4,  ElementCategory::AlkaliMetal},         // Alkali Metals
  {5,  ElementCategory::AlkalineEarthMetal},  // Alkaline Earths metals
  {7,  ElementCategory::Halogen},             // Halogens
  {8,  ElementCategory::NobleGas},            // Inert Gases
  {9,  ElementCategory::TransitionMetal},     // Transition Metals
  {10, ElementCategory::Lanthanide},          // Lanthanides
  {11, ElementCategory::Actinide},            // Actinides
  {15, ElementCategory::AlkaliMetal},         // Lithium Group
  {16, ElementCategory::AlkalineEarthMetal},  // Beryllium Group
  {21, ElementCategory::Halogen},             // Fluorine Group
  {22, ElementCategory::NobleGas},            // Helium Group
};
// clang-format on

// The category group `group` is, or nullptr where it is none.
constexpr const ElementCategory* categoryOfGroup(int group) {
  for (const GroupCategory& known : GroupCategories)
    if (known.group == group) return &known.category;
  return nullptr;
}
