// The home screen: title, hint, group and period labels, atomic numbers and
// the 109 symbols. The selection (highlight, panel, configuration) is the
// main loop's.
#pragma once

struct DisplayToggles {
  int showGroupLabels = 1;
  int showAtomicNumbers = 1;
  int showConfiguration = 1;
  int showExpandedView = 1;
};
extern DisplayToggles displayToggles;

// Draws onto what the screen holds; callers clear before and refresh after.
void drawTableScreen();
// Draws the labels when `on`, blanks their places otherwise.
void drawGroupLabels(int on);
// The atomic numbers above the symbols, or three blanks each when they are off.
void drawAtomicNumbers();
// An element's symbol line in the current attributes.
void drawPlainSymbol(int atomicNumber);
