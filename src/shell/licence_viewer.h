// The licence viewer: pages LicenceText on rows 2 to 22.
#pragma once

inline constexpr int LicenceFirstRow = 2;
inline constexpr int LicenceLastRow = 22;
inline constexpr int LicencePageLines = LicenceLastRow - LicenceFirstRow + 1;
// Enter goes back this many lines from the end of the page shown: one line
// less than a page, so a full page scrolls by one line and the short last
// page turns into the last 20 lines.
inline constexpr int LicenceStepBack = 20;
// nextLicencePage's answer for a key that leaves the viewer.
inline constexpr int LicenceLeave = -1;

// One past the last line of the page that starts at `first`, when every row
// of the page can be drawn.
int licencePageEnd(int first, int lineCount);

// The first line of the page to show after `key` on a page whose lines end
// just before `end`: the next page for space, 20 lines back for Enter, or
// LicenceLeave (any other key, or space on the page that reached the end).
int nextLicencePage(int key, int end, int lineCount);

// Shows the licence from its first line; space pages on, Enter steps back,
// any other key returns.
void showLicence();
