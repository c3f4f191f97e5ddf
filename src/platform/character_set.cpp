#include "platform/character_set.h"

#include <langinfo.h>

#include <cstdlib>
#include <cstring>

#include "text/characters.h"

bool localeNameIsUtf8(const char* name) {
  if (name == nullptr) return false;
  const char* dot = std::strchr(name, '.');
  if (dot == nullptr) return false;
  // The character set's name without its "-": "UTF-8", "utf8".
  char set[8];
  int length = 0;
  for (const char* c = dot + 1; *c != '\0' && *c != '@'; ++c) {
    if (*c == '-') continue;
    if (length == 4) return false;
    set[length++] = lowerCase(*c);
  }
  set[length] = '\0';
  return std::strcmp(set, "utf8") == 0;
}

bool environmentIsUtf8() {
  // In the order the C library reads them: the first set decides.
  constexpr const char* Variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  for (const char* variable : Variables) {
    const char* name = std::getenv(variable);
    if (name != nullptr && name[0] != '\0') return localeNameIsUtf8(name);
  }
  return false;
}

bool localeInForceIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }
