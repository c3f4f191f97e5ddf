// Screen-test harness: runs the real quillane in a pseudo-terminal, feeds all
// it writes into a libvterm terminal, and reads back what a person would see,
// cell by cell, with the bold, reverse and blink attributes.
//
// Keys are sent in one write each, as a terminal sends them. Waiting is never
// a fixed sleep: for a text to appear, or for the program to be idle (blocked
// reading its input with nothing unread and nothing left to draw).
//
// The sessions of the other screens, which need GoogleTest for their checks,
// are in screens.h; this part serves programs without it as well.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keys.h"

inline constexpr int ScreenRows = 24;
inline constexpr int ScreenColumns = 80;
inline const std::string BlankRow(ScreenColumns, ' ');
// The table's bottom row in colour: the colour key, as the sessions see it.
inline const std::string ColourKeyRow =
    " Alkali Alk.earth Trans. Lan. Act. Metal Metalloid Nonmetal Halogen Noble Unkn. ";

// `text` without its trailing blanks.
std::string trimmed(std::string_view text);
// `text` filled with blanks to `width` columns (one byte a column).
std::string padded(std::string_view text, std::size_t width = ScreenColumns);
// A blank row of `width` columns with each text put at its column.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces, std::size_t width = ScreenColumns);
// `text` cut into keys as a terminal sends them: an escape sequence (ESC [
// up to its final byte, ESC O and a key, ESC and one byte) or a UTF-8
// character is one key, any other byte a key of its own.
std::vector<std::string> splitKeys(std::string_view text);

struct VTerm;
struct VTermScreen;

struct ScreenCell {
  std::string text;  // the character, UTF-8; " " for an empty cell
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  // The foreground colour: the terminal's default, or an index of its
  // palette (-1 for the default) with the red, green and blue the emulator
  // shows it in.
  bool defaultForeground = true;
  bool defaultBackground = true;
  int foreground = -1;
  int red = 0, green = 0, blue = 0;
  // The background's index of the palette, -1 for the default.
  int background = -1;
};

struct SessionOptions {
  std::vector<std::string> args;  // after argv[0]
  std::string argv0;              // default: the binary's path
  int rows = 24;
  int columns = 80;
  std::vector<std::pair<std::string, std::string>> environment;  // added or replaced
  bool inputAtEnd = false;                                       // standard input from /dev/null
  bool outputToPipe = false;  // standard output a pipe whose reader is gone, as `quillane | head -c 0`
  std::string binary;         // default: the quillane under test
  // Started as a job-control shell starts a command: in a process group of
  // its own, under a parent in the same session, so that Ctrl-Z stops it.
  // The parent takes the terminal back when the program stops, as a shell
  // does, and obeys foreground(), continueInBackground() and killJob().
  bool asJob = false;
  // QUILLANE_AUDIO_DEVICE: silent by default, so that no test plays on the
  // machine's sound card; empty leaves it unset (then /dev/audio or ALSA).
  std::string audioDevice = "none";
  // Standard error on the terminal, as when a person runs the program,
  // instead of collected apart.
  bool errorToTerminal = false;
  // The terminal's answer to the background-colour query (OSC 11), as
  // "rgb:ffff/ffff/ffff"; empty: no answer, as libvterm gives none. The
  // emulator's own answers (the device attributes) always go back.
  std::string backgroundColour;
};

class ScreenSession {
 public:
  explicit ScreenSession(const SessionOptions& options = {});
  ~ScreenSession();
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  // Waits until the program is idle and returns whether it got there.
  bool waitIdle();
  // Sends bytes in one write, then waits until idle: one key, or several
  // keys typed ahead.
  bool press(std::string_view keys);
  // Presses the keys of `text` one at a time (see splitKeys), as a person
  // types them; stops at the first that does not end idle.
  bool type(std::string_view text);
  // Presses each of `keys` in a write of its own, whatever it holds.
  bool type(std::initializer_list<std::string_view> keys);
  // Sends bytes in one write without waiting.
  void send(std::string_view keys);
  // Waits until `text` stands at (row, column).
  bool waitForText(int row, int column, std::string_view text);

