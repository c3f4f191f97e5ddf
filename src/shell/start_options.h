// The command line: h prints the usage, w x y z switch parts of the home
// screen off, each letter anywhere in any argument.
#pragma once

#include <cstdio>

#include "table/display_toggles.h"

enum class StartAction { Run, ShowUsage };

// Applies the letters of argv[1..] to `toggles`; stops at the first argument
// holding an h.
StartAction applyStartOptions(int argc, const char* const* argv, DisplayToggles& toggles);

void printUsage(std::FILE* out, const char* programRoot);
