// The steps through the named groups.
#include "reference/element_group_steps.h"

#include "reference/element_groups.h"

int groupAfterKey(int group, const KeyEvent& key) {
  constexpr int N = ElementGroupCount;
  // The wheel steps as it pages elsewhere: towards the user on, away back;
  // a click or another report changes nothing.
  if (key.kind == KeyKind::WheelDown) return group + 1 > N ? 1 : group + 1;
  if (key.kind == KeyKind::WheelUp) return group - 1 < 1 ? N : group - 1;
  if (isMouseReport(key)) return group;
  switch (directionOf(key)) {
    case Direction::Right: return group + 1 > N ? 1 : group + 1;
    case Direction::Left: return group - 1 < 1 ? N : group - 1;
    case Direction::Up: return group + 2 > N ? group + 2 - N : group + 2;
    case Direction::Down: return group - 2 < 1 ? group - 2 + N : group - 2;
    case Direction::None: break;
  }
  return GroupsLeft;
}
