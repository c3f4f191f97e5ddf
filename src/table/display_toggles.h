// The four switches of the home screen. The command line can switch them off
// at start; the keys w, x, y and z of the table screen flip them.
#pragma once

struct DisplayToggles {
  int showGroupLabels = 1;    // group labels on row 2, period labels in column 2
  int showAtomicNumbers = 1;  // numbers above the symbols
  int showConfiguration = 1;  // electron configuration on rows 17 and 18
  int showExpandedView = 1;   // number, name and weight beside the table
};
extern DisplayToggles displayToggles;
