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
#include "platform/version.h"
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
constexpr int KeyListFirst = 7;  // line numbers, from 1
constexpr int KeyListLast = 19;
constexpr int SecondColumn = 40;

constexpr std::string_view helpLine(int number) { return HelpLines[number - 1]; }

constexpr int leadingBlanks(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? static_cast<int>(line.size()) : static_cast<int>(first);
}

constexpr int trailingBlanks(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? static_cast<int>(line.size()) : static_cast<int>(line.size() - last - 1);
}

constexpr bool everyLineFitsTheScreen() {
  for (int n = 1; n <= HelpLineCount; ++n)
    if (helpLine(n).size() > 80) return false;
  return true;
}

// "x - " at column 0 and at column 40, after at least one blank.
constexpr bool keyListInTwoColumns() {
  for (int n = KeyListFirst; n <= KeyListLast; ++n) {
    const std::string_view line = helpLine(n);
    if (line.size() < SecondColumn + 4 || line[SecondColumn - 1] != ' ') return false;
    if (line.substr(1, 3) != " - " || line.substr(SecondColumn + 1, 3) != " - ") return false;
    if (line[0] != 'a' + (n - KeyListFirst) || line[SecondColumn] != 'n' + (n - KeyListFirst)) return false;
  }
  return true;
}

static_assert(HelpLineCount == 21);
static_assert(everyLineFitsTheScreen());
static_assert(keyListInTwoColumns());
static_assert(helpLine(14).size() == 80, "the longest line takes the full width");
static_assert(leadingBlanks(helpLine(1)) == 13);
static_assert(helpLine(1).ends_with(ProgramVersion) &&
                  helpLine(1)[helpLine(1).size() - std::string_view(ProgramVersion).size() - 1] == 'v',
              "the title shows the version --version prints");
static_assert(leadingBlanks(helpLine(2)) == 10);
static_assert(leadingBlanks(helpLine(3)) == 26 && helpLine(3).ends_with("\"C\""));
static_assert(leadingBlanks(helpLine(4)) == 25);
static_assert(leadingBlanks(helpLine(5)) == 22 && trailingBlanks(helpLine(5)) == 7);
static_assert(helpLine(6).empty());
static_assert(helpLine(20).starts_with("/ - "), "the find key, in the key list's own form");
static_assert(trailingBlanks(helpLine(8)) == 1 && trailingBlanks(helpLine(14)) == 1);
static_assert(leadingBlanks(helpLine(21)) == 11 && trailingBlanks(helpLine(21)) == 11);

}  // namespace

void showHelp() {
  wclear(stdscr);
  for (int n = 1; n < HelpLineCount; ++n) drawText(n, 0, helpLine(n).data());
  setReverse(1);
  drawText(WelcomeRow, 0, HelpLines[HelpLineCount - 1]);
  setReverse(0);
  wrefresh(stdscr);
  if (readKey().is('C')) showLicence();
}
