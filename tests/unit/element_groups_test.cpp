// The named groups: the list as it stands, and the steps the keys take
// through it, both ends wrapping round.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "elements/element_record.h"
#include "reference/element_group_steps.h"
#include "reference/element_groups.h"
#include "table/cursor.h"
#include "ui/keys.h"

namespace {

constexpr KeyEvent typed(int byte) { return {KeyKind::Char, byte}; }

TEST(ElementGroups, StepsAndWrapsByTheKeys) {
  constexpr KeyEvent Up{KeyKind::Up, 0}, Down{KeyKind::Down, 0}, Left{KeyKind::Left, 0}, Right{KeyKind::Right, 0};
  constexpr KeyEvent Space{KeyKind::Space, ' '}, Enter{KeyKind::Enter, 13}, Help{KeyKind::Help, 0};
  constexpr KeyEvent Do{KeyKind::Do, 0}, Unknown{KeyKind::Unknown, 0};
  struct Case {
    int group;
    KeyEvent key;
    int next;
  };
  // clang-format off
  const Case cases[] = {
      {1,  typed('l'), 2},  {1,  typed('L'), 2},  {1, Right, 2},  {36, typed('l'), 37},
      {37, typed('l'), 1},  {37, Right, 1},                              // past the last: the first
      {2,  typed('h'), 1},  {2,  typed('H'), 1},  {2, Left, 1},
      {1,  typed('h'), 37}, {1,  Left, 37},                              // before the first: the last
      {1,  typed('k'), 3},  {1,  typed('K'), 3},  {1, Up, 3},     {35, typed('k'), 37},
      {36, typed('k'), 1},  {37, typed('k'), 2},  {37, Up, 2},           // two on, wrapping
      {3,  typed('j'), 1},  {3,  typed('J'), 1},  {3, Down, 1},
      {1,  typed('j'), 36}, {2,  typed('j'), 37}, {2, Down, 37},         // two back, wrapping
      {1,  Space, GroupsLeft},     {1, Enter, GroupsLeft},   {1, typed('q'), GroupsLeft},
      {5,  typed('g'), GroupsLeft}, {5, typed('9'), GroupsLeft}, {5, typed('2'), GroupsLeft},
      {5,  Help, GroupsLeft},       {5, Do, GroupsLeft},      {5, Unknown, GroupsLeft},
      {5,  typed(27), GroupsLeft},
      // The wheel steps as l and h, towards the user on; a click stays.
      {1,  {KeyKind::WheelDown, 0, 5, 5}, 2},  {37, {KeyKind::WheelDown, 0, 5, 5}, 1},
      {2,  {KeyKind::WheelUp, 0, 5, 5}, 1},    {1,  {KeyKind::WheelUp, 0, 5, 5}, 37},
      {5,  {KeyKind::Click, 0, 10, 34}, 5},    {5,  {KeyKind::MouseOther, 0, 10, 34}, 5},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(groupAfterKey(c.group, c.key), c.next) << "group " << c.group << ", key " << c.key.code;
}

TEST(ElementGroups, EveryMemberIsAnElementOfTheTable) {
  std::set<int> metals;
  for (const int z : ElementGroups[0].members) metals.insert(z);
  EXPECT_EQ(ElementGroups[0].members.size(), 88u);  // actinium listed twice
  EXPECT_EQ(metals.size(), 87u);
  for (const ElementGroup& group : ElementGroups)
    for (const int z : group.members) {
      EXPECT_GE(z, 1) << group.name;
      EXPECT_LE(z, ModernElementCount) << group.name;
    }
  // The periods hold every element once.
  std::set<int> periods;
  for (int g = 30; g < 37; ++g)
    for (const int z : ElementGroups[g].members) EXPECT_TRUE(periods.insert(z).second) << z;
  EXPECT_EQ(periods.size(), static_cast<std::size_t>(ModernElementCount));
}

const ElementGroup& groupNamed(std::string_view name) {
  for (const ElementGroup& group : ElementGroups)
    if (std::string_view(group.name).find(name) != std::string_view::npos) return group;
  ADD_FAILURE() << "no group " << name;
  return ElementGroups[0];
}

std::set<int> membersOf(std::string_view name) {
  const ElementGroup& group = groupNamed(name);
  return {group.members.begin(), group.members.end()};
}

// Every element past uranium is transuranic, and nothing else is.
TEST(ElementGroups, TheTransuranicsAreEveryElementPastUranium) {
  std::set<int> expected;
  for (int z = 93; z <= ModernElementCount; ++z) expected.insert(z);
  EXPECT_EQ(membersOf("Transuranics"), expected);
  for (const int z : groupNamed("Transuranics").members) EXPECT_GT(z, 92);
}

// A group named by a column of the table holds that column whole, from the
// element it is named after down to the last row.
TEST(ElementGroups, EveryMemberOfAColumnGroupStandsInItsColumn) {
  const std::string_view columnGroups[] = {
      "Alkali Metals",  "Alkaline Earths", "Chalkogens",      "Halogens",       "Inert Gases",
      "Lithium Group",  "Beryllium Group", "Boron Group",     "Carbon Group",   "Nitrogen Group",
      "Oxygen Group",   "Fluorine Group",  "Helium Group",    "Scandium Group", "Titanium Group",
      "Vanadium Group", "Chromium Group",  "Manganese Group", "Copper Group",   "Zinc Group",
  };
  for (const std::string_view name : columnGroups) {
    const std::set<int> members = membersOf(name);
    ASSERT_FALSE(members.empty()) << name;
    const GridCell first = gridCellOf(*members.begin());
    std::set<int> column;
    for (int r = first.row; r <= 7; ++r)
      if (TableGrid[r][first.column] != 0) column.insert(TableGrid[r][first.column]);
    EXPECT_EQ(members, column) << name;
  }
}

TEST(ElementGroups, AlkalineEarthsAndTheIronTriad) {
  EXPECT_EQ(membersOf("Alkaline Earths"), (std::set<int>{4, 12, 20, 38, 56, 88}));
  EXPECT_EQ(membersOf("Iron Group"), (std::set<int>{26, 27, 28}));
  EXPECT_EQ(membersOf("Platinum Group"), (std::set<int>{44, 45, 46, 76, 77, 78}));
  // Names, order and count of the list stand as they were.
  EXPECT_STREQ(ElementGroups[4].name, " Alkaline Earths metals ");
  EXPECT_STREQ(ElementGroups[27].name, "       Iron Group       ");
}

}  // namespace
