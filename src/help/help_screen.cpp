// Help screen, which is also the welcome screen at start-up.
//
// Shows: HelpLines, lines 1 to 20 on rows 1 to 20 and the welcome line on
// row 22 in reverse video; rows 0, 21 and 23 stay empty. Keys: C (upper case
// only) opens the licence viewer; any key leaves, C after the licence. Reads
// HelpLines; leaves the screen to its caller, which draws the table again.
#include "help/help_screen.h"

#include <curses.h>

#include <string_view>

#include "help/licence_viewer.h"
#include "ui/keys.h"
#include "ui/terminal.h"

// clang-format off
// One screen line each, blanks as shown; the second column of the key list
// starts at column 40.
constexpr const char* HelpLines[] = {
  "             The Quillane Periodic Table of the Elements v2.0",
  "          Copyright (C) 2026 The Quillane developers",
  "                          To see copyright press \"C\"",
  "                         Commands:  {key} - {action}",
  "                      ? or Help Key Gives This Help Screen       ",
  "",
  "a - Attributes of the Various Metals    n - Nobel Prize Awards for Chemistry",
  "b - Bond Energies of Inorg. Compounds   o - Oxidation Potentials of Elements ",
  "c - Conversion between Unit Quantities  p - Physical Constants of Chemistry",
  "d - Definitions of Chemistry            q - Quit the Program",
  "e - Electronegativity of the Elements   r - Radii, Ionic with Charge States",
  "f - Formula Weight Calculator           s - Solubility Products of Compounds",
  "g - Groups of Elements by Common Name   t - Time Line of Chemical Events",
  "h - Move LEFT or Use Left Arrow         u - Units and Prefixes of Metric System ",
  "i - Ions of the Elements with Names     v - Various Forms of Periodic Tables",
  "j - Move DOWN or Use Down Arrow         w - Orbital Filling on Table  (toggle)",
  "k - Move UP or Use Up Arrow             x - Number the Periodic Table (toggle)",
  "l - Move RIGHT or Use Right Arrow       y - Element Weight on table   (toggle)",
  "m - Minerals of the Earth with Formulas z - Group Labels on Table     (toggle)",
  "/ - Find an Element by its Symbol, Name or Atomic Number",
  "           Welcome to the Quillane Periodic Table of the Elements           ",
};
// clang-format on

namespace {

constexpr int HelpLineCount = sizeof HelpLines / sizeof HelpLines[0];
constexpr int WelcomeRow = 22;

constexpr std::string_view helpLine(int number) { return HelpLines[number - 1]; }

}  // namespace

std::span<const char* const> helpLines() { return HelpLines; }

void showHelp() {
  wclear(stdscr);
  for (int n = 1; n < HelpLineCount; ++n) drawText(n, 0, helpLine(n).data());
  setReverse(1);
  drawText(WelcomeRow, 0, HelpLines[HelpLineCount - 1]);
  setReverse(0);
  wrefresh(stdscr);
  if (readKey().is('C')) showLicence();
}
