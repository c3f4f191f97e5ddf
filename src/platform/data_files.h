// The program's own files, such as the sound clips: beside the program, as
// in the build directory where they are generated, or in share/quillane
// beside the program's bin directory, where `make install` puts them.
#pragma once

#include <cstddef>

// The directory of the installed files, from the program's directory.
inline constexpr const char* InstalledDataDirectory = "../share/quillane/";

// Writes to `path` (of `size` bytes) the first of programRoot + relative and
// programRoot + InstalledDataDirectory + relative that exists ("sounds/" or
// "sounds/names/iron.au"). Returns false, leaving `path` empty, when neither
// does or neither fits.
bool dataFileFor(const char* programRoot, const char* relative, char* path, std::size_t size);

// The same from ProgramRoot.
bool findDataFile(const char* relative, char* path, std::size_t size);
