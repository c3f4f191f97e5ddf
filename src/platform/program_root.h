// ProgramRoot: the directory of the running executable with its trailing
// "/", or empty. Sound clips and other files are found below it.
//
// Fixed buffers only: start-up needs neither the heap nor the C++ library.
#pragma once

#include <cstddef>

inline constexpr int ProgramRootCapacity = 1024;
extern char ProgramRoot[ProgramRootCapacity];

// Writes to `path` (of `size` bytes) the first "dir/name" on `searchPath`
// naming an executable regular file, as `which` finds it (an empty entry
// means the current directory). An entry whose "dir/name" does not fit is
// passed over. Returns false, leaving `path` empty, when none is found.
bool findOnSearchPath(const char* name, const char* searchPath, char* path, std::size_t size);

// Writes to `root` the root for an invocation name: up to its last "/" when
// it has one, else the directory where the search path finds it; empty when
// there is none or it does not fit.
void programRootFor(const char* invocationName, const char* searchPath, char (&root)[ProgramRootCapacity]);

// Fills ProgramRoot for argv[0], searching PATH in-process.
void resolveProgramRoot(const char* invocationName);
