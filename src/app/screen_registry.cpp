// The registry of screens: one line a screen or a key of the table screen.
#include "app/screen_registry.h"

#include <curses.h>

#include "app/help_pages.h"
#include "app/screen_command.h"
#include "calc/balance/balance_screen.h"
#include "calc/formula_screen.h"
#include "calc/unit_converter.h"
#include "detail/element_detail.h"
#include "detail/ionic_radii.h"
#include "glossary/definitions_screen.h"
#include "help/help_screen.h"
#include "help/licence_viewer.h"
#include "maps/map_screens.h"
#include "plot/plot_screen.h"
#include "reference/reference_screens.h"
#include "table/cursor.h"
#include "table/element_prompt.h"
#include "table/selection_panel.h"
#include "table/table_view.h"
#include "table/toggle_keys.h"
#include "text/characters.h"

namespace {

// Declared ahead of the table, because the ":" entry points to it.
void openScreenByName();

// clang-format off
constexpr ScreenEntry Screens[] = {
  {.name = "detail page", .keys = " ", .namedKey = KeyKind::Enter, .kind = ScreenKind::CursorPage, .showElement = showElementDetail, .after = After::Nothing},
  {.name = "ionic radii", .keys = "r", .help = "Radii, Ionic with Charge States", .kind = ScreenKind::CursorPage, .showElement = showIonicRadii, .after = After::DrawTable},
  {.name = "find an element", .keys = "/", .help = "Find an Element by its Symbol, Name or Atomic Number", .kind = ScreenKind::CursorPage, .show = findElementOnTable, .openWith = findElementNamed, .after = After::Nothing},
  {.name = nullptr, .keys = ":", .help = "Open a Screen by its Name (J: the Names)", .kind = ScreenKind::OneShot, .show = openScreenByName, .after = After::Nothing},
  {.name = "help", .keys = "?", .namedKey = KeyKind::Help, .kind = ScreenKind::OneShot, .show = showHelp},
  {.name = "licence", .keys = "C", .kind = ScreenKind::Pager, .pager = licencePager, .through = "?"},
  {.name = "formula weight", .keys = "f", .help = "Formula Weight Calculator", .kind = ScreenKind::OneShot, .show = showFormulaWeight},
  {.name = "unit converter", .keys = "c", .help = "Conversion between Unit Quantities", .kind = ScreenKind::Menu, .show = showUnitConverter},
  // The equation balancer: "=" for the equals of an equation, no letter being free.
  {.name = "balance", .keys = "=", .help = "Balance an Equation, Amounts of Each", .kind = ScreenKind::OneShot, .show = showEquationBalancer, .openWith = openEquationBalancer},
  {.name = "glossary", .keys = "d", .help = "Definitions of Chemistry", .kind = ScreenKind::Menu, .show = showDefinitions, .before = Before::ClearScreen},
  {.name = "groups", .keys = "g", .help = "Groups of Elements by Common Name", .kind = ScreenKind::Menu, .show = showElementGroups, .before = Before::ClearSelection},
  {.name = "attributes of metals", .keys = "a", .help = "Attributes of the Various Metals", .kind = ScreenKind::Pager, .pager = metalAttributesPager},
  {.name = "bond energies", .keys = "b", .help = "Bond Energies of Inorg. Compounds", .kind = ScreenKind::Pager, .pager = bondEnergiesPager},
  {.name = "electronegativities", .keys = "e", .help = "Electronegativity of the Elements", .kind = ScreenKind::Pager, .pager = electronegativityPager},
  {.name = "ions", .keys = "i", .namedKey = KeyKind::Do, .help = "Ions of the Elements with Names", .kind = ScreenKind::Pager, .pager = ionsPager},
  {.name = "minerals", .keys = "m", .help = "Minerals of the Earth with Formulas", .kind = ScreenKind::Pager, .pager = mineralsPager},
  {.name = "Nobel prizes", .keys = "n", .help = "Nobel Prize Awards for Chemistry", .kind = ScreenKind::Pager, .pager = nobelPrizesPager},
  {.name = "electrochemical series", .keys = "o", .help = "Oxidation Potentials of Elements ", .kind = ScreenKind::Pager, .pager = electrochemicalSeriesPager},
  {.name = "physical constants", .keys = "p", .help = "Physical Constants of Chemistry", .kind = ScreenKind::Pager, .pager = physicalConstantsPager},
  {.name = "solubility products", .keys = "s", .help = "Solubility Products of Compounds", .kind = ScreenKind::Pager, .pager = solubilityProductsPager},
  {.name = "time line", .keys = "t", .help = "Time Line of Chemical Events", .kind = ScreenKind::Pager, .pager = timeLinePager},
  {.name = "units and prefixes", .keys = "u", .help = "Units and Prefixes of Metric System ", .kind = ScreenKind::Pager, .pager = unitsAndPrefixesPager},
  {.name = "forms of the table", .keys = "v", .help = "Various Forms of Periodic Tables", .kind = ScreenKind::Pager, .pager = tableFormsPager},
  // The maps of the table: a property's steps, the states, the years.
  {.name = "trend", .keys = "*", .help = "Map of a Property across the Table", .kind = ScreenKind::CursorPage, .show = showTrendMap, .openWith = showTrendMapOf},
  {.name = "states", .keys = "", .help = "States of Matter at a Temperature", .kind = ScreenKind::OneShot, .show = showStates, .openWith = showStatesAt},
  {.name = "discovery", .keys = "", .help = "Elements Known by a Year", .kind = ScreenKind::OneShot, .show = showDiscovery, .openWith = showDiscoveryIn},
  {.name = "electron configuration", .keys = "w", .help = "Orbital Filling on Table  (toggle)", .kind = ScreenKind::Toggle, .show = flipConfiguration, .after = After::Nothing},
  {.name = "atomic numbers", .keys = "x", .help = "Number the Periodic Table (toggle)", .kind = ScreenKind::Toggle, .show = flipAtomicNumbers, .after = After::Nothing},
  {.name = "element panel", .keys = "y", .help = "Element Weight on table   (toggle)", .kind = ScreenKind::Toggle, .show = flipExpandedView, .after = After::Nothing},
  {.name = "group labels", .keys = "z", .help = "Group Labels on Table     (toggle)", .kind = ScreenKind::Toggle, .show = flipGroupLabels, .after = After::Nothing},
  // A property against atomic number, reached by its name only.
  {.name = "plot", .keys = "", .help = "A Property against Atomic Number", .kind = ScreenKind::OneShot, .show = showPlot, .openWith = showPlotOf},
  {.name = "quit", .keys = "q", .help = "Quit the Program", .kind = ScreenKind::Quit, .after = After::Nothing},
  {.name = nullptr, .keys = "h", .help = "Move LEFT or Use Left Arrow", .kind = ScreenKind::Move, .direction = Direction::Left, .after = After::Nothing},
  {.name = nullptr, .keys = "j", .help = "Move DOWN or Use Down Arrow", .kind = ScreenKind::Move, .direction = Direction::Down, .after = After::Nothing},
  {.name = nullptr, .keys = "k", .help = "Move UP or Use Up Arrow", .kind = ScreenKind::Move, .direction = Direction::Up, .after = After::Nothing},
  {.name = nullptr, .keys = "l", .help = "Move RIGHT or Use Right Arrow", .kind = ScreenKind::Move, .direction = Direction::Right, .after = After::Nothing},
};
// clang-format on

// Where the build checks null pointers, it cannot compare a function with
// null at compile time: ScreenRegistry.* checks this at run time there.
#ifndef QUILLANE_CHECKS_NULL_AT_RUN_TIME
// Not constexpr: reached only where the registry is wrong, it stops the
// build with this name in the message.
void entryDoesNotHoldWhatItsKindRuns() {}

// A wrong entry reaches the non-constexpr call, so the constant evaluation fails and the
// static_assert below stops the build.
constexpr bool everyEntryHoldsWhatItsKindRuns() {
  for (const ScreenEntry& entry : Screens)
    if (!holdsWhatItsKindRuns(entry)) entryDoesNotHoldWhatItsKindRuns();
  return true;
}
// Each entry is checked when the registry is compiled, before any run.
static_assert(everyEntryHoldsWhatItsKindRuns());
#endif

// The help screen's pages, laid out by the compiler: the welcome screen at
// start-up then costs only its drawing.
constexpr HelpPages ScreenHelpPages = composeHelpPages(Screens);

bool opens(const ScreenEntry& entry, const KeyEvent& key) {
  // Entries reached through another screen (the licence, through "?") never open from a key of the
  // table.
  if (entry.through[0] != '\0') return false;
  if (entry.namedKey != KeyKind::Unknown && key.kind == entry.namedKey) return true;
  // Besides a named key, only character and space keys can match.
  if (key.kind != KeyKind::Char && key.kind != KeyKind::Space) return false;
  for (const char* k = entry.keys; *k != '\0'; ++k)
    if (lowerCase(static_cast<unsigned char>(key.code)) == static_cast<unsigned char>(*k)) return true;
  return false;
}

void prepareTable(Before before) {
  switch (before) {
    case Before::Nothing: break;
    case Before::ClearScreen: wclear(stdscr); break;
    // The selection is taken off the table: the panel and configuration are cleared and the
    // selected cell is redrawn plain.
    case Before::ClearSelection:
      clearPanel();
      clearConfiguration();
      drawTableCell(selectedElement(), CellLook::Plain);
      break;
  }
}

void restoreTable(After after) {
  // Nothing leaves the terminal as the screen left it. DrawTable clears and draws but leaves the
  // refresh to the main loop.
  if (after == After::Nothing) return;
  wclear(stdscr);
  drawTableScreen();
  if (after == After::RedrawTable) wrefresh(stdscr);
}

// Whether the program goes on after the ":" line: false for ":quit".
bool goesOn = true;

// ":": a screen by its name, with what follows the name for a screen that
// takes it.
void openScreenByName() {
  char typed[ScreenCommandLength + 1];
  // promptForScreen has already reported any outcome that opens nothing, with the bell.
  const ScreenCommand command = promptForScreen(Screens, typed);
  if (command.outcome != ScreenCommandOutcome::Open) return;
  const ScreenEntry& entry = Screens[command.entry];
  // With no argument, the entry runs as if its key had been pressed. Its result is stored in
  // goesOn, since this function returns nothing and ":quit" has to reach the outer runTableEntry.
  if (command.argument.empty()) {
    goesOn = runTableEntry(entry);
    return;
  }
  // Reaching here means openWith is set: readScreenCommand gives Open with an argument only for an
  // entry that has openWith.
  prepareTable(entry.before);
  entry.openWith(command.argument);
  restoreTable(entry.after);
}

}  // namespace

