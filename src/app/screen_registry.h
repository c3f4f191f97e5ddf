// Every screen and every key of the table screen, registered once: its
// keys, its name, its kind and its entry. The main loop's key table is this
// registry; the help check, the random-key soak and the pager tests read it
// too, so adding a screen is one line here.
#pragma once

#include <span>

#include "ui/keys.h"
#include "ui/pager.h"

enum class ScreenKind {
  Pager,       // pages a list: its Pager description, run by runPager
  Menu,        // picks among items with keys until one leaves
  CursorPage,  // the selected element's page; follows the table's cursor
  OneShot,     // a page or a prompt that leaves after one key or one line
  Toggle,      // switches a part of the table screen on or off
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
  const char* name;
  // The characters that open it: letters in lower case (either case opens,
  // but for a screen reached through another, whose keys are exact), or
  // " ", "/", "?".
  const char* keys;
  // A key that is no character and opens it too: Enter, Help or Do;
  // Unknown for none.
  KeyKind namedKey = KeyKind::Unknown;
  ScreenKind kind;
  void (*show)() = nullptr;            // Menu, OneShot, Toggle
  void (*showElement)(int) = nullptr;  // CursorPage: shows the selected element
  Pager (*pager)() = nullptr;          // Pager: its description
  Before before = Before::Nothing;
  After after = After::RedrawTable;
  // The table keys of the screen whose key opens this one ("?" for the
  // licence, C on the help screen); "" for a key of the table itself.
  const char* through = "";
};

std::span<const ScreenEntry> registeredScreens();

// The entry a key of the table screen opens, or nullptr (moves and keys
// bound to nothing).
const ScreenEntry* screenForTableKey(const KeyEvent& key);

// Runs an entry's screen from the table as its kind and its before and
// after say. Returns false for Quit.
bool runTableEntry(const ScreenEntry& entry);
