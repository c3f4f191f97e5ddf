// "/" on the table and on the screens that follow the cursor: a prompt on
// the bottom row for an element by symbol, name or number, and the cursor
// put on the element found.
#pragma once

#include <string_view>

#include "ui/keys.h"

inline constexpr int ElementPromptRow = 23;
inline constexpr const char* ElementPrompt = "Find element (symbol, name or number): ";
inline constexpr int ElementPromptLength = 24;  // characters typed

// Asks for an element and puts CursorCell on it; returns its atomic number.
// Returns 0 when the user gave up (Escape, or an empty line) or when no
// element matches; then the bell rings and the row says so until the next
// key, which the screen then reads as typed. The bottom row is given back as
// it was either way.
int promptForElement();

// The table's "/": the cursor goes to the element asked for.
void findElementOnTable();

// The same for an element already typed (":find Fe"): the cursor goes to
// it, or the bottom row says that none matches, with the bell.
void findElementNamed(std::string_view typed);

// A key of a screen that follows the cursor, "/" included: the element to
// show next (a move, or the element "/" found), StayOnElement when "/" found
// nothing and the screen stays as it is, or 0 for a key that leaves.
inline constexpr int StayOnElement = -1;
int followCursor(const KeyEvent& key);
