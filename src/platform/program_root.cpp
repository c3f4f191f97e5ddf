// Resolving ProgramRoot. A bare invocation name is looked up on PATH here,
// never through a shell: the name comes from whoever started us.
#include "platform/program_root.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

char ProgramRoot[ProgramRootCapacity];

namespace {

bool isExecutableFile(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, X_OK) == 0;
}

}  // namespace

bool findOnSearchPath(const char* name, const char* searchPath, char* path, std::size_t size) {
  if (size == 0) return false;
  path[0] = '\0';
  if (searchPath == nullptr || name == nullptr || *name == '\0') return false;
  const std::size_t nameLength = std::strlen(name);
  for (const char* entry = searchPath;;) {
    const char* end = std::strchr(entry, ':');
    const char* directory = entry;
    std::size_t directoryLength = end ? static_cast<std::size_t>(end - entry) : std::strlen(entry);
    if (directoryLength == 0) {
      directory = ".";
      directoryLength = 1;
    }
    // "dir" "/" "name" and the terminator.
    if (directoryLength + 1 + nameLength < size) {
      std::memcpy(path, directory, directoryLength);
      path[directoryLength] = '/';
      std::memcpy(path + directoryLength + 1, name, nameLength + 1);
      if (isExecutableFile(path)) return true;
    }
    if (!end) break;
    entry = end + 1;
  }
  path[0] = '\0';
  return false;
}

void programRootFor(const char* invocationName, const char* searchPath, char (&root)[ProgramRootCapacity]) {
  root[0] = '\0';
  if (invocationName == nullptr) return;
  // A path the system can open is at most PATH_MAX bytes with its terminator.
  char found[PATH_MAX];
  const char* path = invocationName;
  if (std::strchr(path, '/') == nullptr) {
    if (!findOnSearchPath(path, searchPath, found, sizeof found)) return;
    path = found;
  }
  const std::size_t length = static_cast<std::size_t>(std::strrchr(path, '/') - path) + 1;
  if (length >= sizeof root) return;
  std::memcpy(root, path, length);
  root[length] = '\0';
}

void resolveProgramRoot(const char* invocationName) {
  programRootFor(invocationName, std::getenv("PATH"), ProgramRoot);
}
