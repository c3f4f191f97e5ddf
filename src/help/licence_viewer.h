// The licence viewer: pages LicenceText on rows 2 to 22.
#pragma once

#include "ui/pager.h"

inline constexpr int LicenceFirstRow = 2;
inline constexpr int LicenceLastRow = 22;
inline constexpr int LicencePageLines = LicenceLastRow - LicenceFirstRow + 1;
// Enter goes back this many lines from the end of the page shown: one line
// less than a page, so a full page scrolls by one line and the short last
// page turns into the last 20 lines.
inline constexpr int LicenceStepBack = 20;

// The licence as a pager: 21 lines a page from column 0, no header, no
// prompt; space pages on, Enter steps back, any other key leaves.
Pager licencePager();

// Shows the licence from its first line.
void showLicence();
