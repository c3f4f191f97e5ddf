// The command line. Option letters: h prints the usage, w x y z switch parts
// of the home screen off, each letter anywhere in any argument. Long
// options: an argument that begins with "--" is one, and neither it nor the
// values it takes after it are read for letters; they ask for answers on
// standard output instead of the screens, or, as start options, choose how
// the screens and the answers start (--modern/--classic, --color,
// --mouse/--no-mouse, --background; the last given wins). The start options a user wants
// always stand in QUILLANE_OPTIONS, read before the command line.
#pragma once

#include <cstdio>
#include <span>

#include "answers/long_options.h"
#include "elements/element_record.h"
#include "table/display_toggles.h"
#include "ui/terminal.h"

// The variable of the standing start options, words split at blanks.
inline constexpr const char* StandingOptionsVariable = "QUILLANE_OPTIONS";

enum class StartAction {
  Run,          // the screens
  ShowUsage,    // an argument holds an h, and no answer is asked: the usage of the letters, status 1
  ShowHelp,     // --help
  ShowVersion,  // --version
  Answer,       // --element, --formula or --convert: answers, no terminal
  Refuse,       // a long option that is unknown or lacks its values, a stray word beside answers: status 2
};

// Why the command line is refused: the argument at `index`, or `standing`,
// a word of QUILLANE_OPTIONS.
struct CommandLineError {
  int index;
  const char* reason;
  const char* standing = nullptr;  // nullptr for an argument of the command line
};

// The command line, read once: what to do, the toggles the letters leave,
// and the answers asked for, in order.
struct CommandLine {
  StartAction action;
  DisplayToggles toggles;
  std::span<const AnswerRequest> answers;  // valid until the next read
  bool json;                               // --json anywhere
  CommandLineError error;                  // for Refuse
  TableEdition edition;                    // --modern or --classic, the last one given
  ColourChoice colour;                     // --color: auto unless asked
  bool mouse;                              // --mouse, until a --no-mouse after it
  BackgroundChoice background;             // --background: found unless given
};

// The words --color takes, which the completions offer too.
struct ColourChoiceName {
  const char* name;
  ColourChoice choice;
};
inline constexpr ColourChoiceName ColourChoiceNames[] = {
    {"auto", ColourChoice::Auto}, {"always", ColourChoice::Always}, {"never", ColourChoice::Never}};

// The words --background takes.
struct BackgroundChoiceName {
  const char* name;
  BackgroundChoice choice;
};
inline constexpr BackgroundChoiceName BackgroundChoiceNames[] = {{"dark", BackgroundChoice::Dark},
                                                                 {"light", BackgroundChoice::Light}};

// The most answers one command line may ask for; more are refused.
inline constexpr int MaxAnswerRequests = 65536;

// Applies the letters of argv[1..] to the start toggles and reads the long
// options. Stops at the first long option in error or written with one dash
// (Refuse; ShowUsage where an h came before it). Beside answers, a word no
// option takes, an argument of one dash that holds more than the letters, an
// h and --version are refused, since each would drop answers silently.
// Otherwise an h asks for the usage, --help wins over --version, and both
// over answers. `standing`, the value of
// QUILLANE_OPTIONS or nullptr, is read first: start options only, so the
// command line wins where they differ; any other word is refused.
CommandLine readCommandLine(int argc, const char* const* argv, const char* standing = nullptr);

// The usage of the letters, for h.
void printUsage(std::FILE* out, const char* programRoot);
// The usage of both ways of running, for --help; the long options and their
// lines come from their table.
void printHelp(std::FILE* out);
// "quillane 2.0".
void printVersion(std::FILE* out);
// "quillane: <argument>: <reason>" and where to read more.
void printCommandLineError(std::FILE* out, const char* const* argv, const CommandLineError& error);
