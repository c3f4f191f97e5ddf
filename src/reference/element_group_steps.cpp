// The steps through the named groups.
#include "reference/element_group_steps.h"

#include "reference/element_groups.h"

int groupAfterKey(int group, const KeyEvent& key) {
  constexpr int N = ElementGroupCount;
  switch (directionOf(key)) {
    case Direction::Right: return group + 1 > N ? 1 : group + 1;
    case Direction::Left: return group - 1 < 1 ? N : group - 1;
    case Direction::Up: return group + 2 > N ? group + 2 - N : group + 2;
    case Direction::Down: return group - 2 < 1 ? group - 2 + N : group - 2;
    case Direction::None: break;
  }
  return GroupsLeft;
}
