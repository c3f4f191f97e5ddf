// The steps through the named groups that the groups screen lights (g), by
// key: l and the right arrow the next group, h and the left arrow the one
// before, k and the up arrow two on, j and the down arrow two back, each
// wrapping round the list. The wheel steps as l and h do (towards the user
// on); a click stays.
#pragma once

#include "ui/keys.h"

// The group after `key` on group `group` (1 to ElementGroupCount), or
// GroupsLeft for any other key.
inline constexpr int GroupsLeft = 0;
int groupAfterKey(int group, const KeyEvent& key);
