// The help screen: every key of the table screen, and the names that the
// ":" line takes. Also the welcome screen. Its pages are composed from the
// registry of screens (app/help_pages); this draws them and turns them.
#pragma once

#include <span>

inline constexpr int HelpPageRows = 24;
inline constexpr int HelpRowWidth = 80;
// The row of the welcome line, in reverse video on every page.
inline constexpr int WelcomeRow = 22;

// The head of the first page, lines 1 to 5 on rows 1 to 5: the title, the
// notice, the way to the licence, the heading of the key list and the help
// key's own line. Constants, so that the registry's pages can be laid out
// by the compiler.
// clang-format off
inline constexpr const char* HelpHead[5] = {
  "             The Quillane Periodic Table of the Elements v2.0",
  "          Copyright (C) 2026 The Quillane developers",
  "                          To see copyright press \"C\"",
  "                         Commands:  {key} - {action}",
  "                      ? or Help Key Gives This Help Screen       ",
};
// The mouse's one rule, on row 6 under the head.
inline constexpr const char* HelpMouseLine =
    "   Mouse (--mouse): a click selects, a click on the selected opens; wheel pages";
// The welcome line, row 22 of every page.
inline constexpr const char* WelcomeLine = "           Welcome to the Quillane Periodic Table of the Elements           ";
// clang-format on

// One page: every row's text, blanks as shown.
struct HelpPage {
  char rows[HelpPageRows][HelpRowWidth + 1];
};

// Shows the first page and waits for keys: J (or the wheel towards the
// user) turns to the next page, K (or the wheel away) back; upper-case C
// opens the licence, then leaves; any other key leaves, used up, a click
// too. J on the last page leaves too; the wheel stops there.
void showHelpPages(std::span<const HelpPage> pages);
