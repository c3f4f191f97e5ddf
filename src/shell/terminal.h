// Terminal modes, key reading, the bell and attributes: everything that talks
// to the terminal directly lives here, so the screens only draw and decide.
#pragma once

inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

// Curses is started; checks the size, sets the input modes and the signal
// handlers. Exits with status 1 and a one-line message on a terminal smaller
// than 80x24.
void startTerminal();

// Clears and restores the terminal, then ends the process. The only place
// where curses is ended.
[[noreturn]] void quitProgram(int status);

// One key, 0 to 255. Typed-ahead keys are thrown away, but the bytes of an
// escape sequence are kept until the sequence has been read. End of input or
// a hang-up ends the program.
int readKey();

// Reads one line of at most `length` characters at the cursor, echoed as it
// is typed; Enter ends it. End of input or a hang-up ends the program, as in
// readKey; a read cut short otherwise gives an empty line.
void readLine(char* buffer, int length);

// Throws away typed-ahead input, including what is left of a sequence.
void discardPendingInput();

void ringBell();
void setBold(int on);
void setBlink(int on);
void setReverse(int on);

// The reference screens' prompt line at (22, 20), then one key.
int referencePrompt();

// What follows an Escape: the keys after it, read as the screens read them
// (the "[" is not examined). Replay means "ESC [ 2 x ?" with an x other than
// 8 or 9, whose x is to be handled as a key typed on its own.
enum class EscapeKind { Up, Down, Right, Left, Help, Do, Replay, Unknown };
struct EscapeKey {
  EscapeKind kind;
  int key;  // the key to replay for Replay
};
EscapeKey readEscapeSequence();

// Writes text at (row, column) if the cursor can be moved there.
void drawText(int row, int column, const char* text);
// Writes `count` blanks at (row, column) if the cursor can be moved there.
void drawBlanks(int row, int column, int count);
