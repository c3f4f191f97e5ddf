// A one-line prompt, or a notice, drawn over one row of a screen and taken
// away again: the row gets back its characters and attributes, and the
// screen its cursor and current attributes, so the screen under it needs to
// know nothing of it.
#pragma once

#include "ui/terminal.h"

// Asks for a line on screen `row`: `prompt` at column 0, then at most
// `length` typed characters (`buffer` holds length + 1). Enter ends the
// line; a lone Escape gives it up, leaving `buffer` empty and returning
// false. The rest of the row is blank while it asks. `prompt` and the line
// must fit the row.
bool promptOnRow(int row, const char* prompt, char* buffer, int length);

// The same, with Tab, Up and Down handed to `handler` (ui/terminal.h). The
// handler may list words above the prompt with listAbovePrompt; the rows
// it covers are given back when the line ends.
bool promptOnRowWithKeys(int row, const char* prompt, char* buffer, int length, LineKeyHandler handler);

// Lists `words` in columns on the rows just above the prompt being asked,
// as many rows as they need (at most ListedRowsCapacity; what does not fit
// is left out), and puts the cursor back where it was on the prompt.
inline constexpr int ListedRowsCapacity = 12;
void listAbovePrompt(const char* const* words, int count);
// Gives back the rows a listing covered, before the prompt ends.
void takeListingAway();

// Shows `notice` on screen `row` until the next key, then gives the row
// back and leaves that key for the next readKey: the key still does what it
// does on the screen under the notice.
void noticeOnRow(int row, const char* notice);
