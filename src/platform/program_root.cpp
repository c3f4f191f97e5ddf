// Resolving ProgramRoot. A bare invocation name is looked up on PATH here,
// never through a shell: the name comes from whoever started us.
#include "platform/program_root.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

char ProgramRoot[ProgramRootCapacity];

namespace {

bool isExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string findOnSearchPath(const std::string& name, const char* searchPath) {
  if (searchPath == nullptr || name.empty()) return "";
  const char* entry = searchPath;
  for (;;) {
    const char* end = std::strchr(entry, ':');
    std::string directory = end ? std::string(entry, end) : std::string(entry);
    if (directory.empty()) directory.push_back('.');
    std::string candidate = directory;
    candidate.append("/").append(name);
    if (isExecutableFile(candidate)) return candidate;
    if (!end) return "";
    entry = end + 1;
  }
}

std::string programRootFor(const char* invocationName, const char* searchPath) {
  std::string path = invocationName ? invocationName : "";
  if (path.find('/') == std::string::npos) path = findOnSearchPath(path, searchPath);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  path.resize(slash + 1);
  if (path.size() >= ProgramRootCapacity) return "";
  return path;
}

void resolveProgramRoot(const char* invocationName) {
  const std::string root = programRootFor(invocationName, std::getenv("PATH"));
  std::memcpy(ProgramRoot, root.c_str(), root.size() + 1);
}
