// Terminal modes, raw key bytes, the bell, attributes and writing at a
// place: everything that talks to the terminal directly lives here, so the
// screens only draw and decide. Restoring the terminal on every way out is
// here too; parts that hold a resource of their own (the audio stream) hang
// an exit hook on it instead of being known to this module.
#pragma once

#include <span>

#include "ui/background.h"

inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

// Starts curses, sets the input modes and the signal handlers. Exits with
// status 1 and a one-line message on a terminal that cannot place the cursor
// or is smaller than 80x24.
void startTerminal();

// Runs on the way out, before the terminal is restored, last added first.
using ExitHook = void (*)();
inline constexpr int ExitHookCapacity = 8;
void addExitHook(ExitHook hook);

// Runs the exit hooks, clears and restores the terminal, then ends the
// process. The only place where curses is ended.
[[noreturn]] void quitProgram(int status);

// Answers the signals that came while the program waited on something other
// than a key (a clip playing, a recording): a resize redraws, Ctrl-Z
// suspends, a signal that ends the program ends it here. What was waited
// on then goes on.
void answerPendingSignals();

// One key as the terminal sent it: its first byte and, after an Escape, the
// bytes that came with it up to the sequence's final byte. Typed-ahead keys
// are thrown away. End of input or a hang-up ends the program. Screens read
// keys through readKey (ui/keys.h), which decodes these bytes.
inline constexpr int SequenceCapacity = 16;
// How long the next byte of a sequence is waited for. A lone Escape is
// followed by nothing; the rest of a real sequence arrives in the same
// write, or, over a slow link, soon after. A quarter of a second per byte
// tells them apart without making Escape feel slow.
inline constexpr int SequenceByteWaitMs = 250;
struct RawKey {
  int first;  // 0 to 255
  unsigned char sequence[SequenceCapacity];
  int sequenceLength;
};
RawKey readRawKey();

// Whether the bytes collected after an Escape are a whole sequence: the
// first is taken whatever it is, then bytes up to a final byte (@ to ~), as
// in ESC [ C, ESC [ 2 8 ~, ESC O A, ESC [ 1 ; 5 C; the linux console's
// ESC [ [ A has a second "[" that is no final byte; the old X10 mouse
// report ESC [ M is followed by three bytes of any value. A sequence never
// passes SequenceCapacity bytes: readRawKey keeps those, and reads what is
// left of a longer one up to its final byte and drops it. Nothing after a
// sequence's end is read, so the next key stays a key.
inline constexpr int LegacyMouseReportLength = 5;  // after the Escape: "[M" and three bytes
bool endsEscapeSequence(std::span<const unsigned char> collected);

// Reads one line of at most `length` bytes at the cursor, echoed as it is
// typed; Enter ends it, the erase key takes back a character, Ctrl-U the
// whole line; arrow and function keys type nothing. Resizing and suspending
// keep the line and its text. End of input or a hang-up ends the program, as
// in readRawKey.
void readLine(char* buffer, int length);
// The same, of at most `characters` characters in the `length` bytes.
void readLine(char* buffer, int length, int characters);
// The same, but a lone Escape gives up: returns false with `buffer` empty.
// Returns true when Enter ended the line.
bool readLineUnlessEscaped(char* buffer, int length);

// Keys that a typing line leaves to its owner: Tab, and the Up and Down
// arrows. The owner may give the line a new text: it writes it into `text`
// (room for `length` bytes and the terminator) and returns true; the line
// shows it at once, as if typed.
enum class LineKey { Complete, Earlier, Later };
using LineKeyHandler = bool (*)(LineKey key, char* text, int length);
// readLineUnlessEscaped, with Tab, Up and Down handed to `handler`.
bool readLineWithKeys(char* buffer, int length, LineKeyHandler handler);

// Throws away typed-ahead input.
void discardPendingInput();

void ringBell();
void setBold(int on);
void setBlink(int on);
void setReverse(int on);

// Colour: asked for on the command line (--color=auto|always|never), used
// only where the terminal has at least 8 colours, and in auto only while
// NO_COLOR is unset or empty. Without it the program writes what it always
// wrote, byte for byte: no colour is started and nothing is drawn in one.
enum class ColourChoice { Auto, Always, Never };
inline constexpr int BasicColourCount = 8;
bool coloursWanted(ColourChoice choice, int terminalColours, const char* noColor);

// A foreground colour on the terminal's default background: `rich` of the
// 256-colour palette where there are 256 or more; otherwise one of the 8
// basic colours, made bright where `basicBold`: its bright colour (8 on)
// where the terminal has 16, with bold where it has 8.
struct TextColour {
  short rich;
  short basic;
  bool basicBold;
};
inline constexpr int TextColourCapacity = 16;
// The red, green and blue (0xRRGGBB) of colour `index` of xterm's
// 256-colour palette, as a direct-colour terminal is given it.
int paletteTrueColour(int index);
// The same colours, one list for each background, in the same order.
struct ColourPalettes {
  std::span<const TextColour> onDark;
  std::span<const TextColour> onLight;
};
// After startTerminal: starts colour when coloursWanted says so, finds the
// background (findBackground, only then) and takes its palette's colours as
// the colours setColour names 1, 2 and on.
void startColours(ColourChoice choice, BackgroundChoice background, ColourPalettes palettes);
bool coloursOn();
// Writes in colour `number` (1 and on, as given to startColours) until
// setColour(0); nothing when colour is off.
void setColour(int number);

// Cells painted in colours of their own, for the maps of the table: text in
// `foreground` on `background`, both of the 256-colour palette (-1 is the
// terminal's own). Only where colour is on and the terminal has 256
// colours: startCellColours says whether they are, and a screen without
// them marks its cells another way. setCellColour numbers them from 1 as
// given, and 0 goes back to no colour.
struct CellColour {
  short foreground;
  short background;
};
inline constexpr int CellColourCapacity = 16;
bool startCellColours(std::span<const CellColour> colours);
void setCellColour(int number);

// Mouse reports (SGR 1006 form), asked for by --mouse: a press of the left
// button and the wheel come as keys (ui/keys.h). Off, the terminal is asked
// for nothing and input is what it always was. Turned off on every way out
// and while suspended. Asked for only of a terminal that has a mouse, as
// terminalHasMouse says; elsewhere the mouse stays off.
void startMouse();
// Whether the terminal named `type`, whose mouse key (kmous) is `mouseKey`
// (nullptr or (char*)-1 for none), reports the mouse: one that has that key,
// or one of xterm's kind (xterm, rxvt, screen, tmux, alacritty, kitty,
// foot and their variants).
bool terminalHasMouse(const char* type, const char* mouseKey);
bool mouseOn();

// Writes text at (row, column) if the cursor can be moved there.
void drawText(int row, int column, const char* text);
// Writes `count` blanks at (row, column) if the cursor can be moved there.
void drawBlanks(int row, int column, int count);
// Paints every cell of the screen again as curses last drew it, after
// something else wrote on the terminal (a line on standard error).
void repaintScreen();
// Puts the terminal's cursor out of the way, at the bottom right of the
// 80x24 screen the program draws on.
void parkCursor();