  ScreenCell cell(int row, int column) const;
  // `length` characters from (row, column); a whole row by default.
  std::string text(int row, int column = 0, int length = -1) const;
  // The same without trailing blanks.
  std::string trimmedText(int row, int column = 0, int length = -1) const;
  std::string screenDump() const;  // every row, for failure messages

  // Whether every cell of the run is in reverse video; bold; neither
  // reverse nor bold.
  bool reverseRun(int row, int column, int length) const;
  bool boldRun(int row, int column, int length) const;
  bool plainRun(int row, int column, int length) const;
  // No cell of the screen is reverse, bold or blinking.
  bool plainScreen() const;

  int bells() const { return bells_; }
  long bytesReceived() const { return bytesReceived_; }
  // Every byte the program has written to the terminal so far.
  const std::string& received() const { return received_; }

  // Waits for the program to end; returns its exit status, or -1 on timeout
  // or when it did not exit normally (then `signal` tells which).
  int waitExit();
  // Asks the program to end, as a system shutting down does (SIGTERM).
  void terminate();
  // What the program used over its whole run (CPU time, peak memory), as
  // wait4 reports it; zero until it has ended.
  const struct rusage& usage() const { return usage_; }
  bool running();
  int termSignal() const { return termSignal_; }
  // Standard error of the program (only collected when it wrote any).
  std::string errorOutput() const;

  // Closes our side of the terminal, as when its window is closed.
  void hangUp();
  // The terminal modes after the program ended: canonical input and echo.
  bool terminalRestored() const;
  // Every input, output, control and local mode and the special characters
  // as they were before the program started (after it ended, or while it is
  // stopped).
  bool terminalModesAsAtStart() const;

  pid_t pid() const { return pid_; }

  // The window changes size: the emulator and the terminal both, which
  // signals the program. Waits until the program has drawn and is idle
  // again; false when it did not.
  bool resize(int rows, int columns);
  // The same without waiting: for a program that is not reading keys (it
  // plays a clip or records).
  void changeSize(int rows, int columns);
  // Waits until the program writes something to the terminal; false when
  // nothing came.
  bool waitWrites();
  // Waits until the program writes something, then until it is idle: for a
  // signal that makes it draw, which may come before the signal is taken.
  bool waitRedraw();
  // Stopped by job control (state T), as after Ctrl-Z.
  bool stopped() const;
  // Waits until the program is stopped; false on timeout.
  bool waitStopped();
  // A job's shell commands (asJob only): fg, bg, and kill %1 (SIGTERM,
  // then SIGCONT), sent to the program's process group.
  void foreground();
  void continueInBackground();
  void killJob();
  // The time scale for waits: larger under the sanitizers, or as set.
  static double timeScale();
  static void setTimeScale(double scale);

 private:
  bool pump(int timeoutMs);
  bool childBlockedInRead() const;
  bool inputPending() const;
  void reap(bool block);
  void jobCommand(char command);

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  int slave_ = -1;
  int errorFd_ = -1;
  int jobControl_ = -1;  // commands to the job's shell
  struct termios startModes_ = {};
  pid_t pid_ = -1;      // the program
  pid_t reapPid_ = -1;  // our child: the program, or the job's parent
  int bells_ = 0;
  long bytesReceived_ = 0;
  std::string received_;
  std::string backgroundColour_;
  bool exited_ = false;
  int exitStatus_ = -1;
  int termSignal_ = 0;
  struct rusage usage_ = {};
  int rows_;
  int columns_;
  std::string errorText_;

  friend int harnessBell(void* user);
};

// A session started and taken past the welcome screen onto the table.
// The sessions of the screens opened from there build on it (screens.h).
struct TableSession : ScreenSession {
  explicit TableSession(const SessionOptions& options = {});
  bool onTable() const;

 protected:
  struct AtWelcome {};
  // Started and idle, still on the welcome screen.
  TableSession(AtWelcome, const SessionOptions& options);
};
