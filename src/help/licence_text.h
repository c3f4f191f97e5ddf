// The licence text that the licence viewer pages.
#pragma once

#include <cstddef>

// Marks the end of LicenceText; never shown.
inline constexpr const char* LicenceEnd = "EndOfList";
// No line is wider than this.
inline constexpr std::size_t LicenceWidth = 72;

// The GNU General Public License, version 2, one line of text each, a blank
// line as " ", ending with LicenceEnd.
extern const char* const LicenceText[];
// The lines before LicenceEnd.
extern const int LicenceLineCount;
