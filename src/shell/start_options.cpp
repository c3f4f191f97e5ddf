// Command-line letters. They name the switches differently from the keys of
// the main loop: w labels, x numbers, y configuration, z panel.
#include "shell/start_options.h"

#include <cstring>

StartAction applyStartOptions(int argc, const char* const* argv, DisplayToggles& toggles) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strchr(arg, 'h')) return StartAction::ShowUsage;
    if (std::strchr(arg, 'w')) toggles.showGroupLabels = 0;
    if (std::strchr(arg, 'x')) toggles.showAtomicNumbers = 0;
    if (std::strchr(arg, 'y')) toggles.showConfiguration = 0;
    if (std::strchr(arg, 'z')) toggles.showExpandedView = 0;
  }
  return StartAction::Run;
}

void printUsage(std::FILE* out, const char* programRoot) {
  std::fputs(
      "The Quillane Periodic Table of the Elements\n"
      "Start Options: -wxyz\n"
      " w: Turn off Group Labels headers on the table\n"
      " x: Turn off Atomic Numbers on the table\n"
      " y: Turn off Electronic Configuration\n"
      " z: Turn off Expanded View of Current Element\n"
      "\n",
      out);
  std::fprintf(out, " program root = %s\n", programRoot);
}
