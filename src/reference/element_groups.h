// Named groups of elements that the groups screen lights on the table: the
// name, 24 characters with the name centred in blanks, and the members'
// atomic numbers in the order they are lit. The metals list actinium twice,
// as the list always has; lighting a cell twice changes nothing. The lists
// run to 118; a member past the last element on the table shown is not lit.
// A group defined by its column (the alkaline earths, the chalkogens, the
// halogens, the inert gases and the groups named after an element) takes in
// all of that column; the metals, non-metals and semi-conductors stop at
// 109, since the chemistry of the elements after it is not known.
#pragma once

#include <iterator>
#include <span>
#include <string_view>

struct ElementGroup {
  const char* name;
  std::span<const int> members;
};

namespace element_groups {

// clang-format off
inline constexpr int Metals[] = {
  3, 4, 11, 12, 13, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 37, 38, 39, 40, 41, 42, 43, 44, 45,
  46, 47, 48, 49, 50, 51, 55, 56, 57, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 87, 58, 59, 60, 61, 62,
  63, 64, 65, 66, 67, 68, 69, 70, 71, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 88, 89, 104,
  105, 106, 107, 108, 109,
};
inline constexpr int NonMetals[] = {1, 6, 7, 15, 8, 16, 9, 17, 35, 53, 85, 2, 10, 18, 36, 54, 86};
inline constexpr int SemiConducting[] = {5, 14, 32, 33, 34, 51, 52};
inline constexpr int AlkaliMetals[] = {3, 11, 19, 37, 55, 87};
inline constexpr int AlkalineEarths[] = {4, 12, 20, 38, 56, 88};
inline constexpr int Chalkogens[] = {8, 16, 34, 52, 84, 116};
inline constexpr int Halogens[] = {9, 17, 35, 53, 85, 117};
inline constexpr int InertGases[] = {2, 10, 18, 36, 54, 86, 118};
inline constexpr int TransitionMetals[] = {
  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 57, 72, 73, 74, 75, 76, 77, 78,
  79, 80, 89, 104, 105, 106, 107, 108, 109, 110, 111, 112,
};
inline constexpr int Lanthanides[] = {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
inline constexpr int Actinides[] = {90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103};
inline constexpr int RareEarths[] = {21, 39, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
inline constexpr int PlatinumGroup[] = {44, 45, 46, 76, 77, 78};
inline constexpr int Transuranics[] = {
  93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
  117, 118,
};
inline constexpr int LithiumGroup[] = {3, 11, 19, 37, 55, 87};
inline constexpr int BerylliumGroup[] = {4, 12, 20, 38, 56, 88};
inline constexpr int BoronGroup[] = {5, 13, 31, 49, 81, 113};
inline constexpr int CarbonGroup[] = {6, 14, 32, 50, 82, 114};
inline constexpr int NitrogenGroup[] = {7, 15, 33, 51, 83, 115};
inline constexpr int OxygenGroup[] = {8, 16, 34, 52, 84, 116};
inline constexpr int FluorineGroup[] = {9, 17, 35, 53, 85, 117};
inline constexpr int HeliumGroup[] = {2, 10, 18, 36, 54, 86, 118};
inline constexpr int ScandiumGroup[] = {21, 39, 57, 89};
inline constexpr int TitaniumGroup[] = {22, 40, 72, 104};
inline constexpr int VanadiumGroup[] = {23, 41, 73, 105};
inline constexpr int ChromiumGroup[] = {24, 42, 74, 106};
inline constexpr int ManganeseGroup[] = {25, 43, 75, 107};
// The iron triad; the platinum metals below it are the Platinum Group.
inline constexpr int IronGroup[] = {26, 27, 28};
inline constexpr int CopperGroup[] = {29, 47, 79, 111};
inline constexpr int ZincGroup[] = {30, 48, 80, 112};
inline constexpr int Period1[] = {1, 2};
inline constexpr int Period2[] = {3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr int Period3[] = {11, 12, 13, 14, 15, 16, 17, 18};
inline constexpr int Period4[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
inline constexpr int Period5[] = {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
inline constexpr int Period6[] = {
  55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82,
  83, 84, 85, 86,
};
inline constexpr int Period7[] = {
  87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
  111, 112, 113, 114, 115, 116, 117, 118,
};
// clang-format on

}  // namespace element_groups

// Group 1 is ElementGroups[0].
// clang-format off
inline constexpr ElementGroup ElementGroups[] = {
  {"         Metals         ", element_groups::Metals},
  {"       Non-metals       ", element_groups::NonMetals},
  {"Semi-conducting elements", element_groups::SemiConducting},
  {"     Alkali Metals      ", element_groups::AlkaliMetals},
  {" Alkaline Earths metals ", element_groups::AlkalineEarths},
  {"      Chalkogens        ", element_groups::Chalkogens},
  {"       Halogens         ", element_groups::Halogens},
  {"      Inert Gases       ", element_groups::InertGases},
  {"   Transition Metals    ", element_groups::TransitionMetals},
  {"      Lanthanides       ", element_groups::Lanthanides},
  {"       Actinides        ", element_groups::Actinides},
  {"   Rare Earth Metals    ", element_groups::RareEarths},
  {"    Platinum Group      ", element_groups::PlatinumGroup},
  {"     Transuranics       ", element_groups::Transuranics},
  {"     Lithium Group      ", element_groups::LithiumGroup},
  {"    Beryllium Group     ", element_groups::BerylliumGroup},
  {"       Boron Group      ", element_groups::BoronGroup},
  {"      Carbon Group      ", element_groups::CarbonGroup},
  {"     Nitrogen Group     ", element_groups::NitrogenGroup},
  {"      Oxygen Group      ", element_groups::OxygenGroup},
  {"     Fluorine Group     ", element_groups::FluorineGroup},
  {"      Helium Group      ", element_groups::HeliumGroup},
  {"     Scandium Group     ", element_groups::ScandiumGroup},
  {"     Titanium Group     ", element_groups::TitaniumGroup},
  {"     Vanadium Group     ", element_groups::VanadiumGroup},
  {"     Chromium Group     ", element_groups::ChromiumGroup},
  {"    Manganese Group     ", element_groups::ManganeseGroup},
  {"       Iron Group       ", element_groups::IronGroup},
  {"      Copper Group      ", element_groups::CopperGroup},
  {"       Zinc Group       ", element_groups::ZincGroup},
  {"       1st Period       ", element_groups::Period1},
  {"       2nd Period       ", element_groups::Period2},
  {"       3rd Period       ", element_groups::Period3},
  {"       4th Period       ", element_groups::Period4},
  {"       5th Period       ", element_groups::Period5},
  {"       6th Period       ", element_groups::Period6},
  {"       7th Period       ", element_groups::Period7},
};
// clang-format on
inline constexpr int ElementGroupCount = static_cast<int>(std::size(ElementGroups));
static_assert(ElementGroupCount == 37);

constexpr bool everyGroupNameIs24Wide() {
  for (const ElementGroup& group : ElementGroups)
    if (std::string_view(group.name).size() != 24) return false;
  return true;
}
static_assert(everyGroupNameIs24Wide());
