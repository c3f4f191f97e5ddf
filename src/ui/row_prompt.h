// A one-line prompt, or a notice, drawn over one row of a screen and taken
// away again: the row gets back its characters and attributes, and the
// screen its cursor and current attributes, so the screen under it needs to
// know nothing of it.
#pragma once

// Asks for a line on screen `row`: `prompt` at column 0, then at most
// `length` typed characters (`buffer` holds length + 1). Enter ends the
// line; a lone Escape gives it up, leaving `buffer` empty and returning
// false. The rest of the row is blank while it asks. `prompt` and the line
// must fit the row.
bool promptOnRow(int row, const char* prompt, char* buffer, int length);

// Shows `notice` on screen `row` until the next key, then gives the row
// back and leaves that key for the next readKey: the key still does what it
// does on the screen under the notice.
void noticeOnRow(int row, const char* notice);
