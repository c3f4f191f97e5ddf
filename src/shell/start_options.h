// The command line. Option letters: h prints the usage, w x y z switch parts
// of the home screen off, each letter anywhere in any argument. Long
// options: an argument that begins with "--" is one, and neither it nor the
// values it takes after it are read for letters; they ask for answers on
// standard output instead of the screens.
#pragma once

#include <cstdio>

#include "table/display_toggles.h"

enum class StartAction {
  Run,          // the screens
  ShowUsage,    // an argument holds an h: the usage of the letters, status 1
  ShowHelp,     // --help
  ShowVersion,  // --version
  Answer,       // --element, --formula or --convert: answers, no terminal
  Refuse,       // a long option that is unknown or lacks its values: status 2
};

enum class LongOptionKind { Element, Formula, Convert, Json, Help, Version, Unknown };

// A long option at argv[index] with its values: "--element Fe" or
// "--element=Fe"; "--convert '5 km' miles" takes two.
struct LongOption {
  LongOptionKind kind;
  const char* values[2];  // into argv
  int valueCount;         // the values found
  int valuesWanted;       // the values the option takes
  int argumentsUsed;      // the option's own argument and the values after it
  bool valueNotWanted;    // "=value" given to an option that takes none
};

bool isLongOption(const char* argument);
LongOption readLongOption(int argc, const char* const* argv, int index);

// Why the command line is refused: the argument at `index`.
struct CommandLineError {
  int index;
  const char* reason;
};

// Applies the letters of argv[1..] to `toggles` and reads the long options.
// Stops at the first argument holding an h (ShowUsage) or at the first long
// option in error (Refuse, with `error` filled in when given). Otherwise
// --help wins over --version, and both over answers.
StartAction applyStartOptions(int argc, const char* const* argv, DisplayToggles& toggles,
                              CommandLineError* error = nullptr);

// The usage of the letters, for h.
void printUsage(std::FILE* out, const char* programRoot);
// The usage of both ways of running, for --help.
void printHelp(std::FILE* out);
// "quillane 2.0".
void printVersion(std::FILE* out);
// "quillane: <argument>: <reason>" and where to read more.
void printCommandLineError(std::FILE* out, const char* const* argv, const CommandLineError& error);
