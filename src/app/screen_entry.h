// What the registry of screens holds for one screen or key of the table
// screen: its keys, its name for the ":" line, its line on the help screen,
// its kind and the one thing its kind runs. A header of types alone, so that
// the registry, the help pages and the ":" line read the same entries
// without including one another.
#pragma once

#include <string_view>

#include "ui/keys.h"
#include "ui/pager.h"

enum class ScreenKind {
  Pager,       // pages a list: its Pager description, run by runPager
  Menu,        // picks among items with keys until one leaves
  CursorPage,  // the selected element's page; follows the table's cursor
  OneShot,     // a page or a prompt that leaves after one key or one line
  Toggle,      // switches a part of the table screen on or off
  Move,        // moves the table's cursor (listed on the help screen)
  Quit,        // ends the program
};

// What the main loop does to the table before a screen, and after it.
enum class Before {
  Nothing,
  ClearScreen,     // the screen expects a cleared terminal
  ClearSelection,  // the screen draws on the table: take the selection off it first
};
enum class After {
  RedrawTable,  // clear, draw the table, refresh
  DrawTable,    // clear and draw the table; the main loop's next step refreshes
  Nothing,      // the screen has redrawn the table itself, or never left it
};

struct ScreenEntry {
  // Its name on the ":" line and on the help's page of names; a unique
  // start of it opens it there. Moves have none.
  const char* name;
  // The characters that open it: letters in lower case (either case opens,
  // but for a screen reached through another, whose keys are exact), or
  // " ", "/", ":", "?".
  const char* keys;
  // A key that is no character and opens it too: Enter, Help or Do;
  // Unknown for none.
  KeyKind namedKey = KeyKind::Unknown;
  // Its action on the help screen's key list, after "k - "; nullptr for a
  // key the list does not show (space, and the keys with lines of their own
  // in the help screen's head).
  const char* help = nullptr;
  ScreenKind kind;
  // The one thing its kind runs: `show` for Menu, OneShot and Toggle (and
  // CursorPage when it needs no element), `showElement` for CursorPage,
  // `pager` for Pager, `direction` for Move; Quit runs nothing.
  void (*show)() = nullptr;
  void (*showElement)(int) = nullptr;
  Pager (*pager)() = nullptr;
  Direction direction = Direction::None;
  // What the ":" line runs when text follows the name (":find Fe"); a screen
  // without it takes nothing after its name.
  void (*openWith)(std::string_view argument) = nullptr;
  Before before = Before::Nothing;
  After after = After::RedrawTable;
  // The table keys of the screen whose key opens this one ("?" for the
  // licence, C on the help screen); "" for a key of the table itself.
  const char* through = "";
};

// Whether an entry holds exactly what its kind runs: checked over the whole
// registry when it is compiled, so a kind cannot disagree with what runs.
constexpr bool holdsWhatItsKindRuns(const ScreenEntry& entry) {
  const bool show = entry.show != nullptr;
  const bool element = entry.showElement != nullptr;
  const bool pager = entry.pager != nullptr;
  const bool move = entry.direction != Direction::None;
  switch (entry.kind) {
    case ScreenKind::Pager: return pager && !show && !element && !move;
    case ScreenKind::Menu:
    case ScreenKind::OneShot:
    case ScreenKind::Toggle: return show && !element && !pager && !move;
    case ScreenKind::CursorPage: return show != element && !pager && !move;
    case ScreenKind::Move: return move && !show && !element && !pager && entry.name == nullptr;
    case ScreenKind::Quit: return !show && !element && !pager && !move;
  }
  return false;
}
