// Every screen and every key of the table screen, registered once: its
// keys, its name for the ":" line, its line on the help screen, its kind
// and what it runs (app/screen_entry.h). The main loop's key table, the
// ":" line and the help screen's pages are this registry; the random-key
// soak and the pager tests read it too, so adding a screen is one line
// here.
#pragma once

#include <span>

#include "app/screen_entry.h"
#include "ui/keys.h"

std::span<const ScreenEntry> registeredScreens();

// The entry a key of the table screen opens, or nullptr (keys bound to
// nothing). The moves have entries too, for the help screen; the main loop
// moves the cursor before it looks a key up here.
const ScreenEntry* screenForTableKey(const KeyEvent& key);

// Runs an entry's screen from the table as its kind and its before and
// after say. Returns false for Quit.
bool runTableEntry(const ScreenEntry& entry);

// The help screen, its pages laid out from the registry: also the welcome
// screen.
void showHelp();
