// The keys w x y z of the table screen: each flips one switch and shows or
// takes away its part of the screen at once.
#include "table/toggle_keys.h"

#include <curses.h>

#include "table/display_toggles.h"
#include "table/selection_panel.h"
#include "table/table_view.h"

void flipConfiguration() {
  displayToggles.showConfiguration = !displayToggles.showConfiguration;
  if (!displayToggles.showConfiguration) clearConfiguration();
}

void flipAtomicNumbers() {
  displayToggles.showAtomicNumbers = !displayToggles.showAtomicNumbers;
  drawAtomicNumbers();
  wrefresh(stdscr);
}

void flipExpandedView() {
  displayToggles.showExpandedView = !displayToggles.showExpandedView;
  if (!displayToggles.showExpandedView) clearPanel();
}

void flipGroupLabels() {
  displayToggles.showGroupLabels = !displayToggles.showGroupLabels;
  drawGroupLabels(displayToggles.showGroupLabels);
  wrefresh(stdscr);
}
