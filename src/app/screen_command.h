// The ":" line of the table: a screen's name, or a unique start of it, opens
// it (case and blanks do not count), and a screen that takes one reads the
// rest of the line as its argument (":find Fe"). Tab completes a name and
// lists the candidates, Up and Down recall the earlier lines of the run.
// Reading a line and completing a name are computed here without a
// terminal; promptForScreen asks on the bottom row.
#pragma once

#include <span>
#include <string_view>

#include "app/screen_entry.h"

inline constexpr int ScreenCommandRow = 23;
inline constexpr const char* ScreenCommandPrompt = ":";
inline constexpr int ScreenCommandLength = 78;  // bytes typed after the prompt

// The most names a line can be said to match, or be near.
inline constexpr int ScreenCommandCandidates = 32;

enum class ScreenCommandOutcome {
  Open,      // `entry`, with `argument` (possibly empty)
  Nothing,   // an empty line, or blanks only
  Unknown,   // no name starts so: `candidates` are the nearest names
  Several,   // the words start several names: `candidates`
  Argument,  // `entry` takes nothing after its name, but `argument` follows
};

struct ScreenCommand {
  ScreenCommandOutcome outcome;
  int entry;                  // an index into the entries
  std::string_view argument;  // into the typed text, blanks trimmed
  int candidates[ScreenCommandCandidates];
  int candidateCount;
};

// What a typed line asks for. The name is the longest run of leading words
// that starts some entry's name; the words after it are the argument.
ScreenCommand readScreenCommand(std::span<const ScreenEntry> entries, std::string_view typed);

// Tab on a typed line: the names its text starts (every name for an empty
// line), and the text to put in its place: the whole name where one is left,
// else as much as all the candidates' names share.
struct NameCompletion {
  char text[ScreenCommandLength + 1];
  int candidates[ScreenCommandCandidates];
  int candidateCount;
};
NameCompletion completeScreenName(std::span<const ScreenEntry> entries, std::string_view typed);

// The one-line message for a command that opens nothing, fitted to `size`
// bytes of `out` (at most a screen row).
void describeScreenCommand(std::span<const ScreenEntry> entries, const ScreenCommand& command, std::string_view typed,
                           char* out, int size);

// The earlier lines of this run, newest last; Up and Down walk them.
void rememberScreenCommand(std::string_view line);

// Asks on the bottom row; fills `typed` (ScreenCommandLength + 1 bytes) and
// returns what it asks for. A line given up (Escape) is Nothing. A line that
// opens nothing has been reported on the bottom row, with the bell.
ScreenCommand promptForScreen(std::span<const ScreenEntry> entries, char* typed);
