// The named groups: the list as it stands, and the steps the keys take
// through it, both ends wrapping round.
#include <gtest/gtest.h>

#include <set>

#include "elements/element_record.h"
#include "reference/element_group_steps.h"
#include "reference/element_groups.h"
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
      EXPECT_LE(z, ElementCount) << group.name;
    }
  // The periods hold every element once.
  std::set<int> periods;
  for (int g = 30; g < 37; ++g)
    for (const int z : ElementGroups[g].members) EXPECT_TRUE(periods.insert(z).second) << z;
  EXPECT_EQ(periods.size(), static_cast<std::size_t>(ElementCount));
}

}  // namespace
