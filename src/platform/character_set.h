// Whether the terminal's characters are UTF-8, as the locale of the
// environment names them: a screen that can draw a character beyond ASCII
// (the plot's braille dots) asks here, and writes ASCII otherwise.
#pragma once

// Whether a locale name ("en_GB.UTF-8", "C.utf8") names the UTF-8 character
// set: its part after the "." and before any "@", case and "-" aside.
bool localeNameIsUtf8(const char* name);

// The locale that LC_ALL, LC_CTYPE or LANG names (the first set and not
// empty), read as localeNameIsUtf8 reads it; false when none is set. For
// what is written without curses, which sets no locale.
bool environmentIsUtf8();

// Whether the character set of the locale in force (set with setlocale,
// as main does before curses starts) is UTF-8: false where the locale the
// environment names is not installed, and curses would write a braille
// character as escaped bytes.
bool localeInForceIsUtf8();
