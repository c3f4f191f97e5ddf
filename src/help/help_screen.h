// The help screen: every key of the table screen. Also the welcome screen.
#pragma once

#include <span>

// The screen's 21 lines: lines 1 to 20 on rows 1 to 20, line 21 (the welcome
// line) on row 22 in reverse video.
extern const char* const HelpLines[];
std::span<const char* const> helpLines();

// Shows the help screen and waits for one key; upper-case C opens the
// licence first. The key is used up either way.
void showHelp();
