// The registry of screens: one line a screen or a key of the table screen.
#include "app/screen_registry.h"

#include <curses.h>

#include "calc/formula_screen.h"
#include "calc/unit_converter.h"
#include "detail/element_detail.h"
#include "detail/ionic_radii.h"
#include "glossary/definitions_screen.h"
#include "help/help_screen.h"
#include "help/licence_viewer.h"
#include "reference/reference_screens.h"
#include "table/cursor.h"
#include "table/element_prompt.h"
#include "table/selection_panel.h"
#include "table/table_view.h"
#include "table/toggle_keys.h"
#include "text/characters.h"

namespace {

// clang-format off
constexpr ScreenEntry Screens[] = {
  {.name = "detail page", .keys = " ", .namedKey = KeyKind::Enter, .kind = ScreenKind::CursorPage, .showElement = showElementDetail, .after = After::Nothing},
  {.name = "ionic radii", .keys = "r", .kind = ScreenKind::CursorPage, .showElement = showIonicRadii, .after = After::DrawTable},
  {.name = "find an element", .keys = "/", .kind = ScreenKind::CursorPage, .show = findElementOnTable, .after = After::Nothing},
  {.name = "help", .keys = "?", .namedKey = KeyKind::Help, .kind = ScreenKind::OneShot, .show = showHelp},
  {.name = "licence", .keys = "C", .kind = ScreenKind::Pager, .pager = licencePager, .through = "?"},
  {.name = "formula weight", .keys = "f", .kind = ScreenKind::OneShot, .show = showFormulaWeight},
  {.name = "unit converter", .keys = "c", .kind = ScreenKind::Menu, .show = showUnitConverter},
  {.name = "glossary", .keys = "d", .kind = ScreenKind::Menu, .show = showDefinitions, .before = Before::ClearScreen},
  {.name = "groups", .keys = "g", .kind = ScreenKind::Menu, .show = showElementGroups, .before = Before::ClearSelection},
  {.name = "attributes of metals", .keys = "a", .kind = ScreenKind::Pager, .pager = metalAttributesPager},
  {.name = "bond energies", .keys = "b", .kind = ScreenKind::Pager, .pager = bondEnergiesPager},
  {.name = "electronegativities", .keys = "e", .kind = ScreenKind::Pager, .pager = electronegativityPager},
  {.name = "ions", .keys = "i", .namedKey = KeyKind::Do, .kind = ScreenKind::Pager, .pager = ionsPager},
  {.name = "minerals", .keys = "m", .kind = ScreenKind::Pager, .pager = mineralsPager},
  {.name = "Nobel prizes", .keys = "n", .kind = ScreenKind::Pager, .pager = nobelPrizesPager},
  {.name = "electrochemical series", .keys = "o", .kind = ScreenKind::Pager, .pager = electrochemicalSeriesPager},
  {.name = "physical constants", .keys = "p", .kind = ScreenKind::Pager, .pager = physicalConstantsPager},
  {.name = "solubility products", .keys = "s", .kind = ScreenKind::Pager, .pager = solubilityProductsPager},
  {.name = "time line", .keys = "t", .kind = ScreenKind::Pager, .pager = timeLinePager},
  {.name = "units and prefixes", .keys = "u", .kind = ScreenKind::Pager, .pager = unitsAndPrefixesPager},
  {.name = "forms of the table", .keys = "v", .kind = ScreenKind::Pager, .pager = tableFormsPager},
  {.name = "electron configuration", .keys = "w", .kind = ScreenKind::Toggle, .show = flipConfiguration, .after = After::Nothing},
  {.name = "atomic numbers", .keys = "x", .kind = ScreenKind::Toggle, .show = flipAtomicNumbers, .after = After::Nothing},
  {.name = "element panel", .keys = "y", .kind = ScreenKind::Toggle, .show = flipExpandedView, .after = After::Nothing},
  {.name = "group labels", .keys = "z", .kind = ScreenKind::Toggle, .show = flipGroupLabels, .after = After::Nothing},
  {.name = "quit", .keys = "q", .kind = ScreenKind::Quit, .after = After::Nothing},
};
// clang-format on

bool opens(const ScreenEntry& entry, const KeyEvent& key) {
  if (entry.through[0] != '\0') return false;
  if (entry.namedKey != KeyKind::Unknown && key.kind == entry.namedKey) return true;
  if (key.kind != KeyKind::Char && key.kind != KeyKind::Space) return false;
  for (const char* k = entry.keys; *k != '\0'; ++k)
    if (lowerCase(static_cast<unsigned char>(key.code)) == static_cast<unsigned char>(*k)) return true;
  return false;
}

}  // namespace

std::span<const ScreenEntry> registeredScreens() { return Screens; }

const ScreenEntry* screenForTableKey(const KeyEvent& key) {
  for (const ScreenEntry& entry : Screens)
    if (opens(entry, key)) return &entry;
  return nullptr;
}

bool runTableEntry(const ScreenEntry& entry) {
  if (entry.kind == ScreenKind::Quit) return false;
  switch (entry.before) {
    case Before::Nothing: break;
    case Before::ClearScreen: wclear(stdscr); break;
    case Before::ClearSelection:
      clearPanel();
      clearConfiguration();
      drawTableCell(selectedElement(), CellLook::Plain);
      break;
  }
  if (entry.pager) runPager(entry.pager());
  if (entry.show) entry.show();
  if (entry.showElement) entry.showElement(selectedElement());
  if (entry.after == After::Nothing) return true;
  wclear(stdscr);
  drawTableScreen();
  if (entry.after == After::RedrawTable) wrefresh(stdscr);
  return true;
}