std::span<const ScreenEntry> registeredScreens() { return Screens; }

const ScreenEntry* screenForTableKey(const KeyEvent& key) {
  // The first entry in registry order that accepts the key wins.
  for (const ScreenEntry& entry : Screens)
    if (opens(entry, key)) return &entry;
  return nullptr;
}

bool runTableEntry(const ScreenEntry& entry) {
  // This runs even for Quit, before the switch returns.
  prepareTable(entry.before);
  switch (entry.kind) {
    // Quit returns before restoreTable, so the table is left as it is.
    case ScreenKind::Quit: return false;
    case ScreenKind::Move: moveCursor(entry.direction); break;
    case ScreenKind::Pager: runPager(entry.pager()); break;
    case ScreenKind::Menu:
    case ScreenKind::OneShot:
    case ScreenKind::Toggle: entry.show(); break;
    case ScreenKind::CursorPage:
      if (entry.showElement)
        entry.showElement(selectedElement());
      else
        entry.show();
      break;
  }
  restoreTable(entry.after);
  // goesOn is cleared only by ":quit", which runs inside the ":" entry's show. The outer run for
  // ":" sees it, resets it to true so the next ":" starts fresh, and returns false to the main
  // loop.
  if (!goesOn) {
    goesOn = true;
    return false;
  }
  return true;
}

void showHelp() {
  // The pages are composed at compile time from the registry, so opening help only draws them.
  showHelpPages(std::span<const HelpPage>(ScreenHelpPages.pages, static_cast<std::size_t>(ScreenHelpPages.count)));
}
