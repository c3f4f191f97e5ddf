// ProgramRoot: the directory of the running executable with its trailing
// "/", or empty. Sound clips and other files are found below it.
#pragma once

#include <string>

inline constexpr int ProgramRootCapacity = 1024;
extern char ProgramRoot[ProgramRootCapacity];

// The first "dir/name" on `searchPath` naming an executable regular file, as
// `which` finds it (an empty entry means the current directory), or "".
std::string findOnSearchPath(const std::string& name, const char* searchPath);

// The root for an invocation name: up to its last "/" when it has one, else
// the directory where the search path finds it; "" when there is none or it
// does not fit ProgramRoot.
std::string programRootFor(const char* invocationName, const char* searchPath);

// Fills ProgramRoot for argv[0], searching PATH in-process.
void resolveProgramRoot(const char* invocationName);
