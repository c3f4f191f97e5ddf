// Runs a program to its end with given arguments and standard input, and
// collects its standard output, standard error and exit status: the
// command line as a script sees it, through pipes, with no terminal.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
  std::string output;  // standard output
  std::string errors;  // standard error
  int status = -1;     // the exit status; -1 when it did not exit normally or in time
};

// `environment` entries are added to (or replace) the test's own.
ProgramRun runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& input = "",
                      const std::vector<std::pair<std::string, std::string>>& environment = {});

// The lines of `text`, each without its newline; a last line without one
// counts too.
std::vector<std::string> linesOf(const std::string& text);
