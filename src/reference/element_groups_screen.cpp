// Groups of elements lit on the table (key g).
//
// Shows: over the table as the main loop leaves it, the symbol lines of the
// current group's members in reverse video and its name, also in reverse
// video, at (8, 20) in the gap of period 3; in colour, each member in its
// category's colour, and the name in its category's where the group is one. Keys: l and h (and the right
// and left arrows) the next and the previous group, k and j (up and down)
// two on and two back, wrapping round the list; any other key leaves.
// Reads ElementGroups and the element placement; leaves every cell and the
// name row plain, and the screen to the main loop, which redraws the table.
#include "elements/element_record.h"
#include "reference/element_group_steps.h"
#include "reference/element_groups.h"
#include "reference/group_categories.h"
#include "reference/reference_screens.h"
#include "table/category_colours.h"
#include "table/table_view.h"
#include "ui/keys.h"
#include "ui/terminal.h"

#include <curses.h>

namespace {

constexpr int NameRow = 8, NameColumn = 20, NameWidth = 32;

void drawGroup(int group, CellLook look) {
  for (const int member : ElementGroups[group - 1].members)
    if (member <= elementsOnTable()) drawTableCell(member, look);
  if (look == CellLook::Lit) {
    if (const ElementCategory* category = categoryOfGroup(group)) setColour(categoryColour(*category));
    setReverse(1);
    drawText(NameRow, NameColumn, ElementGroups[group - 1].name);
    setReverse(0);
    setColour(0);
  } else {
    drawBlanks(NameRow, NameColumn, NameWidth);
  }
}

}  // namespace

void showElementGroups() {
  int currentGroup = 1;  // every visit starts at the metals
  for (;;) {
    drawGroup(currentGroup, CellLook::Lit);
    parkCursor();
    wrefresh(stdscr);
    const KeyEvent key = readKey();
    drawGroup(currentGroup, CellLook::Plain);
    wrefresh(stdscr);
    const int next = groupAfterKey(currentGroup, key);
    if (next == GroupsLeft) return;
    currentGroup = next;
  }
}
