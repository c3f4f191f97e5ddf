// The help screen's pages, laid out from the registry of screens: the first
// page lists every key of the table with its line, the letters in two
// columns in the order of the alphabet and the other keys below them; the
// pages after it list the names that the ":" line takes, with their keys.
// Composed without a terminal.
#pragma once

#include <span>

#include "app/screen_entry.h"
#include "help/help_screen.h"

inline constexpr int HelpPageCapacity = 4;
inline constexpr int HelpKeyListRow = 7;     // the first row of the key list
inline constexpr int HelpSecondColumn = 40;  // the right-hand column of a list
inline constexpr int HelpNameRows = 13;      // rows of names a page holds in each column

struct HelpPages {
  HelpPage pages[HelpPageCapacity];
  int count;
};

// The pages for `entries`. Stops the build where the keys or names do not
// fit their rows (see the check in the registry).
const HelpPages& composeHelpPages(std::span<const ScreenEntry> entries);

// The label of an entry's keys on the pages of names: "d", "Enter", "?, C".
void describeKeys(const ScreenEntry& entry, char* out, int size);
