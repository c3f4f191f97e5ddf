// Finding the program's own files.
#include "platform/data_files.h"

#include <unistd.h>

#include <cstdio>
#include <initializer_list>

#include "platform/program_root.h"

bool dataFileFor(const char* programRoot, const char* relative, char* path, std::size_t size) {
  if (size == 0) return false;
  // Tries beside the program first, then the installed directory, so a build directory's generated
  // files win over installed ones.
  for (const char* directory : {"", InstalledDataDirectory}) {
    const int length = std::snprintf(path, size, "%s%s%s", programRoot, directory, relative);
    // A truncated candidate is passed over rather than tested, since access would check a cut-off
    // path.
    if (length >= 0 && static_cast<std::size_t>(length) < size && access(path, F_OK) == 0) return true;
  }
  path[0] = '\0';
  return false;
}

bool findDataFile(const char* relative, char* path, std::size_t size) {
  return dataFileFor(ProgramRoot, relative, path, size);
}
